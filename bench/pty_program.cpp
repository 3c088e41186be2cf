/*
 * Runs a program on a pseudo-terminal and measures it from outside, through the terminal's master
 * end and the process's entries in /proc. One reading step appends what the program writes to a
 * buffer and stamps the time; waiting for a text and waiting for quiet are loops over that step.
 * Output is therefore taken only while a caller waits or stops the program.
 */
#include "bench/pty_program.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bench {

PtyProgram::PtyProgram(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                       const std::string& term, int cols, int rows) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    started_ = Clock::now();
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    // The child leaves by exec or _exit, so the parent's destructors and exit handlers do not run
    // a second time in it.
    if (pid_ == 0) {
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        ::setenv("TERM", term.c_str(), 1);
        ::setenv("LANG", "C.UTF-8", 1);
        ::unsetenv("LC_ALL");
        ::unsetenv("LINES");
        ::unsetenv("COLUMNS");
        std::vector<char*> args;
        args.reserve(argv.size() + 1);
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    found_ = lastByte_ = started_;
}

PtyProgram::~PtyProgram() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
}

void PtyProgram::stop(int signal) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    // A program that writes to its terminal while it ends must find the output read.
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) readSome(std::chrono::milliseconds(10));
    // The process has been reaped and its number may be used again, so the destructor must not
    // signal it.
    pid_ = -1;
}

bool PtyProgram::readSome(std::chrono::milliseconds wait) {
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
    char buf[65536];
    const ssize_t n = ::read(master_, buf, sizeof buf);
    // On Linux the read fails once the program's side of the terminal is closed, so callers see
    // its end as silence.
    if (n <= 0) return false;
    lastByte_ = Clock::now();
    output_.append(buf, static_cast<std::size_t>(n));
    return true;
}

bool PtyProgram::waitFor(std::string_view text, std::chrono::milliseconds limit) {
    const auto until = Clock::now() + limit;
    // The whole buffer is searched, so a text split over two reads is found and one already there
    // returns at once.
    while (output_.find(text) == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) return false;
        readSome(left);
    }
    found_ = lastByte_;
    return true;
}

std::size_t PtyProgram::settle(std::chrono::milliseconds quiet) {
    const std::size_t before = output_.size();
    // Each piece of output restarts the wait: with 150 ms of quiet, pieces 100 ms apart keep the
    // loop going.
    while (readSome(quiet)) {
    }
    return output_.size() - before;
}

void PtyProgram::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(master_, bytes.data(), bytes.size());
        if (n <= 0) throw std::runtime_error("the program's terminal takes no input");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::chrono::nanoseconds PtyProgram::cpuTime() const {
    // The first figure of schedstat is the time spent on a processor, in nanoseconds.
    std::ifstream in("/proc/" + std::to_string(pid_) + "/schedstat");
    long long ns = 0;
    in >> ns;
    return std::chrono::nanoseconds(ns);
}

long PtyProgram::peakResidentKb() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(in, line);) {
        // The number is read past the leading blanks and up to the unit: "VmHWM:  5120 kB" gives
        // 5120.
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

}  // namespace bench
