#pragma once
// The signals a program in the terminal heeds. Every signal whose own action would end the
// process from outside ends the run instead, with the terminal given back first: Ctrl-C
// (SIGINT), Ctrl-\ (SIGQUIT), SIGTERM, SIGHUP, the timers' SIGALRM, SIGVTALRM and SIGPROF, the
// user's SIGUSR1 and SIGUSR2, SIGXCPU at the processor time limit, SIGIO, SIGPWR, SIGSTKFLT and
// the real-time signals. SIGWINCH tells of a new terminal size, and Ctrl-Z (SIGTSTP) asks the
// program to step aside until it is continued. SIGPIPE and SIGXFSZ are ignored: a write to a
// pipe without a reader, or past the file size limit, fails as a write does and the program says
// so. The faults of the program itself (SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGTRAP and
// SIGSYS) keep their own action, with its core, which no handler could safely return from: their
// handler only gives the terminal back with what was kept for it, and raises the signal again.
// For every other signal a handler only notes the signal
// and wakes the waits through a pipe, so the program is stopped at its next wait for a key or
// for time and never in the middle of writing a file. Signals belong to the whole process, so
// this is the one piece of state that is not in a program's object: a handler can reach
// nothing else.
#include <termios.h>

#include <string>
#include <string_view>

namespace pc::terminal {

// Installs the handlers; false with the reason when the wake-up pipe cannot be made.
bool InstallSignalHandlers(std::string& why);

// Kept while a program has the terminal, for a fault of the program to give it back with: the
// shell's line modes, set on `input`, and the bytes that end the full screen, written to
// `output`. ForgetForFault() once the terminal is given back the ordinary way.
void KeepForFault(int input, int output, const termios& shellModes, std::string_view giveBack);
void ForgetForFault();

// Readable after a signal came in, until DrainWake(); -1 when no handlers are installed,
// which poll() passes over.
int WakeDescriptor();
void DrainWake();

// The first signal that came in to end the run, or 0. It stays noted: once a program is to
// stop, every later wait stops it too.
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
