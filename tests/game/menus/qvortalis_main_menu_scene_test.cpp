// The main menu in a launched game: the first launch, the free coins countdown on the wall clock
// (through the menu's own minute tick, leaving the menu and the background), collecting the coins,
// the video button, the offers after a game, and Play handing over to the in-game menu.
#include "game/menus/qvortalis_main_menu_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "app/qvortalis_scene.h"
#include "engine/app/director.h"
#include "engine/events/notification_center.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_custom_in_app_cell.h"
#include "framework/ui/qvortalis_custom_in_app_view.h"
#include "game/play/tmorl_tutorial.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_mt_green_fog.h"
#include "main_menu_fixture.h"

namespace gt_testing {
namespace {

// Asks for the instance on each call and keeps no reference, so a test that restarts the game in
// the middle reads whichever manager is current then.
TMorlGameManager& game() { return *TMorlGameManager::getInstance(); }

// Matches whole strings only: "Play button clicked" and "Play button clicked 1" are two different
// events to it, and the play tests below rely on that.
bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The bottom buttons that enableAllButton / disableAllButton switch.
std::vector<QvortalisCustomButton*> menuButtons(const QvortalisMainMenuScene& m) {
  // The free coins and video buttons are not in this list, because their touch state follows the
  // countdown and the reward video flag; the tests check those two on their own.
  return {m.getPlayButton(), m.getSettingsButton(), m.getStoreButton(), m.getSocialButton(), m.getStatsButton()};
}

TEST_F(MainMenuTest, TheFirstLaunchOffersTheFreeCoinsAndNothingElse) {
  launchToMenu();
  QvortalisMainMenuScene* m = menu();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->getCameFromGame());
  EXPECT_EQ(m->getFreeCoinText(), "COLLECT");
  EXPECT_FALSE(m->getFreeCoinWaiting());
  // The full wait is already set up while the coins can be collected: 4 h 30 min is the 16200 s
  // that collecting stores as the remaining time.
  EXPECT_EQ(m->getFreeCoinHours(), 4);
  EXPECT_EQ(m->getFreeCoinMinutes(), 30);
  EXPECT_TRUE(m->getFreeCoinsButton()->getUserInteractionEnable());
  EXPECT_EQ(storedStartTime(), 0) << "an available countdown writes nothing";
  // Only stage 1 to start from: no stage picker; no store lesson, no log-in reminder.
  EXPECT_EQ(game().getAllCheckPoint().size(), 1u);
  EXPECT_FALSE(game().getFacebookRemainder());
  EXPECT_FALSE(game().getGamePaused());
  for (QvortalisCustomButton* button : menuButtons(*m)) EXPECT_TRUE(button->getUserInteractionEnable());
  EXPECT_FLOAT_EQ(TMorlMTGreenFog::existingFogLayer()->getScale(), 1.2f) << "the fog frames the menu";
}

TEST_F(MainMenuTest, TheVideoButtonsLabelIsReadWholeOnEveryScreenShape) {
  bool launched = false;
  for (engine::Size frame : {engine::Size{1024, 768}, engine::Size{1280, 720}, engine::Size{800, 600}}) {
    SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
    // Only the first shape goes through a launch; the later two restart the game that is already
    // running, with the new frame size.
    if (launched) restart(frame);
    else launchToMenu(frame);
    launched = true;
    engine::Label* label = menu()->getVideoButton()->getLabel(1);
    ASSERT_NE(label, nullptr);
    engine::Size size = label->getContentSize();
    // The label sits inside scaled parents, so its own content size says nothing about its width
    // on screen. Taking the rectangle through the node-to-world transform brings in the scale of
    // each parent, including the 1.2 by 0.8 of the free coins button.
    engine::Rect box = label->getNodeToWorldTransform().applyToRect(engine::Rect{0, 0, size.width, size.height});
    engine::Director* director = engine::Director::getInstance();
    // The visible area need not start at x = 0, so its right edge is the origin plus the width.
    float visibleRight = director->getVisibleOrigin().x + director->getVisibleSize().width;
    EXPECT_LE(box.maxX(), visibleRight);
    // Without this lower bound a label pushed far to the left would pass too. With a visible width
    // of 1000 starting at 0, the label's right edge must lie above 900 and at most at 1000.
    EXPECT_GT(box.maxX(), visibleRight - 0.1f * director->getVisibleSize().width) << "still under its button";
  }
}

TEST_F(MainMenuTest, TheButtonsComeFromBelowAndFromAboveToTheirPlaces) {
  launchToMenu();
  QvortalisMainMenuScene* m = menu();
  // Positions are fractions of the screen, here the middle of the width and three tenths of the
  // height, so the expected place follows the frame size.
  engine::Vec2 play = game().getScreenPosition(0.5f, 0.3f);
  EXPECT_FLOAT_EQ(m->getPlayButton()->getPositionX(), play.x);
  EXPECT_FLOAT_EQ(m->getPlayButton()->getPositionY(), play.y);
  engine::Vec2 coins = game().getScreenPosition(0.9f, 0.925f);
  EXPECT_FLOAT_EQ(m->getFreeCoinsButton()->getPositionY(), coins.y);
  EXPECT_FLOAT_EQ(m->getFreeCoinsButton()->getScaleX(), 1.2f);
  EXPECT_FLOAT_EQ(m->getFreeCoinsButton()->getScaleY(), 0.8f);
  EXPECT_EQ(m->getVideoButton()->getParent(), m->getFreeCoinsButton());
  // The slot picture is squeezed to cancel the stretch of the free coins button above it: 0.5 x
  // 1.2 and 0.75 x 0.8 both come to 0.6, so these scales together leave its proportions alone.
  EXPECT_FLOAT_EQ(m->getVideoButton()->getSlotSprite(0)->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(m->getVideoButton()->getSlotSprite(0)->getScaleY(), 0.75f);
}

// --- the countdown --------------------------------------------------------------------------------

TEST_F(MainMenuTest, CollectingStartsTheCountdownWhichTicksOnceAMinute) {
  launchToMenu();
  QvortalisMainMenuScene* m = menu();
  EXPECT_TRUE(m->freeCoinBtnAction(m->getFreeCoinsButton()));
  EXPECT_TRUE(contains(analyticsEvents(), "Free Coin clicked"));
  seconds(0.3);  // the button makes room for the purse, then the coins fly
  EXPECT_TRUE(m->getFreeCoinWaiting());
  EXPECT_EQ(m->getFreeCoinText(), "in 4h 30min");
  EXPECT_FALSE(m->getFreeCoinsButton()->getUserInteractionEnable());
  // 4 x 3600 + 30 x 60 = 16200 s. The remaining time and the moment it was true are stored
  // together; a later launch needs both to work out what is left.
  EXPECT_EQ(storedRemaining(), 16200);
  EXPECT_EQ(storedStartTime(), now());
  // This brings the time since the click to 59.3 s, still short of a minute. The 1.1 s that follow
  // make it 60.4 s, enough for one tick and far from a second one.
  seconds(59);
  EXPECT_EQ(m->getFreeCoinText(), "in 4h 30min");
  seconds(1.1);
  EXPECT_EQ(m->getFreeCoinText(), "in 4h 29min");
  EXPECT_EQ(m->getFreeCoinMinutes(), 29);
}

TEST_F(MainMenuTest, AfterZeroMinutesComesSixtyOfTheHourBelow) {
  launchToMenu();
  // The spare 30 s are used up by the relaunch, which takes some seconds off before the label is
  // read; without them the label could already show an hour less.
  plantCountdown(4 * 3600 + 30);
  restart();
  QvortalisMainMenuScene* m = menu();
  ASSERT_TRUE(m->getFreeCoinWaiting());
  EXPECT_EQ(m->getFreeCoinText(), "in 4h 0min");
  EXPECT_GT(storedStartTime(), 0) << "the counting look stores its value";
  for (const char* expected : {"in 3h 60min", "in 3h 59min", "in 3h 58min"}) {
    // Calls the minute tick directly instead of waiting. At 0 minutes a tick only turns an hour
    // into 60 minutes, so 4h 0min and 3h 60min are the same amount of time, and the minutes start
    // falling with the next tick.
    m->updateHourlyFreeCoin(60);
    EXPECT_EQ(m->getFreeCoinText(), expected);
  }
}

TEST_F(MainMenuTest, TheCoinsComeBackWhenTheHoursGoBelowZero) {
  launchToMenu();
  plantCountdown(150);  // 2 min 25 s when the launch has built the menu
  restart();
  QvortalisMainMenuScene* m = menu();
  ASSERT_EQ(m->getFreeCoinText(), "in 0h 2min");
  // Two ticks take the minutes from 2 to 1 to 0, and the countdown is still waiting at 0h 0min.
  m->updateHourlyFreeCoin(60);
  m->updateHourlyFreeCoin(60);
  EXPECT_EQ(m->getFreeCoinText(), "in 0h 0min");
  // With no minutes left this tick has to take an hour, which brings 0 below zero. That is what
  // ends the wait, one tick after the label first showed 0h 0min.
  m->updateHourlyFreeCoin(60);
  EXPECT_EQ(m->getFreeCoinText(), "COLLECT");
  EXPECT_FALSE(m->getFreeCoinWaiting());
  EXPECT_TRUE(m->getFreeCoinsButton()->getUserInteractionEnable());
  // A start time of 0 is the stored mark for coins that can be collected, and the remaining time
  // goes back to the full 16200 s for the next round.
  EXPECT_EQ(storedStartTime(), 0);
  EXPECT_EQ(storedRemaining(), 16200);
  EXPECT_EQ(m->getFreeCoinHours(), 4);
  EXPECT_EQ(m->getFreeCoinMinutes(), 30);
}

TEST_F(MainMenuTest, LeavingWithTwoHoursTenAndReturningHalfAnHourLaterShowsOneHourForty) {
  launchToMenu();
  // 7830 s: the 2 h 10 min under test plus 30 s for the relaunch to use up.
  plantCountdown(2 * 3600 + 10 * 60 + 30);
  restart();
  QvortalisMainMenuScene* m = menu();
  ASSERT_EQ(m->getFreeCoinText(), "in 2h 10min");
  // Another screen takes over: the menu plays out and is removed, storing what is left.
  base().loadNextScene(SCENE_LEVEL_MENU);
  // Long enough for the old menu to play out, which takes 0.7 s, before the scene is changed by
  // hand.
  seconds(0.8);
  base().changeScene();
  EXPECT_EQ(menu(), nullptr);
  // The value comes from the hours and minutes on show, so it is a whole 7800 s; what was left of
  // the 30 spare seconds is dropped.
  EXPECT_EQ(storedRemaining(), 2 * 3600 + 10 * 60);
  EXPECT_EQ(storedStartTime(), now());

  // Half an hour passes with no menu to tick. The new menu has to work it out from storage: 7800 -
  // 1800 = 6000 s, which is 1 h 40 min.
  wallClockPasses(30 * 60);
  base().loadNextScene(SCENE_MAIN_MENU);
  base().addNextScene({0, 0});
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(menu()->getFreeCoinText(), "in 1h 40min");
  EXPECT_TRUE(menu()->getCameFromGame()) << "a menu made after the launch";
}

// One stay in the background. The remaining time is given in whole minutes, because the label and
// the stored value have no finer step.
struct AwayCase {
  int remaining;      // seconds left when the app goes to the background
  double away;        // seconds in the background
  const char* shown;  // label 2 when it is back
};

// googletest finds this overload by its name and prints the case with it when a test fails,
// instead of the raw bytes of the struct.
void PrintTo(const AwayCase& c, std::ostream* os) {
  *os << c.remaining << " s left, " << c.away << " s away";
}

// Joins the launched-game fixture with the parameter interface, which is what lets TEST_P run the
// same launch for each AwayCase.
class MainMenuBackground : public MainMenuTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(MainMenuBackground, TheCountdownRunsOnTheWallClockMeanwhile) {
  const AwayCase& c = GetParam();
  launchToMenu();
  plantCountdown(c.remaining + 30);  // whole minutes still when the launch has built the menu
  restart();
  QvortalisMainMenuScene* m = menu();
  ASSERT_TRUE(m->getFreeCoinWaiting());
  // Going to the background stores what is left along with the current wall clock time; coming
  // back takes the difference off. The menu itself stays alive through both, so the same pointer
  // is read afterwards.
  base().handleApplicationEnterBackground();
  EXPECT_EQ(storedStartTime(), now());
  wallClockPasses(c.away);
  base().handleApplicationEnterForeground();
  EXPECT_EQ(m->getFreeCoinText(), c.shown);
  // The button may take touches exactly when the label offers the coins. Wrapping the expected
  // text in std::string compares the characters; two char pointers would be compared by address.
  EXPECT_EQ(m->getFreeCoinsButton()->getUserInteractionEnable(), std::string(c.shown) == "COLLECT");
}

// The last two cases fix the border: 120 - 60 leaves 60 s and still shows one minute, while 120 -
// 61 leaves 59 s and the coins are ready. The half-hour case gives 10800 - 1800 = 9000 s, or 2 h
// 30 min.
INSTANTIATE_TEST_SUITE_P(Away, MainMenuBackground,
                         ::testing::Values(AwayCase{60, 120, "COLLECT"},  // less than 60 s left
                                           AwayCase{60, 0, "in 0h 1min"},
                                           AwayCase{3 * 3600, 1800, "in 2h 30min"},
                                           AwayCase{120, 60, "in 0h 1min"},
                                           AwayCase{120, 61, "COLLECT"}));

TEST_F(MainMenuTest, AStoredStartOfZeroOrLessMeansAvailable) {
  launchToMenu();
  QvortalisUserDefault::getInstance()->setIntForKey(-5, QvortalisStoredKeys::kFreeCoinBackgroundStartTime);
  // 9000 s would be 2 h 30 min to wait, but the start time is looked at first and -5 already means
  // available. The odd value also shows whether the launch overwrote it.
  QvortalisUserDefault::getInstance()->setIntForKey(9000, QvortalisStoredKeys::kFreeCoinRemainingTime);
  restart();
  EXPECT_EQ(menu()->getFreeCoinText(), "COLLECT");
  EXPECT_EQ(storedRemaining(), 9000) << "nothing is written for an available countdown";
}

TEST_F(MainMenuTest, ACountdownStoredBefore2038IsOverAfterIt) {
  launchToMenu();
  // The jump below ends 1000 s past 2^31. It is worked out in 64 bits because 2^31 is one more
  // than a signed 32-bit int can hold.
  plantCountdown(3 * 3600);
  // The wall clock passes 2^31 seconds (19 January 2038) while the app is closed.
  wallClockPasses(static_cast<double>((std::int64_t{1} << 31) - now() + 1000));
  restart();
  EXPECT_EQ(menu()->getFreeCoinText(), "COLLECT");
  EXPECT_EQ(storedStartTime(), 0);
}

// --- collecting -----------------------------------------------------------------------------------

TEST_F(MainMenuTest, CollectingFliesFourCoinsToThePurseAndPaysZeroTo29) {
  launchToMenu();
  QvortalisMainMenuScene* m = menu();
  // Counts the sprites that are direct children of the base scene at z-order 11, where the flying
  // coins are put. Each child adds 0 or 1, since the whole condition is a bool.
  auto spritesAt11 = [this] {
    int n = 0;
    for (engine::Node* child : base().getChildren())
      n += dynamic_cast<engine::Sprite*>(child) != nullptr && child->getLocalZOrder() == 11;
    return n;
  };
  int before = game().getCoins();
  // Taken before the click, so that sprites already at that z-order do not count as coins.
  int sprites = spritesAt11();
  m->freeCoinBtnAction(m->getFreeCoinsButton());
  // The button needs 0.3 s to make room and a coin flies for 0.6 s, so at 0.4 s the coins are out
  // and none has landed.
  seconds(0.4);
  EXPECT_EQ(spritesAt11() - sprites, 4) << "three empty coins and the reward, over the menu";
  seconds(1.5);
  int paid = game().getCoins() - before;
  // The reward is random and may be nothing at all, so only its range can be checked.
  EXPECT_GE(paid, 0);
  EXPECT_LE(paid, 29);
  EXPECT_FLOAT_EQ(m->getFreeCoinsButton()->getPositionY(), game().getScreenPosition(0.9f, 0.925f).y)
      << "back in place once the coins have landed";
}

TEST_F(MainMenuTest, ACoinOfZeroAddsNothingAndACoinOfSevenAddsSevenWhenItLands) {
  launchToMenu();
  QvortalisMainMenuScene* m = menu();
  int before = game().getCoins();
  engine::Vec2 start = game().getScreenPosition(0.825f, 0.82f);
  m->releaseCoin(0, start);
  // Waits past the 0.6 s flight, so that an unchanged purse means a worthless coin and not one
  // still in the air.
  seconds(1);
  EXPECT_EQ(game().getCoins(), before);
  m->releaseCoin(7, start);
  seconds(0.3);
  EXPECT_EQ(game().getCoins(), before) << "paid on landing, after 0.6 s";
  // 0.8 s after the release now, past the landing at 0.6 s.
  seconds(0.5);
  EXPECT_EQ(game().getCoins(), before + 7);
}

// --- the video button -----------------------------------------------------------------------------

TEST_F(MainMenuTest, TheVideoButtonFollowsTheRewardVideoNotice) {
  launchToMenu();
  QvortalisCustomButton* video = menu()->getVideoButton();
  EXPECT_FALSE(video->getUserInteractionEnable()) << "no rewarded video without the ads manager";
  // The notice carries only its name, and the button takes its state from the manager's flag. The
  // flag therefore has to be set before the notice is posted, here and when it is taken back.
  game().setIsRewardVideoAvailable(true);
  engine::NotificationCenter::getInstance()->postNotification(QvortalisMainMenuScene::kRewardVideoNotification);
  EXPECT_TRUE(video->getUserInteractionEnable());
  game().setIsRewardVideoAvailable(false);
  engine::NotificationCenter::getInstance()->postNotification(QvortalisMainMenuScene::kRewardVideoNotification);
  EXPECT_FALSE(video->getUserInteractionEnable());
}

// --- pause ----------------------------------------------------------------------------------------

TEST_F(MainMenuTest, APopupsPauseMovesTheFreeCoinsOutOfThePursesWayAndBack) {
  launchToMenu();
  QvortalisCustomButton* coins = menu()->getFreeCoinsButton();
  base().handleGamePause();
  seconds(0.25);
  // A height of 1.3 lies above the top edge, so the button is wholly out of the purse's way during
  // the pause.
  EXPECT_FLOAT_EQ(coins->getPositionY(), game().getScreenPosition(0.9f, 1.3f).y);
  base().handleGameResume();
  seconds(0.25);
  EXPECT_FLOAT_EQ(coins->getPositionY(), game().getScreenPosition(0.9f, 0.925f).y);
}

// --- after a game ---------------------------------------------------------------------------------

class MainMenuAfterGame : public MainMenuTest {
protected:
  // The menu shown again as after a game: the base scene's transition to a new main menu.
  QvortalisMainMenuScene* showMenuAgain() {
    base().loadNextScene(SCENE_MAIN_MENU);
    // The two parts in take 1.3 s together, so each wait has a little to spare. The old menu is
    // gone afterwards, which is why the new one is returned and older pointers must not be used.
    seconds(0.75 + 1.4);  // out 0.7 s, then in: 0.6 s and 0.7 s
    return menu();
  }
};

TEST_F(MainMenuAfterGame, RemovesEveryBodyOfTheWorldAndClosesTheFogFromWideOpen) {
  launchToMenu();
  auto* world = base().getPhysicsWorld<engine::PhysicsWorld>();
  ASSERT_NE(world, nullptr);
  // Kept only to be compared with; the menu behind it goes away during the loop below.
  QvortalisMainMenuScene* old = menu();
  base().loadNextScene(SCENE_MAIN_MENU);
  // Steps one frame at a time to stop on the very frame the new menu appears, before the fog has
  // closed noticeably. The limit of 120 frames ends the loop if no new menu comes.
  for (int i = 0; i < 120 && menu() == old; ++i) frames(1);
  ASSERT_NE(menu(), old) << "the new menu came in after the old one played out";
  EXPECT_TRUE(world->getAllBodies().empty());
  EXPECT_NEAR(TMorlMTGreenFog::existingFogLayer()->getScale(), 2.0f, 0.03f) << "wide open at first";
  seconds(0.7);
  EXPECT_FLOAT_EQ(TMorlMTGreenFog::existingFogLayer()->getScale(), 1.2f);
}

TEST_F(MainMenuAfterGame, ANotLoggedInPlayerGetsTheLogInReminderOnceARun) {
  launchToMenu();
  QvortalisMainMenuScene* again = showMenuAgain();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->getCameFromGame());
  EXPECT_TRUE(game().getFacebookRemainder()) << "the reminder was shown";
  // Cleared by hand, so that a true value after the restart could only come from the launch
  // itself.
  game().setFacebookRemainder(false);
  restart();
  EXPECT_FALSE(game().getFacebookRemainder()) << "the launch offers no reminder";
}

TEST_F(MainMenuAfterGame, TheStoreLessonComesFirstWhileTheStoreIsUnseen) {
  launchToMenu();
  while (game().getGamePlayCount() <= 1) game().setGamePlayCount();  // a fresh install counts -1
  // The play count is above 1 by now and the store has not been seen, which is when the lesson
  // takes the place of the reminder.
  showMenuAgain();
  EXPECT_FALSE(game().getFacebookRemainder()) << "nothing else is offered with the lesson";
  const TMorlTutorial* lesson = TMorlTutorial::shownLesson();
  ASSERT_NE(lesson, nullptr) << "the lesson points at the store";
  EXPECT_EQ(lesson->getLessonText(), TMorlTutorialLessons::kStore);
  EXPECT_EQ(lesson->getHand(), TMorlLessonHand::TAP);
  // The button's own position is relative to its parent. Converting its anchor point to world
  // space makes it comparable with the lesson's hand point.
  const engine::Vec2 store = menu()->getStoreButton()->convertToWorldSpaceAR({0, 0});
  EXPECT_NEAR(lesson->getHandPoint().x, store.x, 1.0f);
  EXPECT_GT(lesson->getHandPoint().y, store.y) << "a little above the button's centre";
  EXPECT_TRUE(game().getGamePaused());
  EXPECT_EQ(menu()->getStoreButton()->getButtonType(), TOUCH_OBJECT_POPUP) << "the store alone answers";
  // One call does all that is checked below: the lesson goes, the button gets its scene type back,
  // and the stored key keeps the lesson from coming again.
  menu()->storeBtnAction(menu()->getStoreButton());
  EXPECT_EQ(TMorlTutorial::shownLesson(), nullptr) << "seeing the store ends the lesson";
  EXPECT_EQ(menu()->getStoreButton()->getButtonType(), TOUCH_OBJECT_SCENE);
  EXPECT_TRUE(QvortalisUserDefault::getInstance()->getBoolForKey(QvortalisStoredKeys::kPlayedShopTutorial));
  seconds(1);
  showMenuAgain();
  EXPECT_TRUE(game().getFacebookRemainder()) << "the store seen, the reminder comes";
}

// --- play -----------------------------------------------------------------------------------------

TEST_F(MainMenuTest, PlayRentsGunOneRestartsTheGameAndAsksForTheInGameMenu) {
  launchToMenu();
  // A gun other than the expected one, so that the check after Play shows a real change.
  game().setPlayerGun(GUN_POWERBOLT);
  QvortalisCustomButton* play = menu()->getPlayButton();
  EXPECT_TRUE(menu()->playBtnAction(play));
  EXPECT_EQ(game().getPlayerGun(), GUN_DRUNKARD);
  EXPECT_EQ(game().getWaveCount(), game().getSelectedCheckPoint()) << "handleGameRestart from the checkpoint";
  EXPECT_TRUE(contains(analyticsEvents(), "Play button clicked"));
  // Play only asks for the next scene; the main menu is still there and its buttons are read again
  // below.
  ASSERT_NE(base().getNextScene(), nullptr);
  EXPECT_EQ(base().getNextScene()->getSceneType(), SCENE_GAME_MENU);
  EXPECT_TRUE(play->getUserInteractionEnable());
  seconds(0.2);
  for (QvortalisCustomButton* button : {menu()->getPlayButton(), menu()->getStatsButton()})
    EXPECT_LT(button->getPositionY(), game().getScreenPosition(0.5f, 0.3f).y) << "the buttons go down";
  EXPECT_TRUE(game().getGamePaused());
}

// --- the stage picker -----------------------------------------------------------------------------

TEST_F(MainMenuTest, ThePickerOffersTheCheckpointsOpensOnTheHighestAndPlayStartsFromThePickedOne) {
  launchToMenu();
  // Each stage number is closed by its own ">", so this text holds the three stages 1, 5 and 10.
  // The restart builds a new menu that reads it.
  QvortalisUserDefault::getInstance()->setStringForKey("1>5>10>", QvortalisStoredKeys::kCheckPoints);
  restart();
  QvortalisCustomInAppView* picker = menu()->getStagePicker();
  ASSERT_NE(picker, nullptr);
  seconds(0.3);
  EXPECT_EQ(picker->getCellCount(), 3);
  // Index 2 is the last of three cells and stands for stage 10, so cell indexes and stage numbers
  // must not be mixed up.
  EXPECT_EQ(picker->getZoomedIndex(), 2);
  EXPECT_EQ(menu()->getPickedStage(), 10);
  ASSERT_NE(picker->cellAtIndex(2), nullptr);
  EXPECT_EQ(picker->cellAtIndex(2)->getTitleLabel()->getString(), "Stage 10");
  ASSERT_NE(picker->cellAtIndex(1), nullptr);
  EXPECT_EQ(picker->cellAtIndex(1)->getTitleLabel()->getString(), "Stage 5");

  picker->moveToIndex(0);
  seconds(0.3);
  // Stage 1 has a title of its own instead of "Stage 1".
  EXPECT_EQ(picker->cellAtIndex(0)->getTitleLabel()->getString(), "Default");
  EXPECT_TRUE(menu()->playBtnAction(menu()->getPlayButton()));
  EXPECT_EQ(game().getSelectedCheckPoint(), 1);
  EXPECT_EQ(game().getWaveCount(), 1);
  // With a picker the event's name ends in the chosen stage; without one it is the bare "Play
  // button clicked".
  EXPECT_TRUE(contains(analyticsEvents(), "Play button clicked 1"));
}

TEST_F(MainMenuTest, WithOnlyTheFirstStageThereIsNoPicker) {
  launchToMenu();
  EXPECT_EQ(menu()->getStagePicker(), nullptr);
  // 0 is no stage, since they start at 1; it tells that there was nothing to pick from.
  EXPECT_EQ(menu()->getPickedStage(), 0);
}

}  // namespace
}  // namespace gt_testing
