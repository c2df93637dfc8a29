#include "engine/base/main_thread_queue.h"

#include <utility>

#include "engine/base/log.h"

namespace engine {

bool MainThreadQueue::post(std::function<void()> task) {
  std::unique_lock lock(mutex_);
  if (tasks_.size() >= capacity_) {
    // One line per overflow episode: the flag is cleared when a drain makes room again.
    const bool firstRefusal = !warnedFull_;
    warnedFull_ = true;
    lock.unlock();
    if (firstRefusal) log("MainThreadQueue: full (%zu tasks): dropping further tasks", capacity_);
    return false;
  }
  tasks_.push_back(std::move(task));
  return true;
}

void MainThreadQueue::drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
    warnedFull_ = false;
  }
  // If a task throws, the tasks after it are put back in front of anything posted meanwhile, so
  // nothing is lost and the order still holds at the next drain.
  struct Requeue {
    MainThreadQueue& queue;
    std::deque<std::function<void()>>& rest;
    ~Requeue() {
      if (rest.empty()) return;
      std::lock_guard lock(queue.mutex_);
      for (auto it = rest.rbegin(); it != rest.rend(); ++it) queue.tasks_.push_front(std::move(*it));
    }
  } requeue{*this, batch};
  while (!batch.empty()) {
    std::function<void()> task = std::move(batch.front());
    batch.pop_front();
    if (task) task();
  }
}

std::size_t MainThreadQueue::size() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

}  // namespace engine
