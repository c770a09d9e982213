/*
 * Workers draw indexes from a shared counter until none is left, and failures wait in a slot per
 * index, so one failed job doesn't stop the others.
 */
#include "packager/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace packager {

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        // The calling thread works too, so 8 cores and 3 jobs start 2 threads. If the core count
        // is unknown it is 0, and no thread is started.
        const std::size_t cores = std::thread::hardware_concurrency();
        while (threads.size() + 1 < std::min(cores, count)) threads.emplace_back(work);
        work();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace packager
