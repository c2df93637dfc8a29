// Position actions: the curves' own shapes, and stacking with whatever else moves the node.

#include <gtest/gtest.h>

#include "action_fixture.h"

namespace engine::testing {
namespace {

void expectAt(const Node* node, Vec2 expected, const char* when) {
  EXPECT_NEAR(node->getPositionX(), expected.x, 1e-3) << when;
  EXPECT_NEAR(node->getPositionY(), expected.y, 1e-3) << when;
}

// Where a lone action puts a node starting at (10, 20), at t = 0.25, 0.5 and 1 (dt 0.25 over 1 s).
struct PathCase {
  const char* name;
  std::function<FiniteTimeAction*()> make;
  Vec2 quarter, half, end;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

const PathCase kPathCases[] = {
    {"move by",
     [] {
       return MoveBy::create(1, Vec2{100, -40});
     },
     {35, 10},
     {60, 0},
     {110, -20}},
    {"move by reversed",
     [] {
       return MoveBy::create(1, Vec2{100, -40})->reverse();
     },
     {-15, 30},
     {-40, 40},
     {-90, 60}},
    {"move to",
     [] {
       return MoveTo::create(1, Vec2{110, 20});
     },
     {35, 20},
     {60, 20},
     {110, 20}},
    // Two hops: at t = 0.25 the first is at its top, at t = 0.5 it has landed.
    {"jump by",
     [] {
       return JumpBy::create(1, Vec2{100, 0}, 40, 2);
     },
     {35, 60},
     {60, 20},
     {110, 20}},
    {"jump to",
     [] {
       return JumpTo::create(1, Vec2{10, 120}, 40, 1);
     },
     {10, 75},
     {10, 110},
     {10, 120}},
    // B(0.5) = (P0 + 3 C1 + 3 C2 + E) / 8.
    {"bezier to",
     [] {
       return BezierTo::create(1, BezierConfig{{10, 120}, {110, 120}, {110, 20}});
     },
     {10 + 100 * 0.15625f, 20 + 100 * 0.5625f},
     {60, 95},
     {110, 20}},
    {"bezier by",
     [] {
       return BezierBy::create(1, BezierConfig{{0, 100}, {100, 100}, {100, 0}});
     },
     {10 + 100 * 0.15625f, 20 + 100 * 0.5625f},
     {60, 95},
     {110, 20}},
    // Catmull-Rom through (10, 20), (110, 20), (110, 120): each segment takes half the time. Mid
    // first segment, with the first point repeated: (10 + 50, 20 - 6.25), a dip before the turn.
    {"cardinal spline, tension 0",
     [] {
       return CardinalSplineTo::create(1, {{10, 20}, {110, 20}, {110, 120}}, 0);
     },
     {60, 13.75f},
     {110, 20},
     {110, 120}},
    // Tension 1: straight segments.
    {"cardinal spline, tension 1",
     [] {
       return CardinalSplineTo::create(1, {{10, 20}, {110, 20}, {110, 120}}, 1);
     },
     {60, 20},
     {110, 20},
     {110, 120}},
};

class PathTable : public ActionTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathTable, PassesThroughItsPoints) {
  const PathCase& c = GetParam();
  Node* node = makeNode(Vec2{10, 20});
  node->runAction(c.make());
  frame(0.25f);
  expectAt(node, Vec2{10, 20}, "at the first step");
  frame(0.25f);
  expectAt(node, c.quarter, "t = 0.25");
  frame(0.25f);
  expectAt(node, c.half, "t = 0.5");
  frames(2, 0.25f);
  expectAt(node, c.end, "t = 1");
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Moves, PathTable, ::testing::ValuesIn(kPathCases));

TEST_F(ActionTest, ConcurrentMovesAddUp) {
  Node* byBy = makeNode();
  byBy->runAction(MoveBy::create(1, Vec2{100, 0}));
  byBy->runAction(MoveBy::create(0.5f, Vec2{0, 50}));

  Node* toBy = makeNode();
  toBy->runAction(MoveTo::create(1, Vec2{100, 0}));
  toBy->runAction(MoveBy::create(1, Vec2{0, 50}));

  Node* jumpBy = makeNode();
  jumpBy->runAction(JumpBy::create(1, Vec2{}, 30, 1));
  jumpBy->runAction(MoveBy::create(1, Vec2{40, 0}));

  frames(3, 0.25f);
  expectAt(byBy, Vec2{50, 50}, "half way, the short move done");
  expectAt(jumpBy, Vec2{20, 30}, "top of the hop, half way across");
  frames(2, 0.25f);
  expectAt(byBy, Vec2{100, 50}, "end");
  expectAt(toBy, Vec2{100, 50}, "end");
  expectAt(jumpBy, Vec2{40, 0}, "end");
}

TEST_F(ActionTest, MovesKeepAPushMadeBetweenSteps) {
  Node* node = makeNode();
  node->runAction(MoveTo::create(1, Vec2{100, 0}));
  frames(2, 0.25f);
  node->setPosition(node->getPosition() + Vec2{0, 30});  // a physics push or a shake
  frames(3, 0.25f);
  expectAt(node, Vec2{100, 30}, "the push survives the move");
}

}  // namespace
}  // namespace engine::testing
