#include "pc/terminal/terminal_pc.h"

#include <curses.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "pc/terminal/signals.h"

namespace pc::terminal {
namespace detail {
namespace {

// Cells drawn in step with the display are shown in slices of this much display time, small
// enough that a window visibly grows through its boxes.
constexpr Duration kPaceSlice = std::chrono::milliseconds(4);

}  // namespace

Devices::Devices(TerminalSession& session, const std::filesystem::path& dir)
    : session_(session),
      view_(session.level(), session.utf8(), session.outputFd()),
      printer_(dir),
      decoder_(session.utf8(), session.namedKeyCodes()),
      start_(std::chrono::steady_clock::now()),
      paceUntil_(start_) {}

void Devices::show() {
    view_.flush(pc_->video());
}

void Devices::stopFor(int sig) {
    Ending e;
    e.kind = Ending::Kind::signal;
    e.signal = sig;
    pc_->stop(std::move(e));
}

void Devices::heedSignals() {
    if (const int sig = StopSignal()) stopFor(sig);
    if (TakeSuspend()) {
        session_.suspend();
        view_.resize();  // the size may have changed meanwhile, and the screen is blank
        show();
    }
    if (TakeResize()) {
        view_.resize();
        show();
    }
}

int Devices::readKeys() {
    // Bytes rather than wide characters: curses' own UTF-8 reading stalls for good on a byte
    // that does not fit.
    int read = 0;
    for (int code; (code = wgetch(stdscr)) != ERR; ++read)
        if (auto key = decoder_.take(code)) typeAhead_.push_back(std::move(*key));
    return read;
}

std::string Devices::inkey() {
    readKeys();
    if (typeAhead_.empty()) return "";
    std::string key = std::move(typeAhead_.front());
    typeAhead_.pop_front();
    return key;
}

std::string Devices::waitKey() {
    for (;;) {
        heedSignals();
        show();
        readKeys();
        // While the notice stands in place of the screen, keys wait for the screen to come back.
        if (!typeAhead_.empty() && view_.fits()) return inkey();
        pollfd fds[2] = {{session_.inputFd(), POLLIN, 0}, {WakeDescriptor(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;  // a signal: heeded above
            stopFor(SIGHUP);
        }
        if (fds[1].revents) DrainWake();
        // The terminal is gone (closed window, hung-up line): the keys it sent before are
        // still taken, then the program ends as on a hang-up.
        if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) && readKeys() == 0) stopFor(SIGHUP);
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
        pollfd wake{WakeDescriptor(), POLLIN, 0};
        if (::ppoll(&wake, 1, &ts, nullptr) > 0) DrainWake();
    }
}

void Devices::wait(Duration d) {
    show();
    sleepUntil(std::chrono::steady_clock::now() + d);
}

void Devices::paceCells(int cells) {
    const Time now = std::chrono::steady_clock::now();
    paceUntil_ = std::max(paceUntil_, now) + cells * kCellTime;
    if (paceUntil_ - now < kPaceSlice) return;
    show();
    sleepUntil(paceUntil_);
}

Duration Devices::now() const {
    return std::chrono::steady_clock::now() - start_;
}

void Devices::tone(double, Duration length) {
    wait(length);
}

void Devices::beep() {
    show();
    ::beep();
    sleepUntil(std::chrono::steady_clock::now() + kBeepLength);
}

PrintResult Devices::print(std::string_view title, std::string_view bytes) {
    show();
    PrintResult r = printer_.print(title, bytes);
    heedSignals();
    return r;
}

}  // namespace detail

TerminalPc::TerminalPc(TerminalSession& session, const std::filesystem::path& dir)
    : Devices(session, dir), Pc(*this, *this, *this, *this, dir), screenManager_(video()) {
    Devices::pc_ = this;
    setResident(&screenManager_);
}

}  // namespace pc::terminal
