#include "pc/windows/windows_pc.h"

#include <algorithm>
#include <csignal>

#include "pc/tone_player.h"
#include "pc/windows/console_events.h"
#include "pc/windows/console_keys.h"

namespace pc::windows {
namespace detail {
namespace {

// Cells drawn in step with the display are shown in slices of this much display time, small
// enough that a window visibly grows through its boxes.
constexpr Duration kPaceSlice = std::chrono::milliseconds(4);

// A wait's time-out for the system, rounded up: a wait of less than a millisecond must not spin.
DWORD MillisecondsUntil(std::chrono::steady_clock::time_point wake,
                        std::chrono::steady_clock::time_point now) {
    if (wake == std::chrono::steady_clock::time_point::max()) return INFINITE;
    return static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(wake - now).count());
}

}  // namespace

Devices::Devices(ConsoleSession& session, const std::filesystem::path& dir, bool quiet)
    : session_(session),
      view_(session.output()),
      printer_(dir),
      sound_(quiet ? nullptr : WaveSound::Open()),
      start_(std::chrono::steady_clock::now()),
      paceUntil_(start_) {}

void Devices::show() {
    view_.flush(pc_->video());
}

void Devices::heedConsoleEvents() {
    const ConsoleEvent event = PendingConsoleEvent();
    if (event == ConsoleEvent::none) return;
    Ending e;
    e.kind = Ending::Kind::signal;
    e.signal = event == ConsoleEvent::interrupt ? SIGINT : SIGTERM;
    pc_->stop(std::move(e));
}

void Devices::readEvents() {
    for (;;) {
        DWORD waiting = 0;
        if (!GetNumberOfConsoleInputEvents(session_.input(), &waiting) || waiting == 0) break;
        INPUT_RECORD records[64];
        DWORD got = 0;
        if (!ReadConsoleInputW(session_.input(), records, 64, &got)) break;
        for (DWORD i = 0; i < got; ++i) {
            if (records[i].EventType == WINDOW_BUFFER_SIZE_EVENT) {
                show();  // painted anew at the new size
                continue;
            }
            if (records[i].EventType != KEY_EVENT) continue;
            const KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
            // Ctrl-C comes as an event of its own; a console that sends it as a key all the
            // same gets the same ending.
            if (key.bKeyDown && key.uChar.UnicodeChar == 3 &&
                (key.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED))) {
                Ending e;
                e.kind = Ending::Kind::signal;
                e.signal = SIGINT;
                pc_->stop(std::move(e));
            }
            for (std::string& k : KeysFromConsole(key)) typeAhead_.push(std::move(k));
        }
    }
    // Keys lost to a full buffer ring the bell, as the PC's keyboard did.
    if (typeAhead_.takeBell()) beep();
}

std::string Devices::inkey() {
    heedConsoleEvents();
    readEvents();
    return typeAhead_.pop();
}

bool Devices::keyWaiting() {
    heedConsoleEvents();
    readEvents();
    return !typeAhead_.empty();
}

void Devices::sleepUntil(Time until, bool forKey) {
    for (;;) {
        heedConsoleEvents();
        readEvents();
        if (forKey && !typeAhead_.empty() && view_.fits()) return;
        const Time now = std::chrono::steady_clock::now();
        if (!forKey && now >= until) return;
        Time wake = forKey ? Time::max() : until;
        // The wave output is let go once it has played a run out, also while the program waits
        // for a key.
        if (const auto open = sound_ ? sound_->openUntil() : std::nullopt) {
            if (now >= start_ + *open) {
                sound_->closeIfPlayedOut();
                continue;
            }
            wake = std::min(wake, start_ + *open);
        }
        const HANDLE handles[] = {ConsoleEventHandle(), session_.input()};
        WaitForMultipleObjects(2, handles, FALSE, MillisecondsUntil(wake, now));
    }
}

std::string Devices::waitKey() {
    show();
    sleepUntil(Time::max(), true);
    return inkey();
}

void Devices::wait(Duration d) {
    show();
    sleepUntil(std::chrono::steady_clock::now() + d, false);
}

void Devices::paceCells(int cells) {
    const Time now = std::chrono::steady_clock::now();
    paceUntil_ = std::max(paceUntil_, now) + cells * kCellTime;
    if (paceUntil_ - now < kPaceSlice) return;
    show();
    sleepUntil(paceUntil_, false);
}

Duration Devices::now() const {
    return std::chrono::steady_clock::now() - start_;
}

void Devices::sound(std::span<const Note> notes) {
    show();
    // A device that failed is let go: the rest of the run goes without sound.
    if (!PlayNotes(sound_.get(), notes, [this] { return now(); },
                   [this](Duration until) { sleepUntil(start_ + until, false); }))
        sound_.reset();
}

void Devices::tone(double hz, Duration length) {
    const Note note{hz, length, {}};
    sound({&note, 1});
}

void Devices::play(const std::vector<Note>& notes) {
    sound(notes);
}

void Devices::beep() {
    tone(kBeepHz, kBeepLength);
}

PrintResult Devices::print(std::string_view title, std::string_view bytes) {
    show();
    return printer_.print(title, bytes);
}

}  // namespace detail

WindowsPc::WindowsPc(ConsoleSession& session, const std::filesystem::path& dir, bool quiet)
    : Devices(session, dir, quiet), Pc(*this, *this, *this, *this, dir) {
    Devices::pc_ = this;
}

}  // namespace pc::windows
