// The guided first game in the launched game: the greeting holds the first game of a new player,
// each step shows its lesson and holds play (or moves on silently), touches right after a lesson
// are held back, and a failure in the shooting lesson brings that lesson back.
#include <gtest/gtest.h>

#include <string>

#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/play/tmorl_tutorial.h"
#include "game/play/tmorl_tutorial_lessons.h"
#include "game_menu_fixture.h"

namespace gt_testing {
namespace {

constexpr double kEntryLimit = 10.0;
constexpr double kLessonLimit = 60.0;

class GuidedTutorial : public GameMenuTest {
protected:
  // From the main menu into the first game of a new player (game play count -1), until the
  // greeting holds it.
  void enterFirstGame() {
    ASSERT_EQ(manager().getGamePlayCount(), -1) << "a fresh store";
    manager().setSelectedCheckPoint(1);
    manager().handleGameRestart();
    base().loadNextScene(SCENE_GAME_MENU);
    ASSERT_TRUE(runUntil([&] { return field().getTutorialStep() == 0 && TMorlTutorial::shownLesson(); }, kEntryLimit))
        << "the greeting never came";
  }

  // The first game, past its greeting: play runs, the first beer drop is still to come.
  void playPastTheGreeting() {
    launch();
    enterFirstGame();
    seconds(0.6);
    touchDown(screen(0.5f, 0.5f));
    touchUp(screen(0.5f, 0.5f));
  }

  std::string lessonText() const {
    const TMorlTutorial* lesson = TMorlTutorial::shownLesson();
    return lesson ? lesson->getLessonText() : std::string();
  }
};

TEST_F(GuidedTutorial, TheFirstGameOpensOnTheGreetingAndATouchAfterHalfASecondStartsPlay) {
  launch();
  enterFirstGame();
  EXPECT_TRUE(field().getHasTutorial());
  EXPECT_TRUE(manager().getGamePaused());
  EXPECT_EQ(lessonText(), TMorlTutorialLessons::kGreeting);

  const engine::Vec2 centre = screen(0.5f, 0.5f);
  touchDown(centre);
  touchUp(centre);
  EXPECT_TRUE(manager().getGamePaused()) << "the first 0.5 s of a lesson take no touch";
  seconds(0.6);
  touchDown(centre);
  touchUp(centre);
  EXPECT_FALSE(manager().getGamePaused());
  EXPECT_TRUE(manager().getGameStarted());
  EXPECT_EQ(TMorlTutorial::shownLesson(), nullptr) << "the greeting is gone";
  EXPECT_EQ(field().getTutorialStep(), 0) << "the next step waits for the first beer drop";
}

TEST_F(GuidedTutorial, EachStepShowsItsLessonAndHoldsPlayOrMovesOnSilently) {
  playPastTheGreeting();
  const engine::Vec2 point = screen(0.3f, 0.6f);
  for (int previous = 0; previous <= 16; ++previous) {
    manager().setGamePaused(false);
    field().setTutorialStep(previous);
    TMorlFieldSeams::tutorial()->showTutorialStep(point);
    const TMorlTutorialLesson lesson = TMorlTutorialLessons::forStep(previous + 1);
    const bool shows = previous <= 5 || previous == 7 || previous == 8 || previous == 10 || previous == 12 || previous == 14;
    EXPECT_EQ(field().getTutorialStep(), previous + 1);
    EXPECT_EQ(manager().getGamePaused(), shows) << "after step " << previous;
    if (shows && lesson.text) {
      EXPECT_EQ(lessonText(), lesson.text) << "after step " << previous;
      const engine::Vec2 hand = TMorlTutorial::shownLesson()->getHandPoint();
      EXPECT_NEAR(hand.x, point.x, 0.5f) << "the hand points where the step was shown";
      EXPECT_NEAR(hand.y, point.y, 0.5f);
    }
    seconds(0.6);
  }
}

TEST_F(GuidedTutorial, RunningOutOfBeerInTheShootingLessonBringsThatLessonBack) {
  playPastTheGreeting();
  // Straight to the shooting lesson: its zombies come (step 2), the lesson shows, a touch starts it.
  field().setTutorialStep(1);
  TMorlFieldSeams::tutorial()->showTutorialStep(screen(0.05f, 0.93f));
  seconds(0.6);
  TMorlFieldSeams::tutorial()->resumeFromTutorial();
  ASSERT_TRUE(runUntil([&] { return field().getTutorialStep() == 3 && manager().getGamePaused(); }, kLessonLimit));
  seconds(0.6);
  TMorlFieldSeams::tutorial()->resumeFromTutorial();
  ASSERT_FALSE(manager().getGamePaused());

  field().changeEnergyValue(-1000);
  ASSERT_TRUE(runUntil([&] { return field().getTutorialStep() == 2; }, kLessonLimit)) << "one lesson back";
  EXPECT_FALSE(manager().getGameFailure()) << "a failure in the tutorial never ends the game";
  EXPECT_GT(field().getCurrentEnergyLevel(), 0.99f * field().getMaxEnergyLevel()) << "the beer is back";
  ASSERT_TRUE(runUntil([&] { return field().getTutorialStep() == 3 && manager().getGamePaused(); }, kLessonLimit))
      << "the shooting lesson comes back with its zombies";
  EXPECT_EQ(lessonText(), TMorlTutorialLessons::kTapShoot);
}

// Stage 2 of a player who has not met the shock wave: once five zombies crowd the barrel the
// lesson points at its button and holds the game; the button's tap fires it and ends the lesson.
TEST_F(GuidedTutorial, TheShockWaveLessonWaitsForACrowdThenItsButtonEndsIt) {
  launch();
  manager().updatePower(HUD_SHOCKWAVE_POWERUP, 3);
  enterGame(2, false);
  ASSERT_TRUE(runUntil([&] { return field().getTutorialStep() == 101 && TMorlTutorial::shownLesson(); }, kLessonLimit))
      << "no shock-wave lesson";
  EXPECT_FALSE(field().getHasTutorial()) << "a power-up lesson is no guided game";
  EXPECT_TRUE(manager().getGamePaused());
  const TMorlTutorial* lesson = TMorlTutorial::shownLesson();
  EXPECT_EQ(lesson->getLessonText(), TMorlTutorialLessons::forPowerup(HUD_SHOCKWAVE_POWERUP).text);
  EXPECT_EQ(lesson->getHand(), TMorlLessonHand::TAP);
  const engine::Vec2 hand = lesson->getHandPoint();
  const engine::Vec2 target = screen(0.28f, 0.08f);
  EXPECT_NEAR(hand.x, target.x, 0.5f);
  EXPECT_NEAR(hand.y, target.y, 0.5f);

  tap(menu()->getShockWaveButton());
  EXPECT_EQ(powerupsFired, std::vector<int>{1});
  EXPECT_EQ(field().getTutorialStep(), -1);
  EXPECT_EQ(TMorlTutorial::shownLesson(), nullptr) << "the lesson is gone";
  EXPECT_EQ(field().getTutorialPopup(), nullptr);
  EXPECT_TRUE(QvortalisUserDefault::getInstance()->getBoolForKey(QvortalisStoredKeys::kPlayedShockWaveTutorial));
}

}  // namespace
}  // namespace gt_testing
