// The card commands beside a short Python script that prints --score's table from the cards'
// own rating column with the csv module: each run as a process from its start to its end, wall
// time, on the same generated cards of 8 dogs with results, at 1,000, 10,000 and 100,000 cards,
// with the time a card. The script's table must be the program's own, byte for byte, or the
// row fails: the two do the same work.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_cards.h"
#include "tests/support/temp_dir.h"

namespace {

// The script and the program's --score, each as it is run.
const std::vector<std::string> kScript = {"/usr/bin/python3",
                                          DOGRUN_SOURCE_DIR "/bench/score_anchor.py"};
const std::vector<std::string> kScore = {DOGRUN_BIN_DIR "/DOGRUN2", "--score"};

// The cards of each size, written once for every row that reads them.
const std::vector<std::string>& CardsIn(const testing_support::TempDir*& dir, int count) {
    static std::map<int,
                    std::pair<std::unique_ptr<testing_support::TempDir>, std::vector<std::string>>>
        sets;
    auto& set = sets[count];
    if (!set.first) {
        set.first = std::make_unique<testing_support::TempDir>();
        set.second = bench::WriteBenchCards(set.first->path(), count);
        // On the disk before they are read, so that no writing back of them runs meanwhile.
        ::sync();
    }
    dir = set.first.get();
    return set.second;
}

// `argv` and then the cards, run in the cards' folder with its output into `out`; its exit
// status, -1 if it could not be run. A stack of 64 MiB lets 100,000 names pass to it.
int Run(std::vector<std::string> argv, const std::vector<std::string>& cards,
        const std::filesystem::path& dir, const std::filesystem::path& out) {
    argv.insert(argv.end(), cards.begin(), cards.end());
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const rlimit stack{64L << 20, RLIM_INFINITY};
        ::setrlimit(RLIMIT_STACK, &stack);
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, 1) < 0 || ::chdir(dir.c_str()) != 0) ::_exit(126);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string TextOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The script's table, or the program's (the script's is made once, for the comparison).
const std::string& TableOf(bool script, int count) {
    static std::map<std::pair<bool, int>, std::string> tables;
    auto [at, made] = tables.try_emplace({script, count});
    if (made) {
        const testing_support::TempDir* dir = nullptr;
        const auto& cards = CardsIn(dir, count);
        const auto out = dir->path() / "table.txt";
        if (Run(script ? kScript : kScore, cards, dir->path(), out) == 0) at->second = TextOf(out);
        std::filesystem::remove(out);
    }
    return at->second;
}

// A run of `argv` over the row's cards, timed from its start to its end.
void Timed(benchmark::State& state, const std::vector<std::string>& argv) {
    const int count = static_cast<int>(state.range(0));
    const testing_support::TempDir* dir = nullptr;
    const auto& cards = CardsIn(dir, count);
    const auto out = dir->path() / "output.txt";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int status = Run(argv, cards, dir->path(), out);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (status != 0) {
            state.SkipWithError(
                ("exit status " + std::to_string(status) + ": " + TextOf(out).substr(0, 200))
                    .c_str());
            break;
        }
    }
    state.counters["cards"] = count;
    state.counters["per_card"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Script(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    if (TableOf(true, count).empty() || TableOf(true, count) != TableOf(false, count)) {
        state.SkipWithError("the script's table is not DOGRUN2 --score's (or python3 is missing)");
        return;
    }
    state.SetLabel("python3 score_anchor.py");
    Timed(state, kScript);
}

void Command(benchmark::State& state, std::vector<std::string> options) {
    std::string label = "DOGRUN2";
    for (const std::string& o : options) label += " " + o;
    state.SetLabel(label);
    options.insert(options.begin(), DOGRUN_BIN_DIR "/DOGRUN2");
    Timed(state, options);
}

// Three runs of each, the median shown; the cards are written before the first.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
    b->ReportAggregatesOnly(true);
}

BENCHMARK(Script)->Apply(Sizes);
BENCHMARK_CAPTURE(Command, Score, {"--score"})->Apply(Sizes);
BENCHMARK_CAPTURE(Command, ScoreByBox, {"--score", "--by", "box"})->Apply(Sizes);
BENCHMARK_CAPTURE(Command, ScoreOverlays, {"--score", "--overlays"})->Apply(Sizes);
BENCHMARK_CAPTURE(Command, Rate, {"--rate"})->Apply(Sizes);
BENCHMARK_CAPTURE(Command, RateCsv, {"--rate", "--csv"})->Apply(Sizes);
BENCHMARK_CAPTURE(Command, Fit, {"--fit"})->Apply(Sizes);
BENCHMARK_CAPTURE(Command, FitParts, {"--fit", "--parts"})->Apply(Sizes);

}  // namespace
