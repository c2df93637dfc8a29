/*
 * Tables of expected values pin down how the tutorial state moves: where a failed lesson restarts
 * and with what kill count, which powerup is taught next, and what remains after finishing. Each
 * row runs on a fresh TMorlTutorialState, so no case depends on another.
 */
#include "game/play/tmorl_tutorial_state.h"

#include <gtest/gtest.h>

namespace {

struct StepBackCase {
  int step;
  int stepAfter;
  int kills;  // -1: the kill count stays
};

class TutorialStepBack : public ::testing::TestWithParam<StepBackCase> {};

TEST_P(TutorialStepBack, AFailureSendsTheGuidedGameBackOneLessonWithItsKillCount) {
  TMorlTutorialState state;
  state.setStep(GetParam().step);
  // The call both moves the step and returns the kill count, so the step is read after it. From
  // step 16 it returns 7 and leaves step 12.
  EXPECT_EQ(state.stepBackOneLesson(), GetParam().kills);
  EXPECT_EQ(state.getStep(), GetParam().stepAfter);
}

// Step 4 stays where it is yet gets a kill count of 2, so an unmoved step does not imply -1. Steps
// 0, 7 and 101 keep both.
INSTANTIATE_TEST_SUITE_P(Lessons, TutorialStepBack,
                         ::testing::Values(StepBackCase{3, 2, 0}, StepBackCase{4, 4, 2}, StepBackCase{12, 8, -1},
                                           StepBackCase{16, 12, 7}, StepBackCase{17, 16, 9},
                                           // The cleared field takes the wave in flight along: it
                                           // comes again, or no zombie would ever end the lesson.
                                           StepBackCase{9, 8, -1}, StepBackCase{11, 8, -1},
                                           StepBackCase{13, 12, 7}, StepBackCase{15, 12, 7},
                                           StepBackCase{0, 0, -1}, StepBackCase{7, 7, -1},
                                           StepBackCase{101, 101, -1}));

struct LessonCase {
  bool shockWavePlayed;
  bool thunderPlayed;
  int rank;
  bool teach;
  enumHUDTypes lesson;
  int zombies;
  int step;
  float x;
};

class PowerupLesson : public ::testing::TestWithParam<LessonCase> {};

TEST_P(PowerupLesson, TeachesTheNextPowerupWhenTheRankAllowsAndPointsAtItsButton) {
  const LessonCase& c = GetParam();
  TMorlTutorialState state;
  // This has to run first, as the getters below answer for the lesson it picked. It picks one even
  // when it returns false: at rank 0 with the shock wave played, thunder and step 102 are set all
  // the same.
  EXPECT_EQ(state.choosePowerupLesson(c.shockWavePlayed, c.thunderPlayed, c.rank), c.teach);
  EXPECT_EQ(state.getPowerupLesson(), c.lesson);
  EXPECT_EQ(state.zombiesNeededForLesson(), c.zombies);
  EXPECT_EQ(state.powerupLessonStep(), c.step);
  EXPECT_FLOAT_EQ(state.powerupLessonPoint().x, c.x);
  EXPECT_FLOAT_EQ(state.powerupLessonPoint().y, 0.08f);
}

// Thunder is refused at rank 0 and allowed at 1; the nuke is refused at 2 and allowed at 3.
INSTANTIATE_TEST_SUITE_P(
    Lessons, PowerupLesson,
    ::testing::Values(LessonCase{false, false, 0, true, HUD_SHOCKWAVE_POWERUP, 5, 101, 0.28f},
                      LessonCase{false, true, 5, true, HUD_SHOCKWAVE_POWERUP, 5, 101, 0.28f},
                      LessonCase{true, false, 0, false, HUD_THUNDER_POWERUP, 5, 102, 0.38f},
                      LessonCase{true, false, 1, true, HUD_THUNDER_POWERUP, 5, 102, 0.38f},
                      LessonCase{true, true, 2, false, HUD_NUKE_POWERUP, 8, 103, 0.48f},
                      LessonCase{true, true, 3, true, HUD_NUKE_POWERUP, 8, 103, 0.48f}));

TEST(TutorialState, FinishingTheGuidedGameLeavesNoStepNoPopupAndNoTutorial) {
  TMorlTutorialState state;
  // All three values are set first, so the checks show that finish() cleared them.
  state.setHasTutorial(true);
  state.setStep(17);
  int popup = 0;  // any address stands for the popup; the state never touches it
  state.setPopup(reinterpret_cast<engine::Node*>(&popup));
  state.finish();
  EXPECT_FALSE(state.hasTutorial());
  EXPECT_EQ(state.getStep(), TMorlTutorialState::kNoStep);
  EXPECT_EQ(state.getPopup(), nullptr);
}

}  // namespace
