#include "engine/scheduler/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/director.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A node that records its per-frame updates into a shared log.
class UpdateProbe : public Node {
public:
  static UpdateProbe* create(std::vector<std::string>* log, std::string name) {
    return autoreleased(new UpdateProbe(log, std::move(name)));
  }
  void update(float) override {
    log_->push_back(name_);
    if (onUpdate) onUpdate();
  }
  std::function<void()> onUpdate;

private:
  UpdateProbe(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  std::vector<std::string>* log_;
  std::string name_;
};

// The director's scheduler, driven here tick by tick with any dt (a director frame would cap it),
// over nodes that are entered by hand (running, as if in the running scene). Nodes that die
// unregister from this scheduler, which is why it is the director's.
class SchedulerTest : public ::testing::Test {
protected:
  void TearDown() override {
    AutoreleasePool::current().drain();
    Director::destroyInstance();
  }
  Node* runningNode() {
    Node* node = Node::create();
    nodes_.emplace_back(node);
    node->onEnter();
    return node;
  }
  // Runs the ticks and answers, per call, the index of the tick it came in.
  std::vector<int> callTicks(Node* node, float delay, float interval, unsigned repeat,
                             const std::vector<float>& dts) {
    std::vector<int> ticks;
    int tick = 0;
    scheduler.schedule(node, [&](float) { ticks.push_back(tick); }, "t", interval, repeat, delay);
    for (tick = 0; tick < static_cast<int>(dts.size()); ++tick) scheduler.update(dts[static_cast<std::size_t>(tick)]);
    return ticks;
  }

  Scheduler& scheduler = *Director::getInstance()->getScheduler();
  std::vector<RefPtr<Node>> nodes_;
};

std::vector<float> frames(int count, float dt = kFrame) { return std::vector<float>(static_cast<std::size_t>(count), dt); }

struct TimingCase {
  const char* name;
  float delay;
  float interval;
  unsigned repeat;
  std::vector<float> dts;   // tick 0 is the first tick after scheduling: it counts as time 0
  std::vector<int> ticks;   // the tick of each call
};

TEST_F(SchedulerTest, TimersFireOnTheExpectedTicks) {
  const unsigned forever = Scheduler::kRepeatForever;
  const std::vector<TimingCase> cases = {
      {"one-shot 0.5 s fires half a second after its first tick", 0.5f, 0, 0, frames(40), {30}},
      {"delay 0 fires at the first tick", 0, 0, 0, frames(5), {0}},
      {"interval 0 is every tick", 0, 0, forever, frames(4), {0, 1, 2, 3}},
      {"repeat 2 at interval 0 gives three calls", 0, 0, 2, frames(6), {0, 1, 2}},
      {"delay then every tick", 0.1f, 0, 2, frames(12), {6, 7, 8}},
      {"nuke drop: 0.25 then three repeats 0.15 apart", 0.25f, 0.15f, 3, frames(60), {15, 24, 33, 42}},
      {"repeat n gives n + 1 calls (countdown: ten ticks a second apart)", 1.0f, 1.0f, 9, frames(700),
       {60, 120, 180, 240, 300, 360, 420, 480, 540, 600}},
      {"a long tick fires every interval that passed, in that tick", 0.25f, 0.15f, 3, {0, 1.0f, kFrame},
       {1, 1, 1, 1}},
      {"a long tick catches up a forever timer", 0, 0.1f, forever, {0, 0.35f, 0.05f}, {0, 1, 1, 1, 2}},
      {"interval 0 fires once per tick even when the tick is long", 0, 0, forever, {0, 5.0f}, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = runningNode();
    EXPECT_EQ(callTicks(node, c.delay, c.interval, c.repeat, c.dts), c.ticks);
    scheduler.unscheduleAllForTarget(node);
  }
}

TEST_F(SchedulerTest, DustBurstsGiveTheirCallCounts) {
  // Nine calls 0.5 / 9 s apart starting at once, and five calls 0.1 s apart.
  Node* node = runningNode();
  int nine = 0, five = 0;
  scheduler.schedule(node, [&](float) { ++nine; }, "nine", 0.5f / 9, 8, 0);
  scheduler.schedule(node, [&](float) { ++five; }, "five", 0.1f, 4, 0);
  for (float dt : frames(120)) scheduler.update(dt);
  EXPECT_EQ(nine, 9);
  EXPECT_EQ(five, 5);
  EXPECT_EQ(scheduler.getTimerCount(node), 0u);
}

TEST_F(SchedulerTest, FinishedTimersAreGoneAndOthersStay) {
  Node* node = runningNode();
  scheduler.schedule(node, [](float) {}, "once", 0, 0, 0);
  scheduler.schedule(node, [](float) {}, "forever", 1, Scheduler::kRepeatForever, 0);
  scheduler.update(0);
  EXPECT_FALSE(scheduler.isScheduled(node, "once"));
  EXPECT_TRUE(scheduler.isScheduled(node, "forever"));
}

TEST_F(SchedulerTest, SelfCancelThenRearmSurvives) {
  Node* node = runningNode();
  std::vector<int> ticks;
  int tick = 0;
  // The re-arm pattern: a one-shot that cancels itself and schedules its own key again.
  std::function<void(float)> shot = [&](float) {
    ticks.push_back(tick);
    scheduler.unschedule(node, "shot");
    scheduler.schedule(node, shot, "shot", 0, 0, 0.1f);
  };
  scheduler.schedule(node, shot, "shot", 0, 0, 0.1f);
  for (tick = 0; tick < 30; ++tick) scheduler.update(kFrame);
  // 0.1 s after the first tick, then 0.1 s after the tick after each call.
  EXPECT_EQ(ticks, (std::vector<int>{6, 13, 20, 27}));
  EXPECT_TRUE(scheduler.isScheduled(node, "shot"));
}

TEST_F(SchedulerTest, RearmWithoutCancelInsideARepeatingTimerReplacesIt) {
  Node* node = runningNode();
  int fast = 0, slow = 0;
  scheduler.schedule(node, [&](float) {
    ++fast;
    scheduler.schedule(node, [&](float) { ++slow; }, "t", 1.0f, Scheduler::kRepeatForever, 0);
  }, "t", 0, Scheduler::kRepeatForever, 0);
  for (int i = 0; i < 3; ++i) scheduler.update(kFrame);
  EXPECT_EQ(fast, 1);  // replaced during its own call: no catch-up, no further calls
  EXPECT_EQ(slow, 1);  // the replacement started at the next tick with delay 0
  EXPECT_EQ(scheduler.getTimerCount(node), 1u);
}

TEST_F(SchedulerTest, SchedulingAnExistingKeyReplacesIt) {
  Node* node = runningNode();
  int first = 0, second = 0;
  scheduler.schedule(node, [&](float) { ++first; }, "k", 0, Scheduler::kRepeatForever, 0);
  scheduler.update(kFrame);
  scheduler.schedule(node, [&](float) { ++second; }, "k", 0.5f, 0, 0.5f);
  for (int i = 0; i < 20; ++i) scheduler.update(kFrame);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);  // a fresh timer: its 0.5 s started over
  EXPECT_EQ(scheduler.getTimerCount(node), 1u);
}

TEST_F(SchedulerTest, RemovalDuringATickStopsLaterCallsInThatTick) {
  Node* node = runningNode();
  int a = 0, b = 0;
  scheduler.schedule(node, [&](float) {
    ++a;
    scheduler.unschedule(node, "b");
  }, "a", 0, Scheduler::kRepeatForever, 0);
  scheduler.schedule(node, [&](float) { ++b; }, "b", 0, Scheduler::kRepeatForever, 0);
  scheduler.update(kFrame);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(SchedulerTest, TimersAddedDuringATickStartAtTheNextTick) {
  Node* node = runningNode();
  std::vector<int> ticks;
  int tick = 0;
  scheduler.schedule(node, [&](float) {
    scheduler.schedule(node, [&](float) { ticks.push_back(tick); }, "late", 0, 0, 0);
  }, "adder", 0, 0, 0);
  for (tick = 0; tick < 3; ++tick) scheduler.update(kFrame);
  EXPECT_EQ(ticks, (std::vector<int>{1}));
}

TEST_F(SchedulerTest, PausedAndNotRunningNodesDoNotAdvance) {
  Node* paused = runningNode();
  Node* addedWhilePaused = runningNode();
  Node* outside = Node::create();
  nodes_.emplace_back(outside);
  std::vector<std::string> calls;
  paused->pause();
  addedWhilePaused->pause();
  scheduler.schedule(paused, [&](float) { calls.push_back("paused"); }, "t", 0, 0, 0.5f);
  for (int i = 0; i < 10; ++i) scheduler.update(kFrame);
  scheduler.schedule(addedWhilePaused, [&](float) { calls.push_back("added"); }, "t", 0, 0, 0.5f);
  scheduler.schedule(outside, [&](float) { calls.push_back("outside"); }, "t", 0, 0, 0);
  for (int i = 0; i < 100; ++i) scheduler.update(kFrame);
  EXPECT_TRUE(calls.empty());

  // Resumed, each one starts its clock at the next tick: 0.5 s is 30 ticks after that one.
  paused->resume();
  addedWhilePaused->resume();
  for (int i = 0; i < 30; ++i) scheduler.update(kFrame);
  EXPECT_TRUE(calls.empty());
  scheduler.update(kFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{"paused", "added"}));
}

TEST_F(SchedulerTest, PausingHalfwayKeepsTheElapsedTime) {
  Node* node = runningNode();
  int calls = 0;
  scheduler.schedule(node, [&](float) { ++calls; }, "t", 0, 0, 0.5f);
  for (int i = 0; i < 20; ++i) scheduler.update(kFrame);  // ticks 0..19: 19 frames elapsed
  node->pause();
  for (int i = 0; i < 100; ++i) scheduler.update(kFrame);
  node->resume();
  for (int i = 0; i < 10; ++i) scheduler.update(kFrame);
  EXPECT_EQ(calls, 0);
  scheduler.update(kFrame);  // 30 frames elapsed
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, ATimerKeepsItsNodeAliveWhileItCalls) {
  Node* node = Node::create();
  node->retain();  // the only lasting reference
  AutoreleasePool::current().drain();
  node->onEnter();
  unsigned countInsideAfterRelease = 0;
  int calls = 0;
  scheduler.schedule(node, [&](float) {
    ++calls;
    node->release();  // drop the last outside reference from inside the call
    countInsideAfterRelease = node->getReferenceCount();
    node->setTag(7);  // still a live object
  }, "t", 0, Scheduler::kRepeatForever, 0);
  scheduler.schedule(node, [&](float) { ++calls; }, "other", 0, Scheduler::kRepeatForever, 0);
  scheduler.update(kFrame);
  EXPECT_EQ(countInsideAfterRelease, 1u);
  // The node died after the first call; its other timer went with it.
  EXPECT_EQ(calls, 1);
  scheduler.update(kFrame);
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, PerFrameUpdatesRunInRegistrationOrderBeforeTimers) {
  std::vector<std::string> log;
  auto* a = UpdateProbe::create(&log, "a");
  auto* b = UpdateProbe::create(&log, "b");
  auto* c = UpdateProbe::create(&log, "c");
  for (Node* n : {static_cast<Node*>(a), static_cast<Node*>(b), static_cast<Node*>(c)}) {
    nodes_.emplace_back(n);
    n->onEnter();
  }
  scheduler.schedule(a, [&](float) { log.push_back("timer"); }, "t", 0, Scheduler::kRepeatForever, 0);
  scheduler.scheduleUpdate(b);
  scheduler.scheduleUpdate(a);
  scheduler.scheduleUpdate(c);
  scheduler.scheduleUpdate(b);  // already registered: keeps its place
  b->onUpdate = [&] { scheduler.unscheduleUpdate(c); };
  c->onUpdate = nullptr;
  scheduler.update(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "timer"}));

  log.clear();
  b->onUpdate = [&] { scheduler.scheduleUpdate(c); };
  scheduler.update(kFrame);  // c joins during the tick: from the next one on
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "timer"}));
  log.clear();
  b->onUpdate = nullptr;
  a->pause();
  scheduler.update(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "c"}));
}

TEST_F(SchedulerTest, UnscheduleAllForTargetTakesTimersAndTheUpdate) {
  std::vector<std::string> log;
  auto* probe = UpdateProbe::create(&log, "p");
  nodes_.emplace_back(probe);
  probe->onEnter();
  Node* other = runningNode();
  scheduler.scheduleUpdate(probe);
  scheduler.schedule(probe, [&](float) { log.push_back("t"); }, "t", 0, Scheduler::kRepeatForever, 0);
  scheduler.schedule(other, [&](float) { log.push_back("other"); }, "t", 0, Scheduler::kRepeatForever, 0);
  scheduler.unscheduleAllForTarget(probe);
  scheduler.update(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"other"}));
  EXPECT_FALSE(scheduler.isUpdateScheduled(probe));
}

}  // namespace
}  // namespace engine
