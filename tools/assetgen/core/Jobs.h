#pragma once
// A fixed pool of worker threads that takes tasks in list order until none is left.
#include <functional>
#include <vector>

namespace assetgen {

// Runs every task once on up to `threads` threads and returns when all have finished; tasks
// report their own failures.
void RunParallel(const std::vector<std::function<void()>>& tasks, unsigned threads);

}  // namespace assetgen
