/*
 * Checks the scale factors that make a speech bubble large enough for its text. Each axis is
 * worked out on its own and stays at 1 when the text fits.
 */
#include "game/play/tmorl_player_bubble.h"

#include <gtest/gtest.h>

namespace {

struct StretchCase {
  engine::Size text;
  float x, y;
};

class PlayerBubbleStretch : public ::testing::TestWithParam<StretchCase> {};

// A 200 x 100 bubble: its text box is 140 x 50.
TEST_P(PlayerBubbleStretch, TheBubbleGrowsOnlyWhereTheTextOverflowsItsBox) {
  // With a box of 140 x 50, a text 210 wide gives 210 / 140 = 1.5 across, and one 75 high gives 75
  // / 50 = 1.5 upwards.
  const engine::Vec2 stretch = TMorlPlayerBubble::stretchFor({200, 100}, GetParam().text);
  EXPECT_FLOAT_EQ(stretch.x, GetParam().x);
  EXPECT_FLOAT_EQ(stretch.y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Texts, PlayerBubbleStretch,
                         ::testing::Values(StretchCase{{100, 40}, 1, 1}, StretchCase{{140, 50}, 1, 1},
                                           StretchCase{{210, 40}, 1.5f, 1}, StretchCase{{100, 75}, 1, 1.5f},
                                           StretchCase{{280, 100}, 2, 2}));

TEST(PlayerBubble, AnEmptyBubbleNeverDividesByZero) {
  const engine::Vec2 stretch = TMorlPlayerBubble::stretchFor({0, 0}, {50, 20});
  EXPECT_FLOAT_EQ(stretch.x, 1);
  EXPECT_FLOAT_EQ(stretch.y, 1);
}

}  // namespace
