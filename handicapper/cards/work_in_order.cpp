#include "handicapper/cards/work_in_order.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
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
    // The items go in runs, and each thread makes every run of its own turn (thread t the runs
    // t, t + threads, ...) in window places that only it fills: what a make leaves in a place
    // is let go by the thread that made it, as each thread's memory goes back fastest to the
    // thread itself. A thread waits only for its place in the window, the calling thread for
    // each run, not each item, and each wait is woken by the one thread it waits on, so that
    // thousands of small items cost few waits and wakings. The lock is held only to look at
    // and change where the runs stand, never while an item is made or taken.
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, count / 2));
    const std::size_t run =
        threads == 0 ? 1 : std::clamp<std::size_t>(window / (std::size_t{2} * threads), 1, kRun);
    const std::size_t windowRuns = threads == 0 ? 0 : threads * (window / (run * threads));
    if (windowRuns == 0) {
        for (std::size_t item = 0; item < count; ++item) {
            make(item, item % window);
            if (!take(item, item % window)) return;
        }
        return;
    }
    const std::size_t runs = (count + run - 1) / run, places = windowRuns * run;
    std::mutex lock;
    // Of each place of a run in the window: the run made there, plus 1; and the first run that
    // may be made there, the one a window after the run last taken from it.
    std::vector<std::size_t> made(windowRuns), free(windowRuns);
    for (std::size_t w = 0; w < windowRuns; ++w) free[w] = w;
    bool begun = false, stopped = false;                  // every thread there; or told to stop
    std::condition_variable madeOne;                      // the calling thread waits on it
    std::vector<std::condition_variable> freed(threads);  // thread t on its own
    // A make's fault, and where in its run it came: the items before it are taken first.
    std::vector<std::exception_ptr> faults(windowRuns);
    std::vector<std::size_t> faultAt(windowRuns);

    auto makeRun = [&](std::size_t r) {
        for (std::size_t item = r * run; item < std::min(count, (r + 1) * run); ++item) {
            try {
                make(item, item % places);
            } catch (...) {
                faults[r % windowRuns] = std::current_exception();
                faultAt[r % windowRuns] = item;
                break;
            }
        }
        {
            const std::lock_guard<std::mutex> held(lock);
            made[r % windowRuns] = r + 1;
        }
        madeOne.notify_one();
    };
    auto work = [&](unsigned t) {
        for (std::size_t r = t; r < runs; r += threads) {
            {
                std::unique_lock<std::mutex> held(lock);
                freed[t].wait(held,
                              [&] { return stopped || (begun && free[r % windowRuns] >= r); });
                if (stopped) return;
            }
            makeRun(r);
        }
    };
    std::vector<std::thread> pool;
    auto stop = [&] {
        {
            const std::lock_guard<std::mutex> held(lock);
            stopped = true;
        }
        for (std::condition_variable& wake : freed) wake.notify_one();
        for (std::thread& thread : pool) thread.join();
    };
    try {
        for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, t);
    } catch (const std::system_error&) {
        // Fewer threads than asked for: those there go without making anything, and the
        // items are made by as many as the system gave.
        stop();
        return WorkInOrder(count, window, static_cast<unsigned>(pool.size()), make, take);
    }
    {
        const std::lock_guard<std::mutex> held(lock);
        begun = true;
    }
    for (std::condition_variable& wake : freed) wake.notify_one();
    try {
        bool more = true;
        for (std::size_t r = 0; r < runs && more; ++r) {
            const std::size_t w = r % windowRuns;
            {
                std::unique_lock<std::mutex> held(lock);
                madeOne.wait(held, [&] { return made[w] == r + 1; });
            }
            const std::exception_ptr fault = std::exchange(faults[w], nullptr);
            const std::size_t end = fault ? faultAt[w] : std::min(count, (r + 1) * run);
            for (std::size_t item = r * run; item < end && more; ++item)
                more = take(item, item % places);
            if (fault && more) std::rethrow_exception(fault);
            {
                const std::lock_guard<std::mutex> held(lock);
                free[w] = r + windowRuns;
            }
            // The run a window later is of the same thread's turn, as the window is a whole
            // number of turns.
            freed[w % threads].notify_one();
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
}

unsigned ReadingThreads() {
    const unsigned processors = std::thread::hardware_concurrency();  // 0 where not known
    return processors > 1 ? std::min(processors - 1, 11u) : 0;
}

}  // namespace handicapper
