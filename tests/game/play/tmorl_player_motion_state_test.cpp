/*
 * Checks how standing, running and shooting replace one another and what a frame should start,
 * given the current mode and whether a finger is down. frameChoice() gives the decision as a
 * value, and run(), shoot() and stand() are what change the mode.
 */
#include "game/play/tmorl_player_motion_state.h"

#include <gtest/gtest.h>

namespace {

using Mode = TMorlPlayerMotionState::Mode;
using Choice = TMorlPlayerMotionState::Choice;

struct FrameCase {
  Mode mode;
  bool tapped;
  Choice choice;
};

class PlayerFrameChoice : public ::testing::TestWithParam<FrameCase> {};

TEST_P(PlayerFrameChoice, TheFingerStartsTheShootingAndItsAbsenceTheRun) {
  // A new state is already standing, so the Standing rows need no setup call.
  TMorlPlayerMotionState motion;
  if (GetParam().mode == Mode::Running) motion.run();
  if (GetParam().mode == Mode::Shooting) motion.shoot();
  EXPECT_EQ(motion.frameChoice(GetParam().tapped), GetParam().choice);
}

// All six pairs of mode and finger are listed. Stay is the answer when the mode already matches
// the finger, so a running or shooting player is not started again each frame.
INSTANTIATE_TEST_SUITE_P(Frames, PlayerFrameChoice,
                         ::testing::Values(FrameCase{Mode::Standing, true, Choice::StartShooting},
                                           FrameCase{Mode::Running, true, Choice::StartShooting},
                                           FrameCase{Mode::Shooting, true, Choice::Stay},
                                           FrameCase{Mode::Standing, false, Choice::StartRunning},
                                           FrameCase{Mode::Shooting, false, Choice::StartRunning},
                                           FrameCase{Mode::Running, false, Choice::Stay}));

TEST(PlayerMotionState, ShootingAndRunningExcludeEachOtherAndTheTurnIsKeptApart) {
  TMorlPlayerMotionState motion;
  // Set before the mode changes, so the last check shows that run(), shoot() and stand() all leave
  // the turn alone.
  motion.setTurned(true);
  motion.run();
  EXPECT_TRUE(motion.isRunning());
  EXPECT_FALSE(motion.isShooting());
  motion.shoot();
  EXPECT_FALSE(motion.isRunning());
  EXPECT_TRUE(motion.isShooting());
  motion.stand();
  EXPECT_EQ(motion.getMode(), Mode::Standing);
  EXPECT_TRUE(motion.getTurned());
}

}  // namespace
