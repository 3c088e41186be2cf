#include "handicapper/cards/work_in_order.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace handicapper {
namespace {

// Items a thread makes at a time.
constexpr std::size_t kRun = 16;

}  // namespace

void WorkInOrder(std::size_t count, std::size_t window, unsigned threads,
                 const std::function<void(std::size_t item, std::size_t slot)>& make,
                 const std::function<bool(std::size_t item, std::size_t slot)>& take) {
    if (threads == 0) {
        for (std::size_t item = 0; item < count; ++item) {
            make(item, item % window);
            if (!take(item, item % window)) return;
        }
        return;
    }
    // The items go in runs: a thread takes the next run by a counter and waits only where the
    // window is full; the calling thread waits for each run, not each item, and no lock is
    // held, so that thousands of small items cost few waits and wakings.
    const std::size_t run = std::max<std::size_t>(1, std::min(kRun, window / 2));
    const std::size_t runs = (count + run - 1) / run, windowRuns = window / run;
    std::atomic<std::size_t> next = 0;    // the first run no thread has begun
    std::atomic<std::size_t> oldest = 0;  // the first run not yet taken; past all at the end
    std::atomic<bool> stopped = false;
    std::vector<std::atomic<std::size_t>> made(windowRuns);  // the run made there, plus 1
    // A make's fault, and where in its run it came: the items before it are taken first.
    std::vector<std::exception_ptr> faults(windowRuns);
    std::vector<std::size_t> faultAt(windowRuns);

    auto makeRun = [&](std::size_t r) {
        for (std::size_t item = r * run; item < std::min(count, (r + 1) * run); ++item) {
            try {
                make(item, item % window);
            } catch (...) {
                faults[r % windowRuns] = std::current_exception();
                faultAt[r % windowRuns] = item;
                break;
            }
        }
        made[r % windowRuns].store(r + 1);
        made[r % windowRuns].notify_one();
    };
    auto work = [&] {
        for (;;) {
            const std::size_t r = next.fetch_add(1);
            if (r >= runs) return;
            for (std::size_t o = oldest.load(); r >= o + windowRuns; o = oldest.load())
                oldest.wait(o);
            if (stopped.load()) return;
            makeRun(r);
        }
    };
    std::vector<std::thread> pool;
    auto stop = [&] {
        stopped.store(true);
        oldest.store(runs + windowRuns);
        oldest.notify_all();
        for (std::thread& thread : pool) thread.join();
    };
    // As many threads as the system gives, up to one a run; with none, the items one by one.
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, runs));
    try {
        for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    } catch (const std::system_error&) {
        if (pool.empty()) return WorkInOrder(count, window, 0, make, take);
    }
    try {
        bool more = true;
        for (std::size_t r = 0; r < runs && more; ++r) {
            // While the run is not there, the calling thread makes the next one itself, if
            // that is in the window, rather than wait.
            std::atomic<std::size_t>& done = made[r % windowRuns];
            for (std::size_t m = done.load(); m != r + 1; m = done.load()) {
                std::size_t n = next.load();
                if (n < runs && n < r + windowRuns && next.compare_exchange_strong(n, n + 1))
                    makeRun(n);
                else
                    done.wait(m);
            }
            const std::exception_ptr fault = std::exchange(faults[r % windowRuns], nullptr);
            const std::size_t end =
                fault ? faultAt[r % windowRuns] : std::min(count, (r + 1) * run);
            for (std::size_t item = r * run; item < end && more; ++item)
                more = take(item, item % window);
            if (fault && more) std::rethrow_exception(fault);
            oldest.store(r + 1);
            oldest.notify_all();
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
}

unsigned ReadingThreads() {
    const unsigned processors = std::thread::hardware_concurrency();  // 0 where not known
    return processors > 1 ? std::min(processors - 1, 7u) : 0;
}

}  // namespace handicapper
