#pragma once
// Reports a pretend host side owes the game, each posted a number of frames after the one before
// it: `later(frames, post)` queues one, `tick()` (once a frame) posts what is due, in order. A
// report due at 0 frames behind one just posted goes out in the same frame. Main thread only.

#include <deque>
#include <functional>
#include <utility>

namespace host {

class FrameDelayedReports {
public:
  void later(int frames, std::function<void()> post) { due_.push_back({frames, std::move(post)}); }

  void tick() {
    while (!due_.empty()) {
      Report& next = due_.front();
      if (next.in > 0) {
        --next.in;
        return;
      }
      std::function<void()> post = std::move(next.post);
      due_.pop_front();
      post();
    }
  }

  bool empty() const { return due_.empty(); }

private:
  struct Report {
    int in = 0;  // frames until it is posted
    std::function<void()> post;
  };
  std::deque<Report> due_;
};

}  // namespace host
