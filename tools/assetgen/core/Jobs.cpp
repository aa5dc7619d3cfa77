/*
 * Shares a task list between the calling thread and its helpers, which claim indices from one
 * atomic counter so that no task runs twice.
 */
#include "Jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace assetgen {

void RunParallel(const std::vector<std::function<void()>>& tasks, unsigned threads) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++) tasks[i]();
    };
    // At least one, so zero threads still runs the tasks on the caller.
    const unsigned count = std::max(1u, std::min<unsigned>(threads, unsigned(tasks.size())));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < count; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
}

}  // namespace assetgen
