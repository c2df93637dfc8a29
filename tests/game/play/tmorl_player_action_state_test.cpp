/*
 * Checks which action follows the current one, whether the current one has to play to its end, and
 * how a gun switch is presented. The table covers single actions set directly, and the last test
 * walks through a switch from start to clear.
 */
#include "game/play/tmorl_player_action_state.h"

#include <gtest/gtest.h>

namespace {

// In these rows the two actions that play to their end are the ones that lead to a different
// action; the looping ones name themselves as next.
struct NextCase {
  enumPlayerAction action;
  enumPlayerAction next;
  bool playsToItsEnd;
};

class PlayerActionNext : public ::testing::TestWithParam<NextCase> {};

TEST_P(PlayerActionNext, AShotTurnsIntoIdlingAHurtIntoNothingAndTheRestLoop) {
  TMorlPlayerActionState state;
  state.setAction(GetParam().action);
  EXPECT_EQ(state.next(), GetParam().next);
  EXPECT_EQ(state.playsToItsEnd(), GetParam().playsToItsEnd);
}

INSTANTIATE_TEST_SUITE_P(Actions, PlayerActionNext,
                         ::testing::Values(NextCase{PLAYER_SHOOT, PLAYER_IDLE, true},
                                           NextCase{PLAYER_HURT, PLAYER_NONE, true},
                                           NextCase{PLAYER_WALK, PLAYER_WALK, false},
                                           NextCase{PLAYER_IDLE, PLAYER_IDLE, false},
                                           NextCase{PLAYER_NONE, PLAYER_NONE, false}));

TEST(PlayerActionState, AGunSwitchShowsAsAShotUntilTheNewGunIsInHand) {
  TMorlPlayerActionState state;
  state.setAction(PLAYER_WALK);
  state.startGunSwitch();
  EXPECT_TRUE(state.isGunSwitching());
  EXPECT_EQ(state.getAction(), PLAYER_SHOOT);
  EXPECT_TRUE(state.playsToItsEnd());
  // Clearing drops the switching flag together with the action, so the walk that was interrupted
  // does not come back.
  state.clear();
  EXPECT_FALSE(state.isGunSwitching());
  EXPECT_EQ(state.getAction(), PLAYER_NONE);
}

}  // namespace
