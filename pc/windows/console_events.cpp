#include "pc/windows/console_events.h"

#include <atomic>

namespace pc::windows {
namespace {

std::atomic<ConsoleEvent> pending{ConsoleEvent::none};
std::atomic<bool> leftToOthers{false};
HANDLE wake = nullptr;
HANDLE givenBack = nullptr;

// When the window closes, the system ends the process as soon as the handler returns (or some
// seconds later): the handler holds it until the program has given the console back.
constexpr DWORD kCloseGrace = 4000;

BOOL WINAPI OnConsoleEvent(DWORD type) {
    const bool close = type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT ||
                       type == CTRL_SHUTDOWN_EVENT;
    if (leftToOthers) {
        // The program we started ends of it and hands its ending back; a closing window ends
        // us with it.
        if (close) WaitForSingleObject(givenBack, kCloseGrace);
        return TRUE;
    }
    ConsoleEvent expected = ConsoleEvent::none;
    pending.compare_exchange_strong(expected, close ? ConsoleEvent::close : ConsoleEvent::interrupt);
    SetEvent(wake);
    if (close) WaitForSingleObject(givenBack, kCloseGrace);
    return TRUE;
}

}  // namespace

bool WatchConsoleEvents() {
    wake = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    givenBack = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    return wake && givenBack && SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

ConsoleEvent PendingConsoleEvent() {
    return pending;
}

HANDLE ConsoleEventHandle() {
    return wake;
}

void LeaveConsoleEventsToOthers(bool others) {
    leftToOthers = others;
}

void ConsoleGivenBack() {
    if (givenBack) SetEvent(givenBack);
}

}  // namespace pc::windows
