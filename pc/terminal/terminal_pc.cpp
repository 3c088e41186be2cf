#include "pc/terminal/terminal_pc.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <string_view>
#include <utility>

#include "pc/terminal/alsa_sound.h"
#include "pc/terminal/signals.h"

namespace pc::terminal {
namespace detail {
namespace {

// The most read from the terminal at one go, so that a terminal that sends without end (a paste
// of megabytes) still leaves the program its turn.
constexpr std::size_t kReadSlice = std::size_t{64} * 1024;

}  // namespace

Devices::Devices(TerminalSession& session, const std::filesystem::path& dir, SpeakerOutput speaker)
    : session_(session),
      view_(session.capabilities(), session.utf8(), session.outputFd()),
      printer_(dir, [this] { stepAside(); }),
      sound_(speaker == SpeakerOutput::device ? SoundChild::Start(AlsaSound::kDefaultDevice)
                                              : nullptr),
      bell_(speaker != SpeakerOutput::silent),
      decoder_(
          session.utf8(),
          [&session](const char* sequence) { return session.keys().lookup(sequence); },
          [&session](int code) { return session.keys().namedScan(code); }) {}

void Devices::show() {
    view_.flush(pc_->video());
}

void Devices::heedSignals() {
    if (const int sig = StopSignal()) stopFor(sig);
    if (TakeSuspend()) stepAside();
    if (TakeResize()) {
        view_.resize();
        show();
    }
}

void Devices::stepAside() {
    // A program stepped aside is silent, as the speaker was.
    if (sound_) sound_->hush();
    session_.suspend();
    view_.resize();  // the size may have changed meanwhile, and the screen is blank
    show();
}

void Devices::takeKeys() {
    const KeySink keep = [this](std::string key) { typeAhead_.push(std::move(key)); };
    char buf[4096];
    for (std::size_t got = 0; got < kReadSlice && !gone_;) {
        pollfd in{session_.inputFd(), POLLIN, 0};
        if (::poll(&in, 1, 0) <= 0) break;
        const ssize_t n = ::read(session_.inputFd(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // A terminal in non-blocking mode that has nothing more for now.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n <= 0) {
            gone_ = true;
            break;
        }
        decoder_.take(std::string_view(buf, static_cast<std::size_t>(n)), keep);
        lastByte_ = std::chrono::steady_clock::now();
        got += static_cast<std::size_t>(n);
    }
    if (decoder_.pending() &&
        (gone_ || std::chrono::steady_clock::now() - lastByte_ >= decoder_.delay())) {
        decoder_.timeOut(keep);
        // What the time-out leaves waiting (the late tail of a sequence) is waited for from now.
        lastByte_ = std::chrono::steady_clock::now();
    }
}

std::string Devices::waitKey() {
    for (;;) {
        heedSignals();
        show();
        readKeys();
        // While the notice stands in place of the screen, keys wait for the screen to come back.
        if (!typeAhead_.empty() && view_.fits()) return typeAhead_.pop();
        // The terminal is gone (closed window, hung-up line): the keys it sent before are
        // taken, then the program ends as on a hang-up.
        if (gone_) stopFor(SIGHUP);
        // The rest of a key that was begun is waited for only the decoder's delay.
        int timeoutMs = -1;
        if (decoder_.pending()) {
            const auto left = lastByte_ + decoder_.delay() - std::chrono::steady_clock::now();
            timeoutMs = static_cast<int>(std::max<std::int64_t>(
                0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        pollfd fds[3] = {{session_.inputFd(), POLLIN, 0},
                         {WakeDescriptor(), POLLIN, 0},
                         {soundDescriptor(), POLLIN, 0}};
        if (::poll(fds, 3, timeoutMs) < 0) {
            if (errno == EINTR) continue;  // a signal: heeded above
            stopFor(SIGHUP);
        }
        if (fds[1].revents) DrainWake();
        if (fds[2].revents) heedSound();
    }
}

void Devices::sleepUntil(Time until) {
    for (;;) {
        heedSignals();
        const auto left = until - std::chrono::steady_clock::now();
        if (left <= Duration::zero()) return;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec ts{static_cast<time_t>(ns / 1'000'000'000),
                          static_cast<long>(ns % 1'000'000'000)};
        // Sleeps on the signals' pipe so that a signal that came just before is not missed.
        pollfd fds[2] = {{WakeDescriptor(), POLLIN, 0}, {soundDescriptor(), POLLIN, 0}};
        if (::ppoll(fds, 2, &ts, nullptr) > 0) {
            if (fds[0].revents) DrainWake();
            if (fds[1].revents) heedSound();
        }
    }
}

SoundChild::State Devices::heedSound() {
    if (!sound_) return SoundChild::State::gone;
    const SoundChild::State state = sound_->heed();
    // A child that has ended, its device failed or never opened, is let go quietly: the rest of
    // the run goes without sound.
    if (state == SoundChild::State::gone) sound_.reset();
    return state;
}

void Devices::sound(std::span<const Note> notes) {
    show();
    heedSound();
    const Time start = std::chrono::steady_clock::now();
    if (sound_) sound_->play(notes, start);
    // The program keeps the tones' time itself, with sound or without.
    Duration length{};
    for (const Note& n : notes) length += n.sounding + n.silence;
    sleepUntil(start + length);
}

void Devices::beep() {
    // Until the device is known to be open the bell stands in for it.
    if (heedSound() == SoundChild::State::open || !bell_) return tone(kBeepHz, kBeepLength);
    show();
    session_.ringBell();
    sleepUntil(std::chrono::steady_clock::now() + kBeepLength);
}

PrintResult Devices::print(std::string_view title, std::string_view bytes) {
    show();
    PrintResult r = printer_.print(title, bytes);
    heedSignals();
    return r;
}

}  // namespace detail

TerminalPc::TerminalPc(TerminalSession& session, const std::filesystem::path& dir,
                       SpeakerOutput speaker)
    : Devices(session, dir, speaker), Pc(*this, *this, *this, *this, dir) {
    Devices::pc_ = this;
}

}  // namespace pc::terminal
