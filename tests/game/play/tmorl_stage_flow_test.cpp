/*
 * Checks the flags that steer a stage: running or cleared, power-up active, how far a failure has
 * got, and the options a stage was opened with. Each group has its own end point: startStage()
 * resets the stage and the power-up, revive() the failure, and startOptionsSpent() the options.
 */
#include "game/play/tmorl_stage_flow.h"

#include <gtest/gtest.h>

namespace {

using Stage = TMorlStageFlow::Stage;
using Failure = TMorlStageFlow::Failure;

TEST(StageFlow, AStageRunsUntilItsLastZombieDiesAndRunsAgainWhenTheNextBegins) {
  TMorlStageFlow flow;
  EXPECT_TRUE(flow.isRunning());  // nothing has been cleared before the first stage
  flow.startPowerup();
  flow.clearStage();
  EXPECT_EQ(flow.getStage(), Stage::Cleared);
  EXPECT_TRUE(flow.isPowerupActive());  // a power-up in flight ends by itself
  flow.startStage();
  EXPECT_EQ(flow.getStage(), Stage::Running);
  EXPECT_FALSE(flow.isPowerupActive());
}

TEST(StageFlow, AFailureIsShownOnceUntilTheGameIsRevived) {
  TMorlStageFlow flow;
  flow.stopForFailure(true);
  EXPECT_EQ(flow.getFailure(), Failure::Stopped);
  EXPECT_TRUE(flow.failedByZombie());
  EXPECT_FALSE(flow.isFailureShown());

  // The first call moves the failure from stopped to shown and returns true; a repeat returns
  // false, so a caller can use the result to show it once.
  EXPECT_TRUE(flow.showFailure());
  EXPECT_FALSE(flow.showFailure());
  EXPECT_TRUE(flow.isFailureShown());

  flow.revive();
  EXPECT_EQ(flow.getFailure(), Failure::None);
  // After a revival a second failure starts afresh: it carries its own cause and can be shown
  // again.
  flow.stopForFailure(false);
  EXPECT_FALSE(flow.failedByZombie());
  EXPECT_TRUE(flow.showFailure());
}

TEST(StageFlow, TheStartOptionsLastUntilTheStageTheyOpenHasBegun) {
  TMorlStageFlow flow;
  flow.setStartedFromRetry();
  flow.setStartedFromCheckpoint(true);
  flow.setChangeGunByPopup(true);
  // Starting the stage must not wipe the options, because they are still read while it opens; a
  // separate call ends them.
  flow.startStage();
  EXPECT_TRUE(flow.getStartedFromRetry());
  EXPECT_TRUE(flow.getStartedFromCheckpoint());
  EXPECT_TRUE(flow.getChangeGunByPopup());
  flow.startOptionsSpent();
  EXPECT_FALSE(flow.getStartedFromRetry());
  EXPECT_FALSE(flow.getStartedFromCheckpoint());
  EXPECT_FALSE(flow.getChangeGunByPopup());
}

}  // namespace
