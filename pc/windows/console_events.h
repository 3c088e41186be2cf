#pragma once
// Ctrl-C, Ctrl-Break and the console window closing. The console tells a process of them on a
// thread of its own; here they only set a flag and wake the program's waits, and the program
// ends by unwinding as from any other stop, giving the console back on its way out.
#include <windows.h>

namespace pc::windows {

enum class ConsoleEvent { none, interrupt, close };

// Installs the handler; false when the console refuses it.
bool WatchConsoleEvents();
// The event that came, if any; it stays until the process ends.
ConsoleEvent PendingConsoleEvent();
// Signalled when an event comes: the waits of the program wait on it too.
HANDLE ConsoleEventHandle();
// While another program of this console runs, the events are its own to handle.
void LeaveConsoleEventsToOthers(bool others);
// Tells a waiting close handler that the console has been given back: the process may end.
void ConsoleGivenBack();

}  // namespace pc::windows
