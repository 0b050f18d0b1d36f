/*
 * Keeps one mutex-guarded list of tasks for the whole process, which drain() takes over in a
 * single swap.
 */
#include "platform/core/MainQueue.h"

namespace cb {
namespace {
std::mutex& mtx() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& tasks() {
    static std::vector<std::function<void()>> t;
    return t;
}
} // namespace

void MainQueue::post(std::function<void()> task) {
    std::lock_guard lock(mtx());
    tasks().push_back(std::move(task));
}

void MainQueue::drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(mtx());
        now.swap(tasks());
    }
    // The lock is already released, so a task can call post() without deadlock.
    for (auto& t : now)
        t();
}

bool MainQueue::empty() {
    std::lock_guard lock(mtx());
    return tasks().empty();
}

} // namespace cb
