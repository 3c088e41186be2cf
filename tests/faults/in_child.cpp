/*
 * Forks a child, prepares it, runs a function there and carries the returned text back through a
 * pipe. StartInChild makes the pipe and the child; AnswerOf reads to the end of the answer, closes
 * the pipe and reaps the child, so it is called once for each child started. Failures come back as
 * text too, and show up where a test compares the answer.
 */
#include "tests/faults/in_child.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <vector>

namespace faults_testing {
namespace {

// A step of the child's set-up that failed, as the child's answer.
std::string Failed(const char* step) {
    return std::string("the child could not ") + step;
}

// Empty means ready; any other text becomes the answer, and body is not run.
std::string SetUp(const ChildSetUp& s) {
    if (s.asNobody) {
        const passwd* nobody = ::getpwnam("nobody");
        if (nobody == nullptr) return Failed("find the user nobody");
        // The groups go first, because after setuid the process has no right left to change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
            ::setuid(nobody->pw_uid) != 0)
            return Failed("become nobody");
    }
    if (s.fileSizeLimit) {
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit counts for regular files, so the answer still passes through the pipe under a
        // limit of 0.
        const rlimit limit{*s.fileSizeLimit, *s.fileSizeLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return Failed("limit file sizes");
    }
    return "";
}

void WriteAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

StartedChild StartInChild(const ChildSetUp& setUp, const std::function<std::string()>& body) {
    int answer[2];
    if (::pipe(answer) != 0) return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(answer[0]);
        ::close(answer[1]);
        return {};
    }
    if (pid == 0) {
        ::close(answer[0]);
        std::string text = SetUp(setUp);
        if (text.empty()) text = body();
        WriteAll(answer[1], text);
        // Straight out: the test process's exit work is not the child's to do.
        ::_exit(0);
    }
    ::close(answer[1]);
    // The parent's write end is closed by now; left open, it would keep AnswerOf from ever meeting
    // the end of the answer.
    return {pid, answer[0]};
}

std::string AnswerOf(StartedChild child) {
    if (child.pid < 0) return "no child process";
    std::string text;
    char buf[4096];
    // Reading comes before waitpid, since a child whose answer overfills the pipe blocks in write
    // and cannot exit. A read broken off by a signal is tried again.
    for (ssize_t n; (n = ::read(child.answer, buf, sizeof buf)) != 0;) {
        if (n > 0) text.append(buf, static_cast<std::size_t>(n));
        if (n < 0 && errno != EINTR) break;
    }
    ::close(child.answer);
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child ended with status " + std::to_string(status) + " after: " + text;
    return text;
}

std::string InChild(const ChildSetUp& setUp, const std::function<std::string()>& body) {
    return AnswerOf(StartInChild(setUp, body));
}

bool NobodyExists() {
    return ::getpwnam("nobody") != nullptr;
}

// Giving a file away takes the superuser's rights, so this belongs in the test process, not in a
// child running as nobody.
bool GiveToNobody(const std::filesystem::path& path) {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody && ::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid) == 0;
}

std::string Listing(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // The directory iterator gives names in no fixed order.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const auto& n : names) text += (text.empty() ? "" : " ") + n;
    return text;
}

}  // namespace faults_testing
