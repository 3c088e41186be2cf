// Runs a command for the real-terminal tests and tells how it ended, which a shell's $? cannot:
// "exit N" or "signal N" in a file. Usage: run_reporting PIDFILE ENDFILE PROGRAM [ARG...].
// The command's process id goes in PIDFILE once it runs. Ctrl-C and Ctrl-\ reach the whole
// foreground group; this process waits through them while the command gets them as usual.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: run_reporting PIDFILE ENDFILE PROGRAM [ARG...]\n", stderr);
        return 2;
    }
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, SIG_IGN);
    const pid_t pid = ::fork();
    if (pid < 0) return 97;
    if (pid == 0) {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGQUIT, SIG_DFL);
        // No core file from a command ended by Ctrl-\ in the test's directory.
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        std::ofstream(argv[1]) << ::getpid() << "\n";
        ::execvp(argv[3], argv + 3);
        ::_exit(98);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return 99;
    std::ofstream(argv[2]) << (WIFSIGNALED(status) ? "signal " : "exit ")
                           << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status))
                           << "\n";
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}
