/*
 * Runs the shake action on nodes frame by frame and checks where they stand. A shake adds a random
 * offset on one update and takes it back on the next, and stopping it also takes back an offset
 * still in place. The tests rely on that rhythm: they count updates to know whether a frame shows
 * a jitter or the plain position. They cover the shake alone, beside a move, inside repeats and
 * sequences, cloned and restarted.
 */
#include "framework/ui/qvortalis_shake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "custom_action_fixture.h"
#include "engine/platform/random.h"
#include "framework/ui/qvortalis_math.h"

namespace gt_testing {
namespace {

using engine::Vec2;
using Qvortalis::QvortalisMath;

class QvortalisShakeTest : public CustomActionTest {
protected:
  // Runs `shake` on `node` and returns the node's position after each of `count` frames.
  std::vector<Vec2> trace(engine::Node* node, engine::Action* shake, int count) {
    // Positions are read after the whole frame, so the last entry of a finished shake already
    // includes what its stop did.
    node->runAction(shake);
    std::vector<Vec2> out;
    for (int i = 0; i < count; ++i) {
      frame();
      out.push_back(node->getPosition());
    }
    return out;
  }
};

TEST_F(QvortalisShakeTest, JumpsOffOnEveryOtherFrameAndBackOnTheNext) {
  const Vec2 home{100, 200};
  engine::Node* node = makeNode(home);
  // 1 s of 1/16 s frames: the first step counts as 0 s, so 17 updates, the last one turning on.
  std::vector<Vec2> seen = trace(node, QvortalisShake::create(1.0f, 10, 4), 17);
  // The last entry is left out: index 16 is even and would be expected off home, but the stop has
  // already moved the node back.
  for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
    SCOPED_TRACE(i);
    if (i % 2 == 0) {
      EXPECT_NE(seen[i], home);
      EXPECT_LE(std::abs(seen[i].x - home.x), 10);
      EXPECT_LE(std::abs(seen[i].y - home.y), 4);
      if (i >= 2) {
        EXPECT_NE(seen[i], seen[i - 2]) << "each jitter is a fresh draw";
      }
    } else {
      EXPECT_EQ(seen[i], home);
    }
  }
  // Done after its update(1), which was a jitter: the stop in the same frame brought it home.
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(seen.back(), home);
}

TEST_F(QvortalisShakeTest, ZeroStrengthOnAnAxisNeverMovesAlongIt) {
  struct Case {
    float strengthX, strengthY;
  };
  // 0.5 s takes 9 updates, so the 10 traced frames run past the end of the shake and the final
  // position must be home.
  for (Case c : {Case{0, 0}, Case{6, 0}, Case{0, 6}}) {
    SCOPED_TRACE(testing::Message() << c.strengthX << ", " << c.strengthY);
    const Vec2 home{-40, 75};
    engine::Node* node = makeNode(home);
    std::vector<Vec2> seen = trace(node, QvortalisShake::create(0.5f, c.strengthX, c.strengthY), 10);
    bool movedX = false, movedY = false;
    for (Vec2 p : seen) {
      movedX |= p.x != home.x;
      movedY |= p.y != home.y;
    }
    // Checks both directions: an axis with strength 0 stays put, and one with a strength must
    // really have moved at least once.
    EXPECT_EQ(movedX, c.strengthX != 0);
    EXPECT_EQ(movedY, c.strengthY != 0);
    EXPECT_EQ(node->getPosition(), home);
  }
  // The one-strength form with 0 as well.
  engine::Node* still = makeNode({3, 4});
  for (Vec2 p : trace(still, QvortalisShake::create(0.5f, 0), 10)) EXPECT_EQ(p, Vec2(3, 4));
}

TEST_F(QvortalisShakeTest, StoppedRightAfterAJitterPutsTheNodeBackExactly) {
  // Adding an offset to a value such as -37.3 and subtracting it again can leave a rounding error,
  // so these homes show whether the node returns to the very same position.
  for (Vec2 home : {Vec2{0, 0}, Vec2{100, 200}, Vec2{-37.3f, 512.7f}, Vec2{1e4f, -333.33f}}) {
    SCOPED_TRACE(testing::Message() << home.x << ", " << home.y);
    engine::Node* node = makeNode(home);
    auto* shake = QvortalisShake::create(2.0f, 9.7f);
    node->runAction(shake);
    frames(3);  // on, off, on
    // Without this the stop could pass with nothing to undo.
    ASSERT_NE(node->getPosition(), home);
    node->stopAction(shake);
    EXPECT_EQ(node->getPosition(), home);
    frames(2);
    EXPECT_EQ(node->getPosition(), home);
  }
}

TEST_F(QvortalisShakeTest, ConcurrentMovesAreKept) {
  // The shake may remove only its own offset. If it wrote back a saved position instead, the
  // progress of the move would be lost. On frame 5, for example, both nodes must stand at 100 + 64
  // * 5 / 16 = 120 and 100 - 32 * 5 / 16 = 90.
  const Vec2 home{100, 100}, delta{64, -32};
  engine::Node* alongside = makeNode(home);
  alongside->runAction(engine::MoveBy::create(1.0f, delta));
  alongside->runAction(QvortalisShake::create(1.0f, 8));
  engine::Node* spawned = makeNode(home);
  spawned->runAction(engine::Spawn::create({QvortalisShake::create(1.0f, 8), engine::MoveBy::create(1.0f, delta)}));
  for (int i = 0; i <= 16; ++i) {
    frame();
    if (i % 2 == 1) {  // a frame on which the shake stands back: the move alone shows
      const Vec2 expected = home + delta * (static_cast<float>(i) / 16);
      for (engine::Node* node : {alongside, spawned}) {
        EXPECT_NEAR(node->getPositionX(), expected.x, 1e-3f) << i;
        EXPECT_NEAR(node->getPositionY(), expected.y, 1e-3f) << i;
      }
    }
  }
  // Frame 16 was a jitter that the stop took back, leaving exactly the end of the move at (164,
  // 68).
  for (engine::Node* node : {alongside, spawned}) {
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionX(), home.x + delta.x, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), home.y + delta.y, 1e-3f);
  }
}

TEST_F(QvortalisShakeTest, JittersComeFromTheSeededSourceXFirst) {
  engine::Node* node = makeNode({500, 500});
  engine::setRandomSeed(99);
  std::vector<Vec2> first = trace(node, QvortalisShake::create(0.5f, 3, 50), 9);
  // Seeding again replays the numbers the shake drew on its first update, which works only if
  // nothing else draws in between. The unequal strengths 3 and 50 make a swap of the axes visible.
  engine::setRandomSeed(99);
  const float dx = QvortalisMath::rangeRandf(-3, 3);
  const float dy = QvortalisMath::rangeRandf(-50, 50);
  EXPECT_FLOAT_EQ(first[0].x, 500 + dx);
  EXPECT_FLOAT_EQ(first[0].y, 500 + dy);

  engine::setRandomSeed(99);
  // The first shake has ended after its 9 updates and left the node at (500, 500), so the second
  // run starts from the same place and its positions can be compared directly.
  EXPECT_EQ(trace(node, QvortalisShake::create(0.5f, 3, 50), 9), first) << "a seeded run shakes alike";
}

TEST_F(QvortalisShakeTest, RepeatsWithoutDrifting) {
  const Vec2 home{250, 120};
  // Three updates a lap (0, 1/2, 1: on, off, on), so every lap ends on a jitter.
  engine::Node* repeated = makeNode(home);
  // A lap that took the jittered position for its home would let the node wander a little further
  // with each repeat.
  repeated->runAction(engine::Repeat::create(QvortalisShake::create(2 * kFrame, 12), 4));
  engine::Node* forever = makeNode(home);
  auto* endless = engine::RepeatForever::create(QvortalisShake::create(2 * kFrame, 12));
  forever->runAction(endless);
  frames(30);
  EXPECT_EQ(repeated->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(repeated->getPosition(), home);
  // The stop goes to the wrapper, and must reach the shake inside it for a standing offset to be
  // removed.
  forever->stopAction(endless);
  EXPECT_EQ(forever->getPosition(), home);
}

TEST_F(QvortalisShakeTest, SequenceGoesOnWithTheNodeAtHome) {
  const Vec2 home{10, 20};
  engine::Node* node = makeNode(home);
  std::vector<Vec2> seenByNext;
  // The callbacks hold node and seenByNext by reference, so both have to outlive the frames below.
  auto note = [&] { return engine::CallFunc::create([&] { seenByNext.push_back(node->getPosition()); }); };
  // Lengths of 2 and 4 frames give 3 and 5 updates, both odd, so each shake ends on a jitter. The
  // callback after it must run only once that offset is gone.
  node->runAction(engine::Sequence::create(
      {QvortalisShake::create(2 * kFrame, 5), note(), QvortalisShake::create(4 * kFrame, 5), note()}));
  frames(12);
  EXPECT_THAT(seenByNext, testing::ElementsAre(home, home));
}

TEST_F(QvortalisShakeTest, CloneIsAFreshIndependentShake) {
  const Vec2 home{60, 60};
  auto* original = QvortalisShake::create(0.5f, 0, 7);
  engine::Node* first = makeNode(home);
  first->runAction(original);
  frame();
  // Taken while the original holds its node off home. That offset must not pass to the copy, or
  // the copy would subtract a shift its own node never received.
  QvortalisShake* copy = original->clone();
  EXPECT_FALSE(copy->isRunning());
  EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
  engine::Node* second = makeNode(home);
  second->runAction(copy);
  // The copy starts from scratch although the original stands off: it jitters on its first frame.
  frame();
  EXPECT_EQ(first->getPosition(), home);
  // The unmoved x and the bounded y show that both strengths, 0 and 7, were carried over.
  EXPECT_EQ(second->getPositionX(), home.x);
  EXPECT_NE(second->getPositionY(), home.y);
  EXPECT_LE(std::abs(second->getPositionY() - home.y), 7);
  first->stopAction(original);
  EXPECT_NE(second->getPosition(), home) << "stopping the original leaves the copy alone";
  frames(10);
  EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(second->getPosition(), home);
}

TEST_F(QvortalisShakeTest, RunAgainAfterAStopItStartsAsNew) {
  const Vec2 home{80, -80};
  engine::Node* node = makeNode(home);
  auto* shake = QvortalisShake::create(1.0f, 6);
  // Holds a reference across the stop, so the shake is still alive when it is run a second time.
  engine::RefPtr<QvortalisShake> keep(shake);
  node->runAction(shake);
  frame();
  // Stopped after a single update, with the offset in place. Had the on/off state survived the
  // stop, the next run would open with an "off" frame and the first check below would fail.
  node->stopAction(shake);
  node->runAction(shake);
  frame();
  EXPECT_NE(node->getPosition(), home) << "the first frame of the new run jitters";
  frame();
  EXPECT_EQ(node->getPosition(), home);
  node->stopAction(shake);
}

}  // namespace
}  // namespace gt_testing
