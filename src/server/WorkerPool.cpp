/*
 * Runs posted tasks on a fixed set of threads that share one queue, first in, first out. The mutex
 * guards the queue and the stop flag, and the condition variable wakes threads when either
 * changes.
 */
#include "server/WorkerPool.h"

#include "platform/core/Log.h"
#include "server/Namespace.h"

namespace server {

WorkerPool::WorkerPool(int threads) {
    for (int index = 0; index < threads; ++index) _threads.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        // Set under the mutex, so that a worker between testing the flag and falling asleep cannot
        // miss the notification.
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _posted.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void WorkerPool::post(Task task) {
    {
        const std::scoped_lock lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    _posted.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        // Declared inside the loop, so that whatever the task captured is released before the
        // worker waits again.
        Task task;
        {
            std::unique_lock lock(_mutex);
            _posted.wait(lock, [this] { return _isStopping || !_tasks.empty(); });
            if (_isStopping) return;
            task = std::move(_tasks.front());
            _tasks.pop_front();
        }
        // Runs after the lock is released, so that other workers can take tasks meanwhile. An
        // exception that left the thread would end the whole process.
        try {
            task();
        } catch (const std::exception& error) {
            log::error("a worker's task failed: {}", error.what());
        }
    }
}

}  // namespace server
