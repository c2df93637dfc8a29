// Fades and tints start from the node's current value.

#include <gtest/gtest.h>

#include "action_fixture.h"

namespace engine::testing {
namespace {

struct FadeCase {
  const char* name;
  std::uint8_t start;
  std::function<FiniteTimeAction*()> make;
  // Opacities expected at t = 0.5 and t = 1. A midpoint that ends in a half is rounded up: 102 to
  // 255 passes 178.5 and reads 179, 255 to 204 passes 229.5 and reads 230.
  std::uint8_t half, end;
};

void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

const FadeCase kFadeCases[] = {
    {"fade in from 102", 102, [] { return FadeIn::create(1); }, 179, 255},
    {"fade out from 200", 200, [] { return FadeOut::create(1); }, 100, 0},
    {"fade to 76 from 12", 12, [] { return FadeTo::create(1, 76); }, 44, 76},
    {"fade to 204 from 255", 255, [] { return FadeTo::create(1, 204); }, 230, 204},
};

class FadeTable : public ActionTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTable, GoesFromTheCurrentOpacity) {
  const FadeCase& c = GetParam();
  Node* node = makeNode();
  node->setOpacity(c.start);
  // The table holds factories, so the action is made here in the test body and not during static
  // initialisation.
  node->runAction(c.make());
  frame(0.5f);
  EXPECT_EQ(node->getOpacity(), c.start) << "t = 0 at the first step";
  frame(0.5f);
  EXPECT_EQ(node->getOpacity(), c.half);
  frame(0.5f);
  EXPECT_EQ(node->getOpacity(), c.end);
}

INSTANTIATE_TEST_SUITE_P(Fades, FadeTable, ::testing::ValuesIn(kFadeCases));

TEST_F(ActionTest, TintGoesFromTheCurrentColour) {
  Node* node = makeNode();
  node->setColor(Color3B{255, 0, 100});
  node->runAction(
      Sequence::create({TintTo::create(0.3f, Color3B{255, 255, 255}), TintTo::create(0.3f, colors::red)}));
  // Spends the first step, which counts as t = 0, so the next 0.15 s is exactly half of the first
  // tint: green 127.5 reads 128, blue 177.5 reads 178.
  frame(0);
  frame(0.15f);
  EXPECT_EQ(node->getColor(), (Color3B{255, 128, 178}));
  frame(0.15f);
  EXPECT_EQ(node->getColor(), colors::white);
  frame(0.3f);
  EXPECT_EQ(node->getColor(), colors::red);
}

}  // namespace
}  // namespace engine::testing
