/*
 * Checks the queue that carries tasks from any thread to the one that calls drain(). Tests post
 * small lambdas that append to a string or count, then drain and compare, which shows order, loss
 * and refusal at once. A drain runs only the tasks that were waiting when it began, and a full
 * queue refuses new ones until it is drained.
 */
#include "engine/base/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine_fixture.h"

namespace engine {
namespace {

class MainThreadQueueTest : public ::testing::Test {
protected:
  testing::LogCapture log;
  // Refers to the capture's own vector, so later lines appear without another get(). It must stay
  // declared after log, which initialises it.
  const std::vector<std::string>& logLines = log.get();
};

TEST_F(MainThreadQueueTest, DrainRunsTasksInPostingOrderAndEmptiesTheQueue) {
  MainThreadQueue queue;
  std::string order;
  for (char c : std::string("abcde")) queue.post([&order, c] { order += c; });
  EXPECT_EQ(queue.size(), 5u);
  EXPECT_EQ(order, "");  // nothing runs before the drain
  queue.drain();
  EXPECT_EQ(order, "abcde");
  EXPECT_EQ(queue.size(), 0u);
  queue.drain();
  EXPECT_EQ(order, "abcde");
}

// Each nested post lands one drain later: 1 and 2 run first, then 3, then 4. So a task that posts
// itself again cannot keep a drain from returning.
TEST_F(MainThreadQueueTest, TaskPostedDuringDrainWaitsForTheNextDrain) {
  MainThreadQueue queue;
  std::string order;
  queue.post([&] {
    order += "1";
    queue.post([&] {
      order += "3";
      queue.post([&] { order += "4"; });
    });
  });
  queue.post([&] { order += "2"; });
  queue.drain();
  EXPECT_EQ(order, "12");
  EXPECT_EQ(queue.size(), 1u);
  queue.drain();
  EXPECT_EQ(order, "123");
  queue.drain();
  EXPECT_EQ(order, "1234");
}

TEST_F(MainThreadQueueTest, FullQueueRefusesPostsAndLogsOncePerOverflow) {
  MainThreadQueue queue(3);
  int ran = 0;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(queue.post([&] { ++ran; }));
  // A refused task would add 100, so ran staying at 3 proves that neither refused task ran.
  EXPECT_FALSE(queue.post([&] { ran += 100; }));
  EXPECT_FALSE(queue.post([&] { ran += 100; }));
  EXPECT_EQ(queue.size(), 3u);
  EXPECT_EQ(logLines.size(), 1u);

  queue.drain();
  EXPECT_EQ(ran, 3);
  // Room again after the drain; a second overflow is reported again.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(queue.post([&] { ++ran; }));
  EXPECT_FALSE(queue.post([&] { ran += 100; }));
  EXPECT_EQ(logLines.size(), 2u);
  queue.drain();
  EXPECT_EQ(ran, 6);
}

TEST_F(MainThreadQueueTest, RefusedTaskIsReleasedAtOnce) {
  MainThreadQueue queue(1);
  auto captured = std::make_shared<int>(0);
  // Fills the only slot, so the next post is refused.
  queue.post([] {});
  EXPECT_FALSE(queue.post([captured] {}));
  // A count of 1 means the refused lambda and its copy of the pointer are gone when post()
  // returns.
  EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(MainThreadQueueTest, ThrowingTaskKeepsTheRestQueuedInOrder) {
  MainThreadQueue queue;
  std::string order;
  queue.post([&] { order += "a"; });
  queue.post([] { throw std::runtime_error("task failed"); });
  queue.post([&] { order += "b"; });
  queue.post([&] { order += "c"; });
  // The throwing task is used up, while b and c stay ahead of d, which is posted later.
  EXPECT_THROW(queue.drain(), std::runtime_error);
  EXPECT_EQ(order, "a");
  queue.post([&] { order += "d"; });
  queue.drain();
  EXPECT_EQ(order, "abcd");
}

TEST_F(MainThreadQueueTest, ManyProducerThreadsLoseNothingAndKeepEachProducersOrder) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 2000;
  // Room for all 16000 tasks, so no post may be refused even if the drains lag behind.
  MainThreadQueue queue(kThreads * kPerThread);
  std::vector<std::vector<int>> seen(kThreads);  // written by the draining (this) thread only
  std::atomic<int> refused{0};
  std::atomic<bool> producing{true};

  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        if (!queue.post([&seen, t, i] { seen[static_cast<std::size_t>(t)].push_back(i); })) ++refused;
      }
    });
  }
  // Drain while the producers run, as the frame loop would.
  std::thread stopper([&] {
    // Joining happens on its own thread so that this one is free to keep draining.
    for (auto& p : producers) p.join();
    producing = false;
  });
  while (producing) queue.drain();
  stopper.join();
  // Picks up tasks posted after the last drain in the loop had taken its batch.
  queue.drain();

  EXPECT_EQ(refused.load(), 0);
  for (int t = 0; t < kThreads; ++t) {
    const auto& values = seen[static_cast<std::size_t>(t)];
    ASSERT_EQ(values.size(), static_cast<std::size_t>(kPerThread)) << "producer " << t;
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(values[static_cast<std::size_t>(i)], i) << "producer " << t;
  }
}

}  // namespace
}  // namespace engine
