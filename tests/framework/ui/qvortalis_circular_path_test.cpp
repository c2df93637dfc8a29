#include "framework/ui/qvortalis_circular_path.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "custom_action_fixture.h"

namespace gt_testing {
namespace {

using engine::Vec2;

constexpr float kNear = 2e-3f;  // points

// Counter-clockwise angle of `p` around `centre`, degrees in (-180, 180].
double bearing(Vec2 centre, Vec2 p) { return std::atan2(p.y - centre.y, p.x - centre.x) * 180 / std::numbers::pi; }

// Whether `actual` lies within kNear of `expected` on both axes.
testing::AssertionResult near(Vec2 actual, Vec2 expected) {
  if (std::abs(actual.x - expected.x) <= kNear && std::abs(actual.y - expected.y) <= kNear) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << "), expected (" << expected.x
                                     << ", " << expected.y << ")";
}

using QvortalisCircularPathTest = CustomActionTest;

TEST_F(QvortalisCircularPathTest, OneFullLapFromTheStartAngleWhateverTheStartingBearing) {
  const Vec2 centre{240, 160};
  const float r = 100;
  struct Case {
    float bearing;  // where the node stands before the path runs
    int startAngle, sweepAngle;
  };
  for (Case c : {Case{0, 30, 360}, Case{90, 30, 360}, Case{200, 30, -360}, Case{315, -45, 360}, Case{30, 30, 360}}) {
    SCOPED_TRACE(testing::Message() << "from " << c.bearing << ", start " << c.startAngle << ", sweep "
                                    << c.sweepAngle);
    engine::Node* node = makeNode(pointAt(centre, r, c.bearing));
    node->runAction(QvortalisCircularPath::create(1.0f, centre, c.startAngle, c.sweepAngle, false, 0));
    double turned = 0;
    Vec2 previous = node->getPosition();
    for (int i = 0; i <= 16; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "not done before 1 s";
      frame();
      const float t = static_cast<float>(i) / 16;
      const float angle = static_cast<float>(c.startAngle) + t * static_cast<float>(c.sweepAngle);
      EXPECT_TRUE(near(node->getPosition(), pointAt(centre, r, angle)));
      EXPECT_NEAR(node->getPosition().distance(centre), r, kNear);
      // Summed frame by frame (each step is well under half a turn), from the first frame on.
      if (i > 0) turned += std::remainder(bearing(centre, node->getPosition()) - bearing(centre, previous), 360.0);
      previous = node->getPosition();
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "done after 1 s";
    EXPECT_NEAR(turned, c.sweepAngle, 1e-2);
    EXPECT_EQ(node->getRotation(), 0) << "not turned without orient-to-path";
  }
}

TEST_F(QvortalisCircularPathTest, KeepsTheRadiusTheNodeHasEachFrame) {
  const Vec2 centre{0, 0};
  engine::Node* node = makeNode({50, 0});
  node->runAction(QvortalisCircularPath::create(1.0f, centre, 0, 180, false, 0));
  frames(4);  // t = 3/16
  EXPECT_TRUE(near(node->getPosition(), pointAt(centre, 50, 33.75f)));
  node->setPosition(pointAt(centre, 80, 10));  // pushed outwards and back along the circle
  frame();
  EXPECT_TRUE(near(node->getPosition(), pointAt(centre, 80, 45)));
  frames(12);
  EXPECT_TRUE(near(node->getPosition(), pointAt(centre, 80, 180)));
  // A node on the centre has radius 0 and stays there.
  engine::Node* onCentre = makeNode(centre);
  onCentre->runAction(QvortalisCircularPath::create(1.0f, centre, 0, 360, false, 0));
  frames(5);
  EXPECT_TRUE(near(onCentre->getPosition(), centre));
}

TEST_F(QvortalisCircularPathTest, OrientToPathTurnsTheNodeFromThePointItLeft) {
  // A quarter turn in four frames on the circle of radius 100 around the origin. The bearing from
  // the new point back to the previous one runs along the chord: for a counter-clockwise step of
  // 22.5 degrees that ends at angle a it is a - 90 - 11.25, clockwise a + 90 + 11.25; truncated to
  // whole degrees 0..359 and subtracted from the offset. The first frame moves nothing (the node
  // already stands at the start angle), so its bearing is 0.
  struct Case {
    int sweep, offset;
    std::vector<float> rotations;
  };
  const Case cases[] = {
      {90, -90, {-90, -90 - 281, -90 - 303, -90 - 326, -90 - 348}},
      {-90, -90, {-90, -90 - 78, -90 - 56, -90 - 33, -90 - 11}},
      {90, 0, {0, -281, -303, -326, -348}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sweep " << c.sweep << ", offset " << c.offset);
    engine::Node* node = makeNode({100, 0});
    node->runAction(QvortalisCircularPath::create(4 * kFrame, {0, 0}, 0, c.sweep, true, c.offset));
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
      frame();
      seen.push_back(node->getRotation());
    }
    EXPECT_THAT(seen, testing::ElementsAreArray(c.rotations));
  }
  // Off, the rotation is the node's own.
  engine::Node* plain = makeNode({100, 0});
  plain->setRotation(17);
  plain->runAction(QvortalisCircularPath::create(4 * kFrame, {0, 0}, 0, 90, false, -90));
  frames(5);
  EXPECT_EQ(plain->getRotation(), 17);
}

TEST_F(QvortalisCircularPathTest, StoppingLeavesTheNodeWhereItIs) {
  engine::Node* node = makeNode({0, 100});
  auto* path = QvortalisCircularPath::create(1.0f, {0, 0}, 90, 90, true, 0);
  node->runAction(path);
  frames(9);  // t = 1/2
  const Vec2 there = node->getPosition();
  const float turned = node->getRotation();
  EXPECT_TRUE(near(node->getPosition(), pointAt({0, 0}, 100, 135)));
  node->stopAction(path);
  frames(3);
  EXPECT_EQ(node->getPosition(), there);
  EXPECT_EQ(node->getRotation(), turned);
}

TEST_F(QvortalisCircularPathTest, ZeroDurationJumpsToTheEndOfTheArc) {
  engine::Node* node = makeNode({0, 60});
  node->runAction(QvortalisCircularPath::create(0, {0, 0}, 90, -90, false, 0));
  frame();
  EXPECT_TRUE(near(node->getPosition(), pointAt({0, 0}, 60, 0)));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(QvortalisCircularPathTest, RepeatedForeverEachLapStartsAgainAtTheStartAngle) {
  const Vec2 centre{10, 10};
  engine::Node* node = makeNode(pointAt(centre, 40, 300));
  // Half a turn in four frames: the lap that ends in a frame hands over to the next in the same
  // frame, which puts the node back at the start angle.
  node->runAction(engine::RepeatForever::create(QvortalisCircularPath::create(4 * kFrame, centre, 60, 180, false, 0)));
  const float lapAngles[] = {60, 105, 150, 195};
  for (int i = 0; i < 13; ++i) {
    frame();
    EXPECT_TRUE(near(node->getPosition(), pointAt(centre, 40, lapAngles[i % 4]))) << i;
  }
}

TEST_F(QvortalisCircularPathTest, RunsInSequenceAndSpawn) {
  const Vec2 centre{0, 0};
  engine::Node* node = makeNode({0, 0});
  std::vector<Vec2> whenDone;
  node->runAction(engine::Sequence::create(
      {engine::MoveBy::create(2 * kFrame, {50, 0}),
       engine::Spawn::create({QvortalisCircularPath::create(4 * kFrame, centre, 0, 90, false, 0),
                              engine::ScaleTo::create(4 * kFrame, 2)}),
       engine::CallFunc::create([&] { whenDone.push_back(node->getPosition()); })}));
  frames(2);  // the move has covered half its way: the path has not started
  EXPECT_TRUE(near(node->getPosition(), Vec2(25, 0)));
  frame();  // the move ends and the path starts in the same frame, at the start angle
  EXPECT_TRUE(near(node->getPosition(), pointAt(centre, 50, 0)));
  frames(2);  // half the arc, half the scale
  EXPECT_TRUE(near(node->getPosition(), pointAt(centre, 50, 45)));
  EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
  frames(2);
  ASSERT_EQ(whenDone.size(), 1u);
  EXPECT_NEAR(whenDone[0].x, 0, kNear);
  EXPECT_NEAR(whenDone[0].y, 50, kNear);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(QvortalisCircularPathTest, CloneIsAnIndependentPathWithTheSameParameters) {
  const Vec2 centre{100, 100};
  auto* original = QvortalisCircularPath::create(0.5f, centre, 180, -270, true, 45);
  engine::Node* first = makeNode(pointAt(centre, 30, 0));
  first->runAction(original);
  frames(3);
  QvortalisCircularPath* copy = original->clone();
  EXPECT_FALSE(copy->isRunning());
  EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
  engine::Node* second = makeNode(pointAt(centre, 70, 90));
  second->runAction(copy);
  frame();  // the copy's first frame: at its start angle, on its own node's radius
  EXPECT_TRUE(near(second->getPosition(), pointAt(centre, 70, 180)));
  EXPECT_TRUE(near(first->getPosition(), pointAt(centre, 30, 180 - 270 * 3.0f / 8)));
  first->stopAction(original);
  frames(8);
  EXPECT_TRUE(near(second->getPosition(), pointAt(centre, 70, 180 - 270)));
  EXPECT_TRUE(near(first->getPosition(), pointAt(centre, 30, 180 - 270 * 3.0f / 8)));
  EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace gt_testing
