#pragma once
// The main-thread task queue: any thread may post a function; the director drains the queue once
// per frame on the main thread, first in first out. A task posted while the queue is being drained
// waits for the next frame. The queue is bounded: a post beyond the capacity is refused (returns
// false and logs once), so a flood from another thread cannot grow memory without end.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainThreadQueue {
public:
  static constexpr std::size_t kDefaultCapacity = 4096;
  explicit MainThreadQueue(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  // Thread-safe. False when the queue is full (the task is dropped).
  bool post(std::function<void()> task);
  // Main thread only: runs the tasks that were queued before this call.
  void drain();
  std::size_t size() const;
  std::size_t capacity() const { return capacity_; }
  bool full() const { return size() >= capacity_; }

private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
  std::size_t capacity_;
  bool warnedFull_ = false;
};

}  // namespace engine
