#include "pc/terminal/child_task.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

namespace pc::terminal {
namespace {

// In the pipe: a byte for each step of progress, then this mark and the answer.
constexpr char kProgress = '.';
constexpr char kAnswer = '=';

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

[[noreturn]] void BeTheChild(int out,
                             const std::function<std::string(const std::function<void()>&)>& work) {
    // The signals as a new program has them, but for a pipe closed by a parent that gave up:
    // the write fails and the child ends all the same. Ctrl-Z is the program's to heed; a
    // child stopped by it would only look like a silent print server.
    for (int sig = 1; sig < NSIG; ++sig) std::signal(sig, SIG_DFL);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGTSTP, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // The terminal belongs to the program: nothing of the child's may reach it.
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
    const std::string answer = work([out] { WriteAll(out, std::string_view(&kProgress, 1)); });
    WriteAll(out, kAnswer + answer);
    // No exit handlers, no flushing of the parent's buffers: those are the program's.
    ::_exit(0);
}

}  // namespace

ChildAnswer RunInChild(const std::function<std::string(const std::function<void()>&)>& work,
                       Duration quietLimit, const StepAside& stepAside) {
    ChildAnswer a;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        a.text = std::strerror(errno);
        return a;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        a.text = std::strerror(errno);
        ::close(fds[0]);
        ::close(fds[1]);
        return a;
    }
    if (pid == 0) {
        ::close(fds[0]);
        BeTheChild(fds[1], work);
    }
    ::close(fds[1]);
    std::string heard;
    bool ended = false;
    PrinterWait wait(quietLimit, stepAside);
    while (!ended) {
        const PrinterWait::End w = wait.untilReady(fds[0], POLLIN);
        if (w == PrinterWait::End::stopped) {
            a.end = ChildAnswer::End::stopped;
            break;
        }
        if (w == PrinterWait::End::timedOut) {
            a.end = ChildAnswer::End::quiet;
            break;
        }
        char buf[4096];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ended = true;
        } else {
            heard.append(buf, static_cast<std::size_t>(n));
            wait.progress();
        }
    }
    ::close(fds[0]);
    if (!ended) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended) return a;
    const std::size_t mark = heard.find(kAnswer);
    if (mark == std::string::npos) {
        a.end = ChildAnswer::End::failed;
        a.text = WIFSIGNALED(status) ? std::string("ended by ") + ::strsignal(WTERMSIG(status))
                                     : "ended without an answer";
        return a;
    }
    a.end = ChildAnswer::End::answered;
    a.text = heard.substr(mark + 1);
    return a;
}

}  // namespace pc::terminal
