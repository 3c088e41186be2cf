#include "pc/windows/windows_pc.h"

#include <algorithm>
#include <csignal>

#include "pc/tone_player.h"
#include "pc/windows/console_events.h"
#include "pc/windows/console_keys.h"

namespace pc::windows {
namespace detail {
namespace {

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
      sound_(quiet ? nullptr : WaveSound::Open()) {}

void Devices::show() {
    view_.flush(pc_->video());
}

void Devices::heedConsoleEvents() {
    const ConsoleEvent event = PendingConsoleEvent();
    if (event != ConsoleEvent::none) stopFor(event == ConsoleEvent::interrupt ? SIGINT : SIGTERM);
}

void Devices::takeKeys() {
    heedConsoleEvents();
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
                (key.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)))
                stopFor(SIGINT);
            for (std::string& k : KeysFromConsole(key)) typeAhead_.push(std::move(k));
        }
    }
}

void Devices::sleepUntil(Time until, bool forKey) {
    for (;;) {
        readKeys();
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

void Devices::sound(std::span<const Note> notes) {
    show();
    // A device that failed is let go: the rest of the run goes without sound.
    if (!PlayNotes(sound_.get(), notes, [this] { return now(); },
                   [this](Duration until) { sleepUntil(start_ + until); }))
        sound_.reset();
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
