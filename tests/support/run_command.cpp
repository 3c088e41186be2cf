/*
 * Runs a command with its three standard streams on pipes and reports what it wrote and how it
 * ended. RunCommand opens the pipes, builds the arguments and environment, spawns the child and
 * closes the child's ends here; Exchange then moves the bytes until the parent's ends are closed,
 * and only after that is the child reaped. SIGPIPE is ignored for the whole process meanwhile and
 * put back on both ways out after the spawn. FindProgram separately turns a bare name into a path
 * by searching folders.
 */
#include "tests/support/run_command.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>

extern char** environ;

namespace testing_support {
namespace {

// Owns both ends of a pipe, 0 to read and 1 to write. An end that is closed becomes -1, so closing
// it again, as the destructor may, does nothing.
struct Pipe {
    int fd[2] = {-1, -1};
    // Close-on-exec leaves the command only the copies made by dup2; a write end of its own input
    // left open in it would keep it from ever seeing end of file.
    bool open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
    void close(int end) {
        if (fd[end] >= 0) ::close(fd[end]);
        fd[end] = -1;
    }
    ~Pipe() {
        close(0);
        close(1);
    }
};

// Feeds the input and collects both outputs at once, so that a command that writes before it
// has read everything cannot block on a full pipe.
void Exchange(Pipe& in, Pipe& out, Pipe& err, std::string_view input, CommandResult& r) {
    std::size_t sent = 0;
    if (input.empty()) in.close(1);
    while (in.fd[1] >= 0 || out.fd[0] >= 0 || err.fd[0] >= 0) {
        // poll passes over a negative descriptor and leaves its revents 0, so closed ends need no
        // special case.
        pollfd fds[3] = {{in.fd[1], POLLOUT, 0}, {out.fd[0], POLLIN, 0}, {err.fd[0], POLLIN, 0}};
        if (::poll(fds, 3, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[0].revents) {
            const ssize_t n = ::write(in.fd[1], input.data() + sent, input.size() - sent);
            if (n > 0) sent += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EINTR && errno != EAGAIN) || sent == input.size()) in.close(1);
        }
        Pipe* readers[2] = {&out, &err};
        std::string* sinks[2] = {&r.out, &r.err};
        for (int i = 0; i < 2; ++i) {
            // A hang-up without data counts too: the read then returns 0 and the end is closed,
            // which lets the loop finish.
            if (!fds[i + 1].revents) continue;
            char buf[4096];
            const ssize_t n = ::read(readers[i]->fd[0], buf, sizeof buf);
            if (n > 0)
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                readers[i]->close(0);
        }
    }
}

}  // namespace

CommandResult RunCommand(const std::string& path, const std::vector<std::string>& args,
                         std::string_view input, const std::vector<std::string>& settings) {
    CommandResult r;
    Pipe in, out, err;
    if (!in.open() || !out.open() || !err.open()) {
        r.why = std::strerror(errno);
        return r;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.fd[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
    // The command gets the signals in their usual state, whatever this program does with them.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    // An ignored signal stays ignored across exec, so without this the command would inherit the
    // SIGPIPE setting made below.
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> argv;
    const std::string name = path.substr(path.rfind('/') + 1);
    argv.push_back(const_cast<char*>(name.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry = *e;
        const auto named = [&](const std::string& s) {
            // The "=" is part of the prefix: "HOME=/x" replaces "HOME=..." but leaves
            // "HOMEPAGE=..." alone.
            return entry.starts_with(s.substr(0, s.find('=') + 1));
        };
        if (std::none_of(settings.begin(), settings.end(), named)) env.push_back(*e);
    }
    for (const std::string& s : settings) env.push_back(const_cast<char*>(s.c_str()));
    env.push_back(nullptr);

    // A command that ends before it has read all of its input must not end the test too.
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, path.c_str(), &actions, &attr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    in.close(0);
    // While this process held a write end, reading the command's output would never reach end of
    // file.
    out.close(1);
    err.close(1);
    if (rc != 0) {
        ::sigaction(SIGPIPE, &previous, nullptr);
        // posix_spawn returns its error number rather than setting errno.
        r.why = std::strerror(rc);
        return r;
    }
    r.started = true;
    Exchange(in, out, err, input, r);
    ::sigaction(SIGPIPE, &previous, nullptr);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A command ended by SIGKILL (9) gives 137, as in a shell.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(std::string(path ? path : "/usr/bin:/bin") + ":/usr/sbin:/sbin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        std::string candidate = dir;
        candidate.append("/").append(name);
        // The first match wins; an empty PATH entry, which a shell takes as the current directory,
        // is skipped.
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

}  // namespace testing_support
