#pragma once
// A program run under a pseudo-terminal of its own, as in a terminal window of a given size
// and type, for measuring what it sends to the terminal and what it costs the machine: the
// bytes it writes after each key, the processor time it takes, its peak memory.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class PtyProgram {
public:
    using Clock = std::chrono::steady_clock;

    // Starts `argv` in `dir` on a terminal of `cols` by `rows` of type `term`, UTF-8.
    PtyProgram(const std::vector<std::string>& argv, const std::filesystem::path& dir,
               const std::string& term = "xterm-256color", int cols = 80, int rows = 25);
    // Ends the program if it still runs.
    ~PtyProgram();
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    // Reads until `text` has come since the last clear(); false when `limit` passes first. The
    // time at which it came is kept.
    bool waitFor(std::string_view text, std::chrono::milliseconds limit);
    // Reads until nothing has come for `quiet`; the number of bytes read meanwhile.
    std::size_t settle(std::chrono::milliseconds quiet);
    void send(std::string_view bytes);

    const std::string& output() const { return output_; }
    void clear() { output_.clear(); }
    Clock::time_point started() const { return started_; }
    // When the text of the last waitFor() came, and when the last byte came.
    Clock::time_point found() const { return found_; }
    Clock::time_point lastByte() const { return lastByte_; }

    pid_t pid() const { return pid_; }
    // Sends the program `signal` and waits for it to end, reading what it writes meanwhile.
    void stop(int signal);
    // The processor time the program has taken so far.
    std::chrono::nanoseconds cpuTime() const { return CpuTimeOf(pid_); }
    // The most memory it has had resident, in kilobytes.
    long peakResidentKb() const { return PeakResidentKbOf(pid_); }
    // The same of any process (a child of the program's).
    static std::chrono::nanoseconds CpuTimeOf(pid_t pid);
    static long PeakResidentKbOf(pid_t pid);

private:
    // Reads what is there within `wait`; false when nothing came.
    bool readSome(std::chrono::milliseconds wait);

    int master_ = -1;
    pid_t pid_ = -1;
    std::string output_;
    Clock::time_point started_, found_, lastByte_;
};

}  // namespace bench
