// The extension point: a custom timed action sees start, one update per step with t from 0 to 1,
// and exactly one stop, whether it finishes or is stopped early, alone or inside composites.

#include <gtest/gtest.h>

#include "action_fixture.h"

namespace engine::testing {
namespace {

struct Trace {
  int starts = 0;
  int stops = 0;
  std::vector<float> ts;
};

// Writes to a Trace that the test owns, and clones share the same one. A test must let the action
// finish or stop it before its Trace goes out of scope, because removing a node also stops its
// actions and TearDown removes those still in the tree.
class TracedAction : public ActionInterval {
public:
  static TracedAction* create(float duration, Trace* trace) {
    return autoreleased(new TracedAction(duration, trace));
  }
  TracedAction* clone() const override { return create(duration_, trace_); }
  void startWithTarget(Node* target) override {
    ActionInterval::startWithTarget(target);
    ++trace_->starts;
  }
  void update(float t) override { trace_->ts.push_back(t); }
  void stop() override {
    ++trace_->stops;
    ActionInterval::stop();
  }

private:
  TracedAction(float duration, Trace* trace) : ActionInterval(duration), trace_(trace) {}
  Trace* trace_;
};

// A shake in the manner of the game's own: every update flips a toggle and moves by +-offset,
// moving back by the last offset when it stops.
class Jitter : public ActionInterval {
public:
  static Jitter* create(float duration, float amount) { return autoreleased(new Jitter(duration, amount)); }
  Jitter* clone() const override { return create(duration_, amount_); }
  // Only the difference from the last offset is applied, so the position may be changed by others
  // in between. With an amount of 3 the updates move the node by +3, then -6, then +6.
  void update(float) override {
    const float offset = toggle_ ? amount_ : -amount_;
    toggle_ = !toggle_;
    getTarget()->setPosition(getTarget()->getPosition() + Vec2{offset - last_, 0});
    last_ = offset;
  }
  // The last offset is taken back while the action still has its target, and last_ is cleared so
  // that another run starts from no offset.
  void stop() override {
    getTarget()->setPosition(getTarget()->getPosition() - Vec2{last_, 0});
    last_ = 0;
    ActionInterval::stop();
  }

private:
  Jitter(float duration, float amount) : ActionInterval(duration), amount_(amount) {}
  float amount_;
  float last_ = 0;
  bool toggle_ = true;
};

TEST_F(ActionTest, CustomActionGetsOneUpdatePerStepAndOneStopAtTheEnd) {
  Trace trace;
  makeNode()->runAction(TracedAction::create(1, &trace));
  // Five steps cover t from 0 to 1; the sixth shows that a finished action gets neither another
  // update nor another stop.
  frames(6, 0.25f);
  EXPECT_EQ(trace.starts, 1);
  EXPECT_EQ(trace.ts, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(trace.stops, 1);
}

// With no length there is no fraction to compute, so the single update goes straight to t = 1
// without a t = 0 before it.
TEST_F(ActionTest, CustomActionOfLengthZeroGetsTOneAtItsFirstStep) {
  Trace trace;
  makeNode()->runAction(TracedAction::create(0, &trace));
  frames(2, 0.25f);
  EXPECT_EQ(trace.ts, (std::vector<float>{1}));
  EXPECT_EQ(trace.stops, 1);
}

TEST_F(ActionTest, CustomActionIsStoppedOnceWhenStoppedEarlyOrItsNodeIsRemoved) {
  Trace stopped, removed;
  Node* node = makeNode();
  Action* action = node->runAction(TracedAction::create(1, &stopped));
  // Two steps give the updates at 0 and 0.25; the frames after the stop must add nothing.
  frames(2, 0.25f);
  node->stopAction(action);
  frames(2, 0.25f);
  EXPECT_EQ(stopped.stops, 1);
  EXPECT_EQ(stopped.ts.size(), 2u);

  Node* doomed = makeNode();
  // The delay ends in the second frame and the traced child starts in that same step, so it is
  // running when the node is removed after the third.
  doomed->runAction(Sequence::create({DelayTime::create(0.25f), TracedAction::create(1, &removed)}));
  frames(3, 0.25f);
  doomed->removeFromParent();
  frame(0.25f);
  EXPECT_EQ(removed.starts, 1);
  EXPECT_EQ(removed.stops, 1);
}

// Every wrapper passes a stop on to the child it is running, and only to that one.
struct WrapperCase {
  const char* name;
  // Wrappers with a single child ignore `finished`, whose counts then stay 0 and still compare
  // equal.
  std::function<Action*(Trace* running, Trace* finished)> make;
};

// GoogleTest finds this overload by argument lookup and prints the name for a failing case instead
// of the raw bytes.
void PrintTo(const WrapperCase& c, std::ostream* os) { *os << c.name; }

// The lengths suit the three frames of the test, which reach 0.5 s: a 0.25 s child is over by
// then, a 1 s child is midway and a 0.3 s child is in a later round.
const WrapperCase kWrapperCases[] = {
    {"sequence",
     [](Trace* running, Trace* finished) {
       return Sequence::create({TracedAction::create(0.25f, finished), TracedAction::create(1, running)});
     }},
    {"spawn",
     [](Trace* running, Trace* finished) {
       return Spawn::create({TracedAction::create(0.25f, finished), TracedAction::create(1, running)});
     }},
    {"repeat", [](Trace* running, Trace*) { return Repeat::create(TracedAction::create(0.3f, running), 5); }},
    {"repeat forever",
     [](Trace* running, Trace*) { return RepeatForever::create(TracedAction::create(0.3f, running)); }},
    {"ease",
     [](Trace* running, Trace*) { return EaseExponentialOut::create(TracedAction::create(1, running)); }},
};

// ActionTest already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class WrapperStopTable : public ActionTest, public ::testing::WithParamInterface<WrapperCase> {};

TEST_P(WrapperStopTable, StoppingTheWrapperStopsEveryStartedChildOnce) {
  Trace running, finished;
  Node* node = makeNode();
  node->runAction(GetParam().make(&running, &finished));
  frames(3, 0.25f);
  node->stopAllActions();
  // These frames would reveal a stop that came late or twice. Stops are compared with starts, not
  // with 1, because the repeating wrappers start their child more than once.
  frames(2, 0.25f);
  EXPECT_GE(running.starts, 1);
  EXPECT_EQ(running.stops, running.starts);
  EXPECT_EQ(finished.stops, finished.starts);
}

INSTANTIATE_TEST_SUITE_P(Wrappers, WrapperStopTable, ::testing::ValuesIn(kWrapperCases));

TEST_F(ActionTest, CustomActionRestartsInsideRepeatForever) {
  Trace trace;
  Node* node = makeNode();
  node->runAction(RepeatForever::create(TracedAction::create(0.5f, &trace)));
  frames(5, 0.25f);
  EXPECT_EQ(trace.starts, 3);
  EXPECT_EQ(trace.stops, 2);
  // Five frames give seven updates, because the step that ends a round at t = 1 also starts the
  // next one at t = 0. This happens in the third and the fifth frame, so the third round is still
  // open when the node's actions are stopped.
  EXPECT_EQ(trace.ts, (std::vector<float>{0, 0.5f, 1, 0, 0.5f, 1, 0}));
  node->stopAllActions();
  EXPECT_EQ(trace.stops, 3);
}

TEST_F(ActionTest, ShakeCombinesWithAConcurrentMoveAndLeavesNoOffset) {
  Node* node = makeNode();
  node->runAction(MoveBy::create(1, Vec2{100, 0}));
  node->runAction(Jitter::create(0.5f, 3));
  frame(0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 3);
  frame(0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 25 - 3);
  // In the third frame the shake reaches 0.5 s, moves to +3 and takes that back as it stops. The
  // move goes on alone and reaches 100 in the fifth frame.
  frames(3, 0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100) << "the shake moved back by its last offset";
}

}  // namespace
}  // namespace engine::testing
