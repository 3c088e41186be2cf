#pragma once
// The signals a program in the terminal heeds. Ctrl-C (SIGINT), Ctrl-\ (SIGQUIT), SIGTERM and
// SIGHUP end the run, SIGWINCH tells of a new terminal size, Ctrl-Z (SIGTSTP) asks the program
// to step aside until it is continued, and SIGXFSZ is ignored. A handler only notes the signal
// and wakes the waits through a pipe, so the program is stopped at its next wait for a key or
// for time and never in the middle of writing a file. Signals belong to the whole process, so
// this is the one piece of state that is not in a program's object: a handler can reach
// nothing else.
#include <string>

namespace pc::terminal {

// Installs the handlers; false with the reason when the wake-up pipe cannot be made.
bool InstallSignalHandlers(std::string& why);

// Readable after a signal came in, until DrainWake(); -1 when no handlers are installed,
// which poll() passes over.
int WakeDescriptor();
void DrainWake();

// The first of SIGINT, SIGQUIT, SIGTERM and SIGHUP that came in, or 0. It stays noted: once a
// program is to stop, every later wait stops it too.
int StopSignal();

// Whether the terminal was resized since the last call.
bool TakeResize();

// Whether a suspension was asked for since the last call.
bool TakeSuspend();
// Stops the process as Ctrl-Z does, returning once it is continued.
void StopUntilContinued();

// Ends the process by `sig` with the signal's own action, as if no handler had been there.
// Returns only if the signal could not end it.
void EndBy(int sig);

}  // namespace pc::terminal
