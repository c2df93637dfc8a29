/*
 * Runs the shiver action frame by frame and compares the node's rotation with exact expected
 * lists. The shiver turns the node to its start rotation minus the amplitude, then plus it, and so
 * on; the start rotation is the one found when the action begins to run, and is put back when it
 * stops. The expected values come from the fixture's helper or are written out, and cover
 * sequences, spawns, repeats and clones.
 */
#include "framework/ui/qvortalis_shiver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "custom_action_fixture.h"

namespace gt_testing {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class QvortalisShiverTest : public CustomActionTest {
protected:
  // The node's rotation after each of `count` frames.
  std::vector<float> rotations(engine::Node* node, int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
      frame();
      out.push_back(node->getRotation());
    }
    return out;
  }
  // start - a, start + a, start - a, ... for `count` frames.
  static std::vector<float> rocking(float start, float amplitude, int count) {
    std::vector<float> out;
    // Even frames take the minus side; a negative amplitude simply swaps the two, so 0 by -4
    // begins at 4.
    for (int i = 0; i < count; ++i) out.push_back(i % 2 == 0 ? start - amplitude : start + amplitude);
    return out;
  }
};

TEST_F(QvortalisShiverTest, RocksEveryFrameAndEndsAtTheStartRotation) {
  struct Case {
    float start;
    int amplitude;
  };
  for (Case c : {Case{0, 5}, Case{30, 5}, Case{-12.5f, 3}, Case{0, -4}}) {
    SCOPED_TRACE(testing::Message() << c.start << " by " << c.amplitude);
    engine::Node* node = makeNode();
    node->setRotation(c.start);
    node->runAction(QvortalisShiver::create(0.5f, c.amplitude));
    // 0.5 s of 1/16 s frames: updates at 0, 1/16, ... 8/16, the last followed by the stop.
    std::vector<float> seen = rotations(node, 9);
    // The ninth update would show the minus side, but the stop in the same frame has already
    // turned the node back, so it is checked separately.
    EXPECT_THAT(std::vector<float>(seen.begin(), seen.end() - 1),
                ElementsAreArray(rocking(c.start, static_cast<float>(c.amplitude), 8)));
    EXPECT_EQ(seen.back(), c.start);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getRotationSkewY(), c.start) << "both skews are restored";
  }
}

TEST_F(QvortalisShiverTest, StoppedEarlyTurnsBack) {
  engine::Node* node = makeNode();
  node->setRotation(20);
  auto* shiver = QvortalisShiver::create(5.0f, 5);
  node->runAction(shiver);
  // Three updates leave the node on the minus side, so the stop has a turn of 5 degrees to undo.
  EXPECT_THAT(rotations(node, 3), ElementsAre(15, 25, 15));
  node->stopAction(shiver);
  EXPECT_EQ(node->getRotation(), 20);
}

TEST_F(QvortalisShiverTest, RocksAroundTheRotationAtItsStartInASequence) {
  engine::Node* node = makeNode();
  // The node still has rotation 0 when the shiver is created, and 200 when the sequence starts.
  // The base must be neither of them but the 90 left by the turn.
  auto* shiver = QvortalisShiver::create(4 * kFrame, 5);
  node->setRotation(200);  // before the run: not what the shiver keeps
  node->runAction(engine::Sequence::create({engine::RotateBy::create(2 * kFrame, -110), shiver}));
  // The turn reaches 90 on its third update; the shiver takes over in the same frame.
  EXPECT_THAT(rotations(node, 7), ElementsAre(200, 145, 85, 95, 85, 95, 90));
}

TEST_F(QvortalisShiverTest, ShiversWhileScalingInASpawn) {
  engine::Node* node = makeNode();
  node->runAction(engine::Spawn::create({QvortalisShiver::create(0.5f, 5), engine::ScaleTo::create(0.5f, 1.2f)}));
  std::vector<float> seen = rotations(node, 9);
  // Both actions run on one node, so the rocking must be the same as without the scaling, and the
  // scale must still arrive at 1.2.
  EXPECT_THAT(std::vector<float>(seen.begin(), seen.end() - 1), ElementsAreArray(rocking(0, 5, 8)));
  EXPECT_EQ(seen.back(), 0);
  EXPECT_FLOAT_EQ(node->getScaleX(), 1.2f);
}

TEST_F(QvortalisShiverTest, RepeatedForeverItNeverLeavesItsTwoSides) {
  engine::Node* node = makeNode();
  node->setRotation(45);
  auto* endless = engine::RepeatForever::create(QvortalisShiver::create(3 * kFrame, 5));
  node->runAction(endless);
  // Even the start rotation 45 is not accepted, so no frame may show a pause between laps. A new
  // lap must not take a rocked rotation for its base either, or values such as 35 or 55 would
  // appear.
  for (float r : rotations(node, 25)) EXPECT_TRUE(r == 40 || r == 50) << r;
  node->stopAction(endless);
  EXPECT_EQ(node->getRotation(), 45);
}

TEST_F(QvortalisShiverTest, CloneIsAnIndependentShiver) {
  auto* original = QvortalisShiver::create(0.5f, 5);
  QvortalisShiver* copy = original->clone();
  EXPECT_FALSE(copy->isRunning());
  EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
  engine::Node* first = makeNode();
  engine::Node* second = makeNode();
  second->setRotation(10);
  first->runAction(original);
  second->runAction(copy);
  frame();
  // The nodes start at 0 and 10, so -5 and 5 show that each shiver keeps the start rotation of its
  // own node.
  EXPECT_EQ(first->getRotation(), -5);
  EXPECT_EQ(second->getRotation(), 5);
  first->stopAction(original);
  EXPECT_EQ(first->getRotation(), 0);
  // The copy carries on with its second and third updates, plus side first, rather than starting
  // over.
  EXPECT_THAT(rotations(second, 2), ElementsAre(15, 5)) << "the copy goes on by itself";
}

}  // namespace
}  // namespace gt_testing
