/// Threads that run the tasks given to them in turn, for as long as the pool lives.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

class WorkerPool {
public:
    using Task = std::function<void()>;

    explicit WorkerPool(int threads);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Waits for the tasks that are running; those that have not started are dropped.
    ~WorkerPool();

    /// What a task throws is logged.
    void post(Task task);

private:
    void work();

    std::mutex _mutex;
    std::condition_variable _posted;
    std::deque<Task> _tasks;
    bool _isStopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace server
