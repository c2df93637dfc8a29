/*
 * Walks the player's life through its states and checks which moves are refused. Turning into a
 * zombie and clearing a stage need an active player and return false otherwise, leaving the state
 * as it was.
 */
#include "game/play/tmorl_player_life.h"

#include <gtest/gtest.h>

namespace {

using State = TMorlPlayerLife::State;

TEST(PlayerLife, OnlyAPlayingManTurnsIntoAZombieOrFinishesAStage) {
  TMorlPlayerLife life;
  EXPECT_EQ(life.getState(), State::Resting);
  EXPECT_FALSE(life.turnZombie());
  EXPECT_FALSE(life.clearStage());
  EXPECT_EQ(life.getState(), State::Resting);

  life.activate();
  EXPECT_TRUE(life.isActive());
  EXPECT_TRUE(life.turnZombie());
  EXPECT_EQ(life.getState(), State::TurningZombie);
  EXPECT_FALSE(life.isActive());
  EXPECT_FALSE(life.turnZombie());  // the death plays once
  EXPECT_FALSE(life.clearStage());

  // Activating works from the zombie state too, which puts him back in play so that the stage can
  // be cleared.
  life.activate();
  EXPECT_TRUE(life.clearStage());
  EXPECT_EQ(life.getState(), State::StageCleared);
}

TEST(PlayerLife, FailureReviveAndResetTakeHimOutOfPlayFromAnyState) {
  TMorlPlayerLife life;
  life.activate();
  life.fail();
  EXPECT_EQ(life.getState(), State::Failed);
  life.revive();
  EXPECT_EQ(life.getState(), State::Reviving);
  EXPECT_FALSE(life.isActive());
  life.activate();
  life.rest();
  EXPECT_EQ(life.getState(), State::Resting);
  EXPECT_FALSE(life.isActive());
}

}  // namespace
