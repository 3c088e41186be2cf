#pragma once
// A piece of a test run in a child process, so that it can give up the superuser's rights or
// live under a limit on file sizes without changing the test process. A superuser reads and
// writes any file, so running as nobody is how a test meets a file or a directory that cannot
// be read or written; the file size limit is how it meets a full disk.
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace faults_testing {

struct ChildSetUp {
    // Runs as the user nobody, without the superuser's rights.
    bool asNobody = false;
    // No file can grow past this many bytes. SIGXFSZ is ignored, as the programs do, so that
    // a write past the limit fails as on a full disk instead of ending the process.
    std::optional<rlim_t> fileSizeLimit;
};

inline ChildSetUp AsNobody() {
    ChildSetUp s;
    s.asNobody = true;
    return s;
}

inline ChildSetUp FileSizeLimit(rlim_t bytes) {
    ChildSetUp s;
    s.fileSizeLimit = bytes;
    return s;
}

// Runs `body` in a child process set up as asked and gives back the text it returned, or a
// text saying how the child failed.
std::string InChild(const ChildSetUp& setUp, const std::function<std::string()>& body);

// The same in two steps, for children that run side by side, or while the test does something
// to them: the child is started, and later its answer is waited for.
struct StartedChild {
    int pid = -1;
    int answer = -1;  // the read end of the child's answer
};
StartedChild StartInChild(const ChildSetUp& setUp, const std::function<std::string()>& body);
std::string AnswerOf(StartedChild child);

// Whether the user nobody is there to run as.
bool NobodyExists();
// Gives `path` to nobody; false when that failed.
bool GiveToNobody(const std::filesystem::path& path);

// The names in a directory, sorted, joined by blanks: what a failed write may have left.
std::string Listing(const std::filesystem::path& dir);

}  // namespace faults_testing
