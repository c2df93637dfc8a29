/*
 * Checks with real threads that a connection runs one attempt at a time and that destroying it
 * waits for the attempt in progress.
 */
#include "framework/qvortalis_leaderboard_connection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// A gate the worker waits at until the test opens it.
class Gate {
public:
  void wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate makes a gate that was opened early let the worker straight through.
    opened_.wait(lock, [this] { return open_; });
  }
  void open() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }

private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

TEST(QvortalisLeaderboardConnectionTest, OneAttemptAtATimeHoweverOftenTheNetworkFlaps) {
  Gate gate;
  std::atomic<int> attempts{0};
  QvortalisLeaderboardConnection connection([&] {
    ++attempts;
    gate.wait();
  });

  EXPECT_TRUE(connection.request());
  // The gate is still closed, so the first attempt cannot end and each of these requests must be
  // refused.
  for (int flap = 0; flap < 50; ++flap) EXPECT_FALSE(connection.request());
  EXPECT_TRUE(connection.isConnecting());
  gate.open();
  while (connection.isConnecting()) std::this_thread::yield();

  EXPECT_TRUE(connection.request());  // the finished attempt leaves room for a new one
  while (connection.isConnecting()) std::this_thread::yield();
  EXPECT_EQ(attempts.load(), 2);
}

TEST(QvortalisLeaderboardConnectionTest, ShutdownWaitsForTheRunningAttempt) {
  Gate gate;
  std::atomic<bool> finished{false};
  auto connection = std::make_unique<QvortalisLeaderboardConnection>([&] {
    gate.wait();
    finished = true;
  });
  connection->request();
  // Must come before reset(): the destructor waits for the worker, which would otherwise stay at
  // the gate forever.
  gate.open();
  connection.reset();
  EXPECT_TRUE(finished.load());
}

}  // namespace
