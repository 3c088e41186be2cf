#pragma once
// Processes as /proc shows them, for the tests and benchmarks that look at what a program has
// started: its children, what they have mapped, and whether a process is still there.
#include <sys/types.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

// The state letter of `pid` (R, S, Z for a zombie...) and its parent, from /proc/PID/stat,
// whose second field, the command's name in parentheses, may hold anything but the last ")".
struct ProcessStat {
    char state = 0;  // 0: there is no such process
    pid_t parent = 0;
};

inline ProcessStat StatOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return {};
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos || close + 4 >= line.size()) return {};
    return {line[close + 2], static_cast<pid_t>(std::atol(line.c_str() + close + 4))};
}

// The processes whose parent is `parent`, zombies among them.
inline std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const auto pid = static_cast<pid_t>(std::atol(name.c_str()));
        if (StatOf(pid).parent == parent) children.push_back(pid);
    }
    return children;
}

// The files mapped into `pid`, one mapping a line, as /proc/PID/maps lists them.
inline std::string MapsOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether `pid` is gone, or ended and waiting only to be reaped by whoever took it over.
inline bool NoLongerRuns(pid_t pid) {
    const char state = StatOf(pid).state;
    return state == 0 || state == 'Z' || state == 'X';
}

}  // namespace testing_support
