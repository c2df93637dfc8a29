// Rotation and scale actions: the shorter way of RotateTo, both skews, scales from the current value.

#include <gtest/gtest.h>

#include "action_fixture.h"

namespace engine::testing {
namespace {

// RotateTo over 1 s from `from` to `to`: the rotation half way and at the end. The half-way value
// shows the direction taken.
struct RotateToCase {
  float from, to;
  float half, end;
};

void PrintTo(const RotateToCase& c, std::ostream* os) { *os << c.from << " -> " << c.to; }

const RotateToCase kRotateToCases[] = {
    {350, 10, 360, 370},  // through 0 clockwise, not 340 degrees back
    {10, 350, 0, -10},    // through 0 anticlockwise
    {0, 270, -45, -90},     {90, 0, 45, 0},         {810, 0, 45, 0},  // the start is reduced to 90 first
    {-350, 10, -350, -350},                                           // already there: -350 is 10
    {-90, 180, -135, -180}, {0, 180, 90, 180},                        // exactly half a turn goes clockwise
    {180, 0, 90, 0},        {30, 30 + 720, 30, 30},  // a target beyond a full turn is the same direction
};

class RotateToTable : public ActionTest, public ::testing::WithParamInterface<RotateToCase> {};

TEST_P(RotateToTable, TakesTheShorterWay) {
  const RotateToCase& c = GetParam();
  Node* node = makeNode();
  node->setRotation(c.from);
  node->runAction(RotateTo::create(1, c.to));
  frames(3, 0.25f);
  EXPECT_NEAR(node->getRotationSkewX(), c.half, 1e-3);
  EXPECT_NEAR(node->getRotationSkewY(), c.half, 1e-3);
  frames(2, 0.25f);
  EXPECT_NEAR(node->getRotationSkewX(), c.end, 1e-3);
  EXPECT_NEAR(node->getRotationSkewY(), c.end, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Rotation, RotateToTable, ::testing::ValuesIn(kRotateToCases));

TEST_F(ActionTest, RotateToTurnsEachSkewItsOwnShorterWay) {
  Node* node = makeNode();
  node->setRotationSkewX(350);
  node->setRotationSkewY(20);
  node->runAction(RotateTo::create(0.5f, 10, 340));
  frames(3, 0.25f);
  EXPECT_FLOAT_EQ(node->getRotationSkewX(), 370);
  EXPECT_FLOAT_EQ(node->getRotationSkewY(), -20);
}

TEST_F(ActionTest, RotateByAddsToTheCurrentRotationAndRepeatsWithoutDrift) {
  Node* node = makeNode();
  node->setRotation(30);
  node->runAction(RotateBy::create(0.5f, -10));
  frames(3, 0.25f);
  EXPECT_FLOAT_EQ(node->getRotation(), 20);

  Node* spinner = makeNode();
  spinner->runAction(RepeatForever::create(RotateBy::create(1, 360)));
  frames(1 + 4 * 3, 0.25f);  // three full turns
  EXPECT_FLOAT_EQ(spinner->getRotation(), 3 * 360);
}

TEST_F(ActionTest, ScalesGoFromTheCurrentScales) {
  Node* to = makeNode();
  to->setScale(1, 2);
  to->runAction(ScaleTo::create(1, 3, -1));
  Node* uniform = makeNode();
  uniform->runAction(ScaleTo::create(1, 0));
  Node* by = makeNode();
  by->setScale(2, -1);
  by->runAction(ScaleBy::create(1, 1.5f));

  frames(3, 0.25f);
  EXPECT_FLOAT_EQ(to->getScaleX(), 2);
  EXPECT_FLOAT_EQ(to->getScaleY(), 0.5f);
  EXPECT_FLOAT_EQ(uniform->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(uniform->getScaleY(), 0.5f);
  frames(2, 0.25f);
  EXPECT_FLOAT_EQ(to->getScaleX(), 3);
  EXPECT_FLOAT_EQ(to->getScaleY(), -1);
  EXPECT_FLOAT_EQ(uniform->getScaleX(), 0);
  EXPECT_FLOAT_EQ(by->getScaleX(), 3);
  EXPECT_FLOAT_EQ(by->getScaleY(), -1.5f);
}

}  // namespace
}  // namespace engine::testing
