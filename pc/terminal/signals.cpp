#include "pc/terminal/signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace pc::terminal {
namespace {

volatile std::sig_atomic_t gStopSignal = 0;
volatile std::sig_atomic_t gResized = 0;
volatile std::sig_atomic_t gSuspend = 0;
int gWake[2] = {-1, -1};

// What a fault of the program gives the terminal back with, kept where its handler can reach
// it without allocating: the bytes that end the full screen, and the shell's line modes.
volatile std::sig_atomic_t gFaultArmed = 0;
int gFaultInput = -1;
int gFaultOutput = -1;
termios gShellModes{};
char gGiveBack[512];
std::size_t gGiveBackSize = 0;
// The fault handler runs on a stack of its own, so that a stack that overflowed is covered too.
alignas(16) char gFaultStack[64 * 1024];

void OnSignal(int sig) {
    const int saved = errno;
    if (sig == SIGWINCH)
        gResized = 1;
    else if (sig == SIGTSTP)
        gSuspend = 1;
    else if (gStopSignal == 0)
        gStopSignal = sig;
    const char byte = 0;
    // A full pipe already wakes the waits; the byte is not needed then.
    [[maybe_unused]] const ssize_t n = ::write(gWake[1], &byte, 1);
    errno = saved;
}

// Runs once, the handler having been taken away as it was entered: the terminal is given back
// with calls that are safe in a handler, then the signal is raised again and its own action
// ends the process, with its core and its status.
void OnFault(int sig) {
    if (gFaultArmed) {
        gFaultArmed = 0;
        for (std::size_t done = 0; done < gGiveBackSize;) {
            const ssize_t n = ::write(gFaultOutput, gGiveBack + done, gGiveBackSize - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::tcsetattr(gFaultInput, TCSANOW, &gShellModes);
    }
    ::raise(sig);
}

void HandleFault(int sig) {
    struct sigaction sa {};
    sa.sa_handler = OnFault;
    sigemptyset(&sa.sa_mask);
    // SA_RESETHAND is the sign bit of the flags.
    sa.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER | SA_ONSTACK);
    ::sigaction(sig, &sa, nullptr);
}

void Handle(int sig) {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}

}  // namespace

bool InstallSignalHandlers(std::string& why) {
    if (gWake[0] < 0 && ::pipe2(gWake, O_CLOEXEC | O_NONBLOCK) != 0) {
        why = std::strerror(errno);
        return false;
    }
    for (const int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGALRM, SIGVTALRM, SIGPROF, SIGUSR1,
                          SIGUSR2, SIGXCPU, SIGIO, SIGPWR, SIGSTKFLT, SIGWINCH, SIGTSTP})
        Handle(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Handle(sig);
    stack_t stack{};
    stack.ss_sp = gFaultStack;
    stack.ss_size = sizeof gFaultStack;
    ::sigaltstack(&stack, nullptr);
    for (const int sig : {SIGABRT, SIGSEGV, SIGFPE, SIGBUS, SIGILL, SIGTRAP, SIGSYS})
        HandleFault(sig);
    // A write to a pipe whose reader has gone, or a file that reaches the user's size limit,
    // would end the program with the terminal still taken; ignored, the write fails as on a
    // full disk, and the program says so.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, nullptr);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
    return true;
}

void KeepForFault(int input, int output, const termios& shellModes, std::string_view giveBack) {
    gFaultArmed = 0;
    gFaultInput = input;
    gFaultOutput = output;
    gShellModes = shellModes;
    gGiveBackSize = std::min(giveBack.size(), sizeof gGiveBack);
    std::memcpy(gGiveBack, giveBack.data(), gGiveBackSize);
    gFaultArmed = 1;
}

void ForgetForFault() {
    gFaultArmed = 0;
}

int WakeDescriptor() {
    return gWake[0];
}

void DrainWake() {
    char buf[64];
    while (gWake[0] >= 0 && ::read(gWake[0], buf, sizeof buf) > 0) {
    }
}

int StopSignal() {
    return gStopSignal;
}

bool TakeResize() {
    if (!gResized) return false;
    gResized = 0;
    return true;
}

bool TakeSuspend() {
    if (!gSuspend) return false;
    gSuspend = 0;
    return true;
}

void StopUntilContinued() {
    // The stop itself is the default action of the signal, which the shell reports as usual.
    std::signal(SIGTSTP, SIG_DFL);
    ::raise(SIGTSTP);
    Handle(SIGTSTP);
}

void EndBy(int sig) {
    std::signal(sig, SIG_DFL);
    ::raise(sig);
}

}  // namespace pc::terminal
