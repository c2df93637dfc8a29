// The in-game menu over a running game: entering, the fingers, the power-up buttons, the notice
// reward, the kill counter, the bonus-gun counter, game over, retry and leaving.
#include "game/menus/qvortalis_game_menu_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/physics_world.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/ui/table_view.h"
#include "engine/ui/table_view_cell.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/play/tmorl_player.h"
#include "game_menu_fixture.h"

namespace gt_testing {
namespace {

namespace keys = QvortalisStoredKeys;

QvortalisUserDefault& store() { return *QvortalisUserDefault::getInstance(); }

// Positions reached by a slide, to within float rounding.
::testing::AssertionResult near(engine::Vec2 actual, engine::Vec2 expected) {
  // The bound is strict and far below a pixel, so a slide that is still moving fails. On failure
  // both points are printed, which tells a hidden place from a shown one.
  if (actual.distance(expected) < 0.01f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at (" << actual.x << ", " << actual.y << "), not (" << expected.x << ", "
                                       << expected.y << ")";
}

// Looks through everything recorded so far, not just the latest track, and matches a piece of the
// path so that whichever gameplay track was picked counts.
bool playsGameMusic(const RecordingSoundPlayer& sound) {
  for (const std::string& file : sound.music)
    if (file.find("Gameplay_Music/Gameplay_BG_") != std::string::npos) return true;
  return false;
}

// The text of a button's count label.
std::string countText(QvortalisCustomButton* button) { return button->getLabel(1)->getString(); }

class GameMenu : public GameMenuTest {
protected:
  // Reads the speed of the world that belongs to the base scene. It is 0 while play is held and 1
  // while it runs, and is checked apart from the manager's paused flag because the two are set
  // separately.
  float physicsSpeed() const { return engine::PhysicsWorld::of(&base())->getSpeed(); }
  // The label of the kill counter's cell `index`, or null when that cell is not shown.
  engine::Label* counterCell(int index) const {
    // Each link may be missing: no game menu, no counter yet, or a cell scrolled out and not
    // built. The cast at the end is unchecked, so the label has to stay the first child of its
    // cell.
    QvortalisGameMenuScene* scene = menu();
    engine::TableView* counter = scene ? scene->getKillCounter() : nullptr;
    engine::TableViewCell* cell = counter ? counter->cellAtIndex(index) : nullptr;
    if (!cell || cell->getChildren().empty()) return nullptr;
    return static_cast<engine::Label*>(cell->getChildren().front());
  }
};

// --- entering ----------------------------------------------------------------------------------

TEST_F(GameMenu, EnteringPausesTheGameBouncesTheFieldInAndStartsTheStageWithItsTitle) {
  // The entrance is driven step by step here instead of through enterGame(), because the checks
  // need the moments in between: the hidden widgets, the title before its slide, and the pause
  // before play begins.
  launch();
  manager().setGamePlayCount();  // past the guided first game
  store().setBoolForKey(true, keys::kPlayedShockWaveTutorial);
  manager().setSelectedCheckPoint(1);
  manager().handleGameRestart();
  // The change of scene takes time, so menu() stays null for some frames. The wait has to come
  // before any use of the menu pointer.
  base().loadNextScene(SCENE_GAME_MENU);
  ASSERT_TRUE(runUntil([&] { return menu() != nullptr; }, 5)) << "the main menu hands over to the game menu";
  QvortalisGameMenuScene* gameMenu = menu();
  EXPECT_TRUE(manager().getGamePaused()) << "paused while the menu comes in";
  EXPECT_EQ(QvortalisGameMenuScene::loaded(), gameMenu) << "the field's calls reach it";
  // Every widget starts at its hidden place.
  EXPECT_TRUE(near(gameMenu->getSettingsButton()->getPosition(), screen(0.07f, -0.2f)));
  // screen() takes fractions of the frame with y growing upwards, so -0.2 lies below the bottom
  // edge and 1.2 above the top. Widgets keep their x and slide in along y alone.
  EXPECT_TRUE(near(gameMenu->getNukeButton()->getPosition(), screen(0.48f, -0.2f)));
  EXPECT_TRUE(near(gameMenu->getZombieIcon()->getPosition(), screen(0.5f, 1.2f)));

  // The wait ends on the frame that starts the music, which is also when the title is placed.
  // Stepping further before the next checks would find the title already sliding and no longer
  // transparent.
  ASSERT_TRUE(runUntil([&] { return playsGameMusic(sound); }, 2)) << "the game music starts with the stage title";
  engine::Label* title = gameMenu->getStageLabel();
  EXPECT_EQ(title->getString(), "Stage 1");
  EXPECT_TRUE(near(title->getPosition(), screen(-0.3f, 0.85f)));
  EXPECT_EQ(title->getOpacity(), 0);
  EXPECT_FALSE(field().getHasTutorial()) << "only a new player's first game is the tutorial";
  // The title slides in and turns opaque within 0.4 s, then grows. By 0.95 s after the music
  // started it has reached 1.5 times its size.
  seconds(0.4f);
  EXPECT_TRUE(near(title->getPosition(), screen(0.5f, 0.85f)));
  EXPECT_EQ(title->getOpacity(), 255);
  seconds(0.55f);
  EXPECT_FLOAT_EQ(title->getScale(), 1.5f);

  // Both flags are needed: the game can be marked as started while the pause of the entrance still
  // holds, and the UI is shown for a game that really runs.
  ASSERT_TRUE(runUntil([&] { return manager().getGameStarted() && !manager().getGamePaused(); }, 6));
  EXPECT_FLOAT_EQ(field().getScale(), 0.8f);
  seconds(0.6f);
  EXPECT_TRUE(near(gameMenu->getSettingsButton()->getPosition(), screen(0.07f, 0.08f))) << "the field showed the UI";
  EXPECT_TRUE(near(gameMenu->getShockWaveButton()->getPosition(), screen(0.28f, 0.08f)));
  EXPECT_TRUE(near(gameMenu->getZombieIcon()->getPosition(), screen(0.5f, 0.93f)));
  EXPECT_TRUE(near(QvortalisHUDManager::getHUD()->getContainer()->getPosition(), screen(0.05f, 0.93f)))
      << "the HUD slid in with the UI";
  // Only an upper bound is checked, since the title may be partly faded or fully gone at this
  // moment.
  EXPECT_LT(gameMenu->getStageLabel()->getOpacity(), 255) << "a stage's title slides away";
}

// A pending lesson hides its own button: with the thunder's lesson open, the shock wave and the
// nuke still come in. The second half shows the exception, where a pending shock wave lesson holds
// back the nuke too, although the nuke's own lesson is played.
TEST_F(GameMenu, PowerupButtonsWaitForTheirLessons) {
  launch();
  manager().setGamePlayCount();  // past the guided first game
  store().setBoolForKey(true, keys::kPlayedShockWaveTutorial);
  store().setBoolForKey(false, keys::kPlayedThunderTutorial);
  store().setBoolForKey(true, keys::kPlayedNukeTutorial);
  manager().setSelectedCheckPoint(1);
  manager().handleGameRestart();
  base().loadNextScene(SCENE_GAME_MENU);
  ASSERT_TRUE(runUntil([&] { return menu() && manager().getGameStarted(); }, 8));
  seconds(0.6f);
  EXPECT_TRUE(near(menu()->getShockWaveButton()->getPosition(), screen(0.28f, 0.08f)));
  EXPECT_TRUE(near(menu()->getThunderButton()->getPosition(), screen(0.38f, -0.2f))) << "its lesson is still to come";
  EXPECT_TRUE(near(menu()->getNukeButton()->getPosition(), screen(0.48f, 0.08f)));

  store().setBoolForKey(false, keys::kPlayedShockWaveTutorial);
  // The lesson flags are looked at when the buttons are shown, so changing the store alone moves
  // nothing. Hiding and showing again makes the menu decide anew, with 0.25 s for each slide.
  menu()->hidePowerupUI();
  seconds(0.25f);
  menu()->showPowerupUI();
  seconds(0.25f);
  EXPECT_TRUE(near(menu()->getNukeButton()->getPosition(), screen(0.48f, -0.2f))) << "the shock wave's lesson comes first";
}

// --- fingers -----------------------------------------------------------------------------------

struct Swipe {
  float distance;  // points upwards from where the finger went down
  float heldFor;   // seconds between the move and the lift
  bool turns;
};

TEST_F(GameMenu, AHeldFingerShootsAndOnlyAQuickSwipeOfMoreThanThirtyPointsTurnsTheOldMan) {
  launch();
  enterGame();
  const engine::Vec2 centre = screen(0.5f, 0.5f);
  touchDown(centre);
  EXPECT_TRUE(field().getUserTapped()) << "a finger down holds the trigger";
  seconds(0.3f);
  touchUp(centre);
  EXPECT_FALSE(field().getUserTapped());

  // The rows bracket both limits. At 0.1 s, 29 points are too few and 31 are enough; the same 31
  // points fail when the finger lifts after 0.4 s, while 80 points at 0.25 s still count. A swipe
  // must pass both limits.
  const Swipe swipes[] = {{29, 0.1f, false}, {31, 0.1f, true}, {31, 0.4f, false}, {80, 0.25f, true}};
  for (const Swipe& swipe : swipes) {
    // The sound log keeps growing over the whole test, so each row compares with the count taken
    // just before it.
    const int turnsBefore = sound.count("Player/MC_Swipe_Jump");
    // Puts the old man at a known angle first, so that a rotation of -90 can only come from this
    // row's swipe and not from an earlier one.
    field().getPlayer()->setRotation(-10);
    const engine::Vec2 end = centre + engine::Vec2{0, swipe.distance};
    touchDown(centre);
    touchMove(end);
    seconds(swipe.heldFor);
    touchUp(end);
    EXPECT_EQ(sound.count("Player/MC_Swipe_Jump") - turnsBefore, swipe.turns ? 1 : 0)
        << swipe.distance << " points, lifted after " << swipe.heldFor << " s";
    if (swipe.turns) {
      // Rotation runs clockwise while the swipe's angle runs counter-clockwise, so the sign flips:
      // a swipe straight up has angle 90 and gives rotation -90.
      EXPECT_FLOAT_EQ(field().getPlayer()->getRotation(), -90) << "straight up: angle 90";
    }
    // The flag has to be down after every lift, whether the swipe turned him or was refused;
    // otherwise the next finger would start with a swipe already under way.
    EXPECT_FALSE(menu()->getSwipeFlag());
    // Leaves 1.2 s for a turn to play out, so that a jump still running cannot affect the next
    // row.
    seconds(1.2f);
  }

  // The last swipe is 60 points long and lifted at once, which would turn him in a running game.
  // The pause is therefore the only thing that can refuse it.
  manager().setGamePaused(true);
  const int turnsBefore = sound.count("Player/MC_Swipe_Jump");
  touchDown(centre);
  EXPECT_FALSE(field().getUserTapped()) << "a paused game without a tutorial takes no finger";
  touchMove(centre + engine::Vec2{0, 60});
  touchUp(centre + engine::Vec2{0, 60});
  EXPECT_EQ(sound.count("Player/MC_Swipe_Jump"), turnsBefore) << "nor a swipe";
}

TEST_F(GameMenu, TheFirstTouchTakesTheHandAway) {
  launch();
  enterGame();
  ASSERT_NE(menu()->getTutorialHand(), nullptr) << "the starting stage shows the hand";
  // The menu forgets its pointer at the touch while the sprite goes on fading. Holding a reference
  // keeps the sprite alive, so its parent can still be read after the removal.
  engine::RefPtr<engine::Sprite> hand(menu()->getTutorialHand());
  touchDown(screen(0.5f, 0.5f));
  touchUp(screen(0.5f, 0.5f));
  EXPECT_EQ(menu()->getTutorialHand(), nullptr);
  seconds(0.35f);
  EXPECT_EQ(hand->getParent(), nullptr) << "faded out and removed";
}

// The tutorial's rules for fingers (the field's step is set by hand and the tutorial's resumes
// counted).
struct TutorialTouch {
  int step;
  bool paused;
  bool resumes;  // the touch-down resumes the tutorial
  bool holds;    // the touch-down holds the trigger
};

// One touch-down may do two separate things, resume the lesson and hold the trigger, and each step
// allows its own mix. The table covers all four combinations, with the pause set as that row needs
// it.
TEST_F(GameMenu, InTheTutorialATouchServesTheStepItWaitsFor) {
  launch();
  enterGame();
  RecordingTutorial tutorial;
  SeamFill<TMorlTutorialGuide> guide(TMorlFieldSeams::tutorial(), tutorial);
  // A reference into the recorder, so it follows every resume and can be set back to zero before
  // each row.
  int& resumed = tutorial.resumed;
  field().setHasTutorial(true);
  // Steps 3 and 11 resume and shoot, while 4, 0 and 8 only resume. Step 6 holds the trigger but
  // stays paused, because it is a swipe that resumes it. Steps 1 and 2 ignore the finger, and step
  // 5 lets it shoot as in normal play.
  const TutorialTouch touches[] = {{3, true, true, true},   {11, true, true, true},  {4, true, true, false},
                                   {0, true, true, false},  {8, true, true, false},  {6, true, false, true},
                                   {1, false, false, false}, {2, false, false, false}, {5, false, false, true}};
  const engine::Vec2 centre = screen(0.5f, 0.5f);
  for (const TutorialTouch& row : touches) {
    field().setTutorialStep(row.step);
    manager().setGamePaused(row.paused);
    resumed = 0;
    touchDown(centre);
    EXPECT_EQ(resumed, row.resumes ? 1 : 0) << "step " << row.step;
    EXPECT_EQ(field().getUserTapped(), row.holds) << "step " << row.step;
    // Lifting the finger ends the hold, so a trigger held in one row cannot make the next row
    // pass.
    touchUp(centre);
  }
  // The pause and the tutorial flag are taken back while the recorder still exists, so the field
  // does not stay in a tutorial whose guide is a local of this test.
  manager().setGamePaused(false);
  field().setHasTutorial(false);
}

struct TutorialSwipe {
  int step;
  engine::Vec2 direction;  // the finger's way, 60 points long
  bool turns;
};

TEST_F(GameMenu, InTheTutorialOnlyTheAskedForSwipeTurnsTheOldMan) {
  launch();
  enterGame();
  RecordingTutorial tutorial;
  SeamFill<TMorlTutorialGuide> guide(TMorlFieldSeams::tutorial(), tutorial);
  int& resumed = tutorial.resumed;
  field().setHasTutorial(true);
  // Every swipe is 60 points long and lifted without waiting, well inside the normal limits for
  // distance and time. Only the step and the direction can decide the outcome.
  const engine::Vec2 right{60, 0}, left{-60, 0}, up{0, 60};
  // Step 9 takes a swipe to the right and refuses one upwards; steps 6 and 13 take one to the
  // left. Steps 7 and 10 refuse the swipe tried, and step 12 lets an upward one through without
  // being a lesson that waits for it.
  const TutorialSwipe swipes[] = {{9, right, true}, {9, up, false},   {6, left, true}, {13, left, true},
                                  {13, up, false},  {7, right, false}, {10, left, false}, {12, up, true}};
  const engine::Vec2 centre = screen(0.5f, 0.5f);
  for (const TutorialSwipe& row : swipes) {
    field().setTutorialStep(row.step);
    const bool asked = row.step == 6 || row.step == 9 || row.step == 13;
    manager().setGamePaused(asked);  // a swipe lesson holds the game until the swipe comes
    const int turnsBefore = sound.count("Player/MC_Swipe_Jump");
    resumed = 0;
    touchDown(centre);
    touchMove(centre + row.direction);
    touchUp(centre + row.direction);
    // The pause is lifted before the checks, so that the half second at the end of the row runs in
    // an unpaused game, even after a swipe that was refused and resumed nothing.
    manager().setGamePaused(false);
    EXPECT_EQ(sound.count("Player/MC_Swipe_Jump") - turnsBefore, row.turns ? 1 : 0) << "step " << row.step;
    // A resume needs both conditions. Step 9 swiped upwards is asked but wrong, and step 12 turns
    // him but was not asked for, so both must count 0.
    EXPECT_EQ(resumed, asked && row.turns ? 1 : 0) << "step " << row.step;
    seconds(0.5f);
  }
  field().setHasTutorial(false);
}

// --- power-up buttons --------------------------------------------------------------------------

TEST_F(GameMenu, ATapFiresAPowerupCountsItDownAndSendsItsEvent) {
  launch();
  enterGame();
  // updatePower() sets the count rather than adding to it. The button's text does not have to
  // follow by itself, which is why the UI is shown again before the label is read.
  manager().updatePower(HUD_THUNDER_POWERUP, 2);
  menu()->showUIForGame();
  seconds(0.6f);
  ASSERT_EQ(countText(menu()->getThunderButton()), "2");
  tap(menu()->getThunderButton());
  // The recorder keeps the launcher's own numbers: 2 is the thunder and 1, in the tests below, the
  // shock wave. Comparing the whole list also proves that the tap fired just once.
  EXPECT_EQ(powerupsFired, std::vector<int>{2});
  EXPECT_EQ(manager().getPowerupCount(HUD_THUNDER_POWERUP), 1);
  EXPECT_EQ(countText(menu()->getThunderButton()), "1");
  EXPECT_EQ(analyticsEvents().back(), "Thunder Strike");
  EXPECT_TRUE(menu()->getThunderButton()->getUserInteractionEnable()) << "ready for the next tap";
}

TEST_F(GameMenu, PowerupsThatCannotFireKeepTheBoosterAndThePlay) {
  launch();
  enterGame();
  // A launcher that refuses everything. The count must stay at 2 even so, which means that a
  // booster is spent only for a power-up that really fired, not for the tap.
  struct : TMorlPowerupLauncher {
    bool canActivatePowerups() const override { return false; }
    engine::Node* activatePowerup(int) override { return nullptr; }
  } none;
  SeamFill<TMorlPowerupLauncher> keep(TMorlFieldSeams::powerups(), none);
  manager().updatePower(HUD_THUNDER_POWERUP, 2);
  menu()->showUIForGame();
  seconds(0.6f);
  tap(menu()->getThunderButton());
  EXPECT_EQ(manager().getPowerupCount(HUD_THUNDER_POWERUP), 2) << "nothing fired, nothing spent";
  EXPECT_FALSE(manager().getGamePaused()) << "the stage goes on";
  EXPECT_TRUE(menu()->getThunderButton()->getUserInteractionEnable());
}

// The rank is written in the callback given to launch(), and the assertion after it makes sure the
// manager took it over; the rest would be meaningless at another rank.
TEST_F(GameMenu, TheNukeBelowRankThreeOnlyShowsWhatItNeeds) {
  launch([] { store().setIntForKey(2, keys::kPlayerRank); });
  ASSERT_EQ(manager().getCurrentRank(), 2);
  enterGame();
  // The stock is compared with its value before the tap, so the test does not depend on how many
  // nukes a player starts with.
  const int nukes = manager().getPowerupCount(HUD_NUKE_POWERUP);
  seconds(0.6f);
  tap(menu()->getNukeButton());
  EXPECT_TRUE(powerupsFired.empty());
  EXPECT_EQ(manager().getPowerupCount(HUD_NUKE_POWERUP), nukes);
  engine::Sprite* bubble = menu()->getBubble();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->getPosition(), menu()->getNukeButton()->getPosition());
  auto* text = static_cast<engine::Label*>(bubble->getChildren().front());
  EXPECT_EQ(text->getString(), "Unlock at Rank:\nThe Brewer");
  // A child is drawn at its own scale times its parent's. When the bubble is stretched to 1.25 to
  // fit the text, the label must take 0.8, so that the product is 1 and the letters are not
  // stretched.
  EXPECT_FLOAT_EQ(text->getScaleX() * bubble->getScaleX(), 1.0f) << "the text keeps its size";
  EXPECT_GE(bubble->getScaleX(), 1.0f);

  // The thunder needs rank 1, which every player has (the lowest rank is 1).
  tap(menu()->getThunderButton());
  // A single entry, so this also confirms that the earlier tap on the nuke left nothing in the
  // list.
  EXPECT_EQ(powerupsFired, std::vector<int>{2});

  // Called directly, because a tap on the thunder never leads here at this rank. The text is
  // fetched again, since the label read before belonged to the nuke's bubble.
  menu()->showBubble(HUD_THUNDER_POWERUP);
  text = static_cast<engine::Label*>(menu()->getBubble()->getChildren().front());
  EXPECT_EQ(text->getString(), "Unlock at Rank:\nThe Beginner");
  // Held by reference because the menu lets go of the bubble when it is removed; without it the
  // check of the parent would read a destroyed sprite.
  engine::RefPtr<engine::Sprite> shown(menu()->getBubble());
  seconds(2.05f);
  EXPECT_EQ(shown->getParent(), nullptr) << "gone after 1.5 s and a 0.5 s fade";
  EXPECT_EQ(menu()->getBubble(), nullptr);
}

TEST_F(GameMenu, WithNoneLeftTheButtonShowsAPlusAndOpensTheShopInsteadOfFiring) {
  launch();
  enterGame();
  // The count is set to 0 explicitly, and showing the UI turns the label into a plus. From then on
  // a tap means a visit to the shop, which hides the power-ups and the settings button alike.
  manager().updatePower(HUD_THUNDER_POWERUP, 0);
  menu()->showUIForGame();
  seconds(0.6f);
  EXPECT_EQ(countText(menu()->getThunderButton()), "+");
  tap(menu()->getThunderButton());
  EXPECT_TRUE(powerupsFired.empty());
  seconds(0.55f);
  EXPECT_TRUE(near(menu()->getThunderButton()->getPosition(), screen(0.38f, -0.2f))) << "the UI made room for the shop";
  EXPECT_TRUE(near(menu()->getSettingsButton()->getPosition(), screen(0.07f, -0.2f)));
}

struct CountLook {
  int count;
  const char* text;
  float scale;
};

TEST_F(GameMenu, CountsShowAsAPlusOrANumberThatShrinksFromAHundredOn) {
  launch();
  enterGame();
  QvortalisCustomButton* button = menu()->getShockWaveButton();
  // The number shrinks with its third digit: 99 keeps full size and 100 drops to 0.8. A count of 0
  // shows the plus at full size, and 250 shows that the scale does not shrink further.
  const CountLook looks[] = {{0, "+", 1.0f}, {1, "1", 1.0f}, {99, "99", 1.0f}, {100, "100", 0.8f}, {250, "250", 0.8f}};
  for (const CountLook& look : looks) {
    manager().updatePower(HUD_SHOCKWAVE_POWERUP, look.count);
    menu()->updateLabelForPowerUpButtons(button, HUD_SHOCKWAVE_POWERUP);
    EXPECT_EQ(countText(button), look.text) << look.count;
    EXPECT_FLOAT_EQ(button->getLabel(1)->getScale(), look.scale) << look.count;
  }
}

TEST_F(GameMenu, ATapBetweenGamesDoesNothingButLeavesTheButtonReady) {
  launch();
  enterGame();
  seconds(0.6f);
  // A failed game stands for the time between two games. The button must stay enabled after the
  // refused tap, or it would be dead when the next game starts.
  manager().setGameFailure(true);
  tap(menu()->getShockWaveButton());
  EXPECT_TRUE(powerupsFired.empty());
  EXPECT_TRUE(menu()->getShockWaveButton()->getUserInteractionEnable());
}

TEST_F(GameMenu, TheLessonsButtonAnswersWhilePausedAndItsTapEndsTheLesson) {
  launch();
  // Entered with the lessons still to come, so the shock wave's button starts hidden and only
  // showUIForTutorial() brings it in.
  enterGame(1, false);
  RecordingTutorial tutorial;
  SeamFill<TMorlTutorialGuide> guide(TMorlFieldSeams::tutorial(), tutorial);
  int& resumed = tutorial.resumed;
  QvortalisCustomButton* button = menu()->getShockWaveButton();
  EXPECT_TRUE(near(button->getPosition(), screen(0.28f, -0.2f))) << "no lesson yet, no button";
  menu()->showUIForTutorial(HUD_SHOCKWAVE_POWERUP);
  seconds(0.25f);
  EXPECT_TRUE(near(button->getPosition(), screen(0.28f, 0.08f)));
  // For the lesson the button is lifted to z-order 50 and handled as a popup's button, which lets
  // it answer while the game is paused. The HUD moves to the back meanwhile. The tap has to undo
  // all three changes.
  EXPECT_EQ(button->getLocalZOrder(), 50);
  EXPECT_EQ(button->getButtonType(), TOUCH_OBJECT_POPUP);
  EXPECT_EQ(QvortalisHUDManager::getHUD()->getLocalZOrder(), QvortalisHUDManager::kBackZ);

  manager().setGamePaused(true);  // the lesson holds the game
  tap(button);
  EXPECT_EQ(powerupsFired, std::vector<int>{1});
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(button->getButtonType(), TOUCH_OBJECT_SCENE);
  EXPECT_EQ(button->getLocalZOrder(), 1);
  // The tap marks the lesson as played. Without this the button would be held back the next time
  // the power-ups are shown.
  EXPECT_TRUE(store().getBoolForKey(keys::kPlayedShockWaveTutorial));
  EXPECT_EQ(QvortalisHUDManager::getHUD()->getLocalZOrder(), QvortalisHUDManager::kNormalZ);
  EXPECT_EQ(analyticsEvents().back(), "Shock Wave");
}

// --- the notice reward -------------------------------------------------------------------------

struct NoticeTag {
  int tag;
  // Kinds 1 and 2 match the field's own numbers for its retry bonus. Kind 0 exists only in this
  // table: the marker planted before each row already makes the field report 1.
  int kind;  // 0 nothing, 1 power-ups, 2 a bonus gun
  int value;  // count or gun
  // Read for power-ups only; the rows of the other kinds carry a filler.
  enumHUDTypes type;
};

TEST_F(GameMenu, ANoticeTagPaysOnlyInsideItsBoundsAndIsClearedEitherWay) {
  launch();
  enterGame();
  // Counts are distances from a start within the range: 1013 is 3 past 1010 and gives three
  // thunders, 1002 is 1 past 1001 and gives one shock wave, 1099 gives 79 nukes. The starts 1001
  // and 1010 would give zero and so pay nothing. For guns, 205 gives gun 5 and 111 gives gun 11,
  // while 100 and 212 fall just outside.
  const NoticeTag tags[] = {
      {1013, 1, 3, HUD_THUNDER_POWERUP}, {1002, 1, 1, HUD_SHOCKWAVE_POWERUP}, {1099, 1, 79, HUD_NUKE_POWERUP},
      {205, 2, 5, HUD_SHOCKWAVE_POWERUP}, {111, 2, 11, HUD_SHOCKWAVE_POWERUP}, {100, 0, 0, HUD_SHOCKWAVE_POWERUP},
      {212, 0, 0, HUD_SHOCKWAVE_POWERUP}, {300, 0, 0, HUD_SHOCKWAVE_POWERUP}, {1000, 0, 0, HUD_SHOCKWAVE_POWERUP},
      {1001, 0, 0, HUD_SHOCKWAVE_POWERUP}, {1010, 0, 0, HUD_SHOCKWAVE_POWERUP}, {1100, 0, 0, HUD_SHOCKWAVE_POWERUP},
      {-5, 0, 0, HUD_SHOCKWAVE_POWERUP}};
  for (const NoticeTag& row : tags) {
    // A marker bonus shows whether the reward replaced it.
    field().addRetryPowerup(77, HUD_NUKE_POWERUP);
    // Cleared for each row, because a bonus gun sets it and the next row would otherwise seem to
    // have changed the gun.
    field().setChangeGunByPopup(false);
    store().setBoolForKey(true, keys::kOpenedByPushNotification);
    store().setIntForKey(row.tag, keys::kTagOfPushNotification);
    menu()->payNotificationReward();
    EXPECT_FALSE(store().getBoolForKey(keys::kOpenedByPushNotification)) << row.tag;
    EXPECT_EQ(store().getIntForKey(keys::kTagOfPushNotification), 0) << row.tag;
    if (row.kind == 0) {
      EXPECT_EQ(field().getRetryBonusKind(), 1) << row.tag << " gives nothing";
      // 77 differs from every value the table pays, so finding it again proves that the marker was
      // not replaced.
      EXPECT_EQ(field().getRetryValue(), 77) << row.tag;
      EXPECT_FALSE(field().getChangeGunByPopup()) << row.tag;
    } else if (row.kind == 1) {
      EXPECT_EQ(field().getRetryBonusKind(), 1) << row.tag;
      EXPECT_EQ(field().getRetryValue(), row.value) << row.tag;
      EXPECT_EQ(field().getRetryHUDType(), row.type) << row.tag;
    } else {
      EXPECT_EQ(field().getRetryBonusKind(), 2) << row.tag;
      EXPECT_EQ(field().getBonusGun(), row.value) << row.tag;
      EXPECT_TRUE(field().getChangeGunByPopup()) << row.tag;
    }
  }
  // Without the flag a stored tag pays nothing and stays.
  field().addRetryPowerup(77, HUD_NUKE_POWERUP);
  // The last row left the flag cleared, so only the tag is planted. A tag without its flag is
  // neither paid nor wiped, which shows that the flag is tested before the tag is touched.
  store().setIntForKey(1013, keys::kTagOfPushNotification);
  menu()->payNotificationReward();
  EXPECT_EQ(field().getRetryValue(), 77);
  EXPECT_EQ(store().getIntForKey(keys::kTagOfPushNotification), 1013);
}

TEST_F(GameMenu, ANoticeOfThreeThundersFliesThemOntoTheButtonWhenTheGameStarts) {
  launch();
  // The notice is stored before the game is entered, because it is paid as the game starts. The
  // thunders count only once they land on the button, hence the wait for the new total.
  store().setBoolForKey(true, keys::kOpenedByPushNotification);
  store().setIntForKey(1013, keys::kTagOfPushNotification);
  const int before = manager().getPowerupCount(HUD_THUNDER_POWERUP);
  enterGame();
  ASSERT_TRUE(runUntil([&] { return manager().getPowerupCount(HUD_THUNDER_POWERUP) == before + 3; }, 3));
  EXPECT_EQ(countText(menu()->getThunderButton()), std::to_string(before + 3));
  EXPECT_FALSE(store().getBoolForKey(keys::kOpenedByPushNotification));
}

// --- the retry bonus ---------------------------------------------------------------------------

struct RetryBonus {
  int stored;
  int bonus;
  int after;
};

TEST_F(GameMenu, ARetryBonusThatWouldReachAHundredIsDropped) {
  launch();
  enterGame();
  // The bonus is taken whole or not at all, never cut down to fit: 50 + 49 makes 99 and is kept,
  // while 50 + 50 would make 100 and leaves the stored 50. A bonus of 150 is dropped even on an
  // empty stock.
  const RetryBonus bonuses[] = {{2, 3, 5}, {98, 1, 99}, {99, 1, 99}, {50, 49, 99}, {50, 50, 50}, {0, 150, 0}};
  for (const RetryBonus& row : bonuses) {
    manager().updatePower(HUD_NUKE_POWERUP, row.stored);
    menu()->addRetryBonus(row.bonus, HUD_NUKE_POWERUP);
    EXPECT_EQ(manager().getPowerupCount(HUD_NUKE_POWERUP), row.after) << row.stored << " + " << row.bonus;
  }
}

TEST_F(GameMenu, ARetryBonusFliesFromTheCentreToItsButtonBeforeItCounts) {
  launch();
  enterGame();
  manager().updatePower(HUD_SHOCKWAVE_POWERUP, 4);
  // The flying picture is a child of the menu, so the number of children shows when it appears and
  // when it is removed again.
  const std::size_t children = menu()->getChildrenCount();
  menu()->playPowerupAddAnimation(2, HUD_SHOCKWAVE_POWERUP);
  ASSERT_EQ(menu()->getChildrenCount(), children + 1);
  // The flight ends between 0.5 s and 0.65 s. Stock, label and removal of the picture all belong
  // to the landing, so leaving the scene earlier would leave the stock unchanged.
  seconds(0.5f);
  EXPECT_EQ(manager().getPowerupCount(HUD_SHOCKWAVE_POWERUP), 4) << "still on its way";
  seconds(0.15f);
  EXPECT_EQ(manager().getPowerupCount(HUD_SHOCKWAVE_POWERUP), 6);
  EXPECT_EQ(countText(menu()->getShockWaveButton()), "6");
  EXPECT_EQ(menu()->getChildrenCount(), children) << "the flying copy is gone";
}

// --- the kill counter --------------------------------------------------------------------------

TEST_F(GameMenu, TheKillCounterRollsThePreviousCountAwayAndFitsItsHolder) {
  launch();
  enterGame();
  // The new count must be set first, since the update reads it from the manager. The roll then
  // holds the count before it, 7 - 1 = 6, in cell 0 and the new one in cell 1.
  manager().setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, 7);
  menu()->updateZombieGravetally();
  engine::TableView* counter = menu()->getKillCounter();
  // A cell is as high as the holder, so moving the content by one holder height moves it by
  // exactly one number.
  const float cell = menu()->getCounterHolder()->getContentSize().height;
  EXPECT_EQ(counter->getDataSource()->numberOfCellsInTableView(counter), 2) << "the previous and the new count";
  EXPECT_FLOAT_EQ(counter->getContentOffset().y, -cell) << "the roll starts one number back";
  engine::Label* previousShown = counterCell(0);
  ASSERT_NE(previousShown, nullptr);
  EXPECT_EQ(previousShown->getString(), "6");
  // Caught halfway, strictly between both ends, to show that the number rolls and does not jump.
  // The roll is over 0.45 s after the update.
  seconds(0.2f);
  EXPECT_GT(counter->getContentOffset().y, -cell);
  EXPECT_LT(counter->getContentOffset().y, 0);
  seconds(0.25f);
  EXPECT_FLOAT_EQ(counter->getContentOffset().y, 0);
  engine::Label* newShown = counterCell(1);
  ASSERT_NE(newShown, nullptr);
  EXPECT_EQ(newShown->getString(), "7");

  manager().setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, 1234);
  menu()->updateZombieGravetally();
  // The holder is stretched to the measured text plus a margin of 0.15 of its own width: a text 80
  // wide in a holder 100 wide gives a scale of 0.95.
  const float width = manager().getSizeOfString("1234", QvortalisGameMenuScene::kFont, 40).width;
  EXPECT_FLOAT_EQ(menu()->getCounterHolder()->getScaleX(),
                  width / menu()->getCounterHolder()->getContentSize().width + 0.15f);
}

TEST_F(GameMenu, TheKillCounterOfAGameAtAHighStageHoldsTwoNumbersNotMillions) {
  launch();
  enterGame();
  // Stage 9,999 starts at 5 x 9999 x 9998 kills.
  manager().setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, 499850010);
  menu()->updateZombieGravetally();
  engine::TableView* counter = menu()->getKillCounter();
  EXPECT_EQ(counter->getDataSource()->numberOfCellsInTableView(counter), 2);
  seconds(0.5f);
  ASSERT_NE(counterCell(1), nullptr);
  EXPECT_EQ(counterCell(1)->getString(), "499850010");
  // Counts the cells actually built as well, since the data source could report two while old
  // cells stayed in the container.
  EXPECT_LE(counter->getContainer()->getChildrenCount(), 2u);
}

// --- the bonus gun -----------------------------------------------------------------------------

TEST_F(GameMenu, TheBonusGunCounterShowsTwoPicturesAndGoesWithItsLastBullet) {
  launch();
  enterGame();
  // The last argument tells whether the UI is on show. With true the label appears at its place;
  // with false, further down, it waits above the screen.
  menu()->addUIForBonusGun(GUN_PEPPER, 12, true);
  engine::Label* label = menu()->getBonusGunLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(menu()->getBonusGunShown());
  EXPECT_EQ(label->getString(), " 12");
  EXPECT_TRUE(near(label->getPosition(), screen(0.1f, 0.815f)));
  ASSERT_EQ(label->getChildrenCount(), 2u);
  auto* first = static_cast<engine::Sprite*>(label->getChildren()[0]);
  // The gun is drawn as two halves of one picture: the first is moved left by its scaled width and
  // the second, mirrored, stands at 0, so that they meet. Each gun has its own scale, and the
  // offset has to follow it.
  auto* second = static_cast<engine::Sprite*>(label->getChildren()[1]);
  EXPECT_FLOAT_EQ(first->getScale(), 0.35f);
  EXPECT_FLOAT_EQ(first->getPositionX(), -0.35f * first->getContentSize().width);
  EXPECT_FLOAT_EQ(second->getPositionX(), 0);
  EXPECT_FALSE(first->isFlippedX());
  EXPECT_TRUE(second->isFlippedX());
  seconds(0.55f);
  EXPECT_EQ(label->getOpacity(), 255);

  menu()->updateBullectCount(4);
  EXPECT_EQ(label->getString(), " 4");
  // A pulse takes time, so it is looked at twice: 0.2 s in, the label is clearly larger, and after
  // 0.85 s it is back at its normal size.
  seconds(0.2f);
  EXPECT_GT(label->getScale(), 1.01f) << "few bullets left: it pulses";
  seconds(0.65f);
  EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
  // The next update makes the menu drop its pointer at once, while the label fades for a moment
  // longer. This reference keeps it valid for the text and parent checks that follow.
  engine::RefPtr<engine::Label> keep(label);
  menu()->updateBullectCount(-2);
  EXPECT_EQ(label->getString(), " 0");
  EXPECT_FALSE(menu()->getBonusGunShown());
  EXPECT_EQ(menu()->getBonusGunLabel(), nullptr);
  seconds(0.45f);
  EXPECT_EQ(label->getParent(), nullptr);

  menu()->addUIForBonusGun(GUN_PLASMA, 3, false);
  label = menu()->getBonusGunLabel();
  EXPECT_TRUE(near(label->getPosition(), screen(0.1f, 1.2f))) << "hidden until the UI shows";
  // Fetched again from the new label, because the earlier pictures belong to the one that has just
  // been removed.
  first = static_cast<engine::Sprite*>(label->getChildren()[0]);
  EXPECT_FLOAT_EQ(first->getScale(), 0.5f);
  EXPECT_FLOAT_EQ(first->getPositionX(), -0.5f * first->getContentSize().width);
}

// --- pause and resume --------------------------------------------------------------------------

TEST_F(GameMenu, APauseStopsThePhysicsAndTheResumeBringsTheUIBack) {
  launch();
  enterGame();
  // Pause and resume go through the base scene, which handles the physics and the menu together.
  // The UI is hidden by hand here, so its return shows that the resume brought it back.
  base().handleGamePause();
  EXPECT_FLOAT_EQ(physicsSpeed(), 0);
  menu()->hideUIForGame();
  seconds(0.55f);
  base().handleGameResume();
  EXPECT_FLOAT_EQ(physicsSpeed(), 1);
  EXPECT_FALSE(manager().getGamePaused());
  seconds(0.55f);
  EXPECT_TRUE(near(menu()->getSettingsButton()->getPosition(), screen(0.07f, 0.08f)));

  // A failed game stays paused for its popups.
  manager().setGameFailure(true);
  base().handleGamePause();
  base().handleGameResume();
  EXPECT_TRUE(manager().getGamePaused());
  EXPECT_FLOAT_EQ(physicsSpeed(), 0);
}

// --- game over, retry, leaving -----------------------------------------------------------------

TEST_F(GameMenu, GameOverOpensTheResultPopupCountsTheGameAndTakesTheFieldBackToItsMenuLook) {
  launch();
  enterGame();
  menu()->addUIForBonusGun(GUN_SONAR, 5, true);
  const int plays = manager().getGamePlayCount();
  // With one revive already used, showRevivePopup() skips the offer and goes straight to the
  // result. That path is the one that counts the game.
  manager().setGameReviveCount(1);  // revived once already: the failure is the game over
  menu()->showRevivePopup();
  EXPECT_FALSE(manager().getGameStarted());
  EXPECT_FLOAT_EQ(physicsSpeed(), 0);
  EXPECT_EQ(manager().getGamePlayCount(), plays + 1);
  EXPECT_EQ(menu()->getBonusGunLabel(), nullptr);
  QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
  ASSERT_NE(popups->getCurrentPopup(), nullptr);
  EXPECT_EQ(popups->getCurrentPopup()->getPopupType(), POPUP_GAME_RESULT);
  ASSERT_TRUE(runUntil([&] { return popups->getHasPopupAppeared(); }, 3));
  // The field changes its look only after the popup has landed, so one more frame is stepped
  // before looking. The player is gone from then on and getPlayer() gives null.
  frames(1);
  EXPECT_EQ(field().getPlayer(), nullptr) << "the field took its menu look once the popup landed";

  // A call without a started game changes nothing.
  menu()->showRevivePopup();
  EXPECT_EQ(manager().getGamePlayCount(), plays + 1);
}

TEST_F(GameMenu, ARevivedGameCountsTheReviveAndRestartsWithAFreeShockWave) {
  launch();
  enterGame();
  menu()->hideUIForGame();
  seconds(0.55f);
  // Reviving has two parts: this call counts the revive and brings the UI back, and the callback
  // after the animation restarts play. The test calls the callback itself.
  menu()->reviveGame();
  EXPECT_EQ(manager().getGameReviveCount(), 1);
  seconds(0.55f);
  EXPECT_TRUE(near(menu()->getSettingsButton()->getPosition(), screen(0.07f, 0.08f))) << "the UI came back";
  // The game never failed in this test, so the state of a failed game is set by hand. The callback
  // has to reverse each of these flags and set the physics going again.
  manager().setGameStarted(false);
  manager().setGameFailure(true);
  manager().setGamePaused(true);
  menu()->reviveAnimationCallback();
  EXPECT_TRUE(manager().getGameStarted());
  EXPECT_FALSE(manager().getGameFailure());
  EXPECT_FLOAT_EQ(physicsSpeed(), 1);
  EXPECT_EQ(powerupsFired, std::vector<int>{1});

  // A revived game is never offered a second revive: its next failure is the game over.
  const int plays = manager().getGamePlayCount();
  menu()->showRevivePopup();
  EXPECT_EQ(manager().getGamePlayCount(), plays + 1);
}

TEST_F(GameMenu, RetryStartsTheNextGameFromTheSelectedStage) {
  launch();
  enterGame(2);
  // The wave is moved on to 3 so that finding 2 afterwards proves a return to the selected stage,
  // not a value that was never changed.
  manager().setWaveCount(3);
  manager().setGameReviveCount(1);
  menu()->showRevivePopup();
  ASSERT_TRUE(runUntil([&] { return QvortalisPopupManager::getInstance()->getHasPopupAppeared(); }, 3));
  menu()->retryGame();
  EXPECT_FLOAT_EQ(physicsSpeed(), 1);
  EXPECT_EQ(manager().getWaveCount(), 2);
  EXPECT_EQ(menu()->getStageLabel()->getString(), "Stage 2");
  EXPECT_FALSE(field().getUserTapped());
  // The result popup is still open after the retry and is taken away by hand, so that the gun
  // selection can come up next.
  QvortalisPopupManager::getInstance()->removePopup(false);
  // With a game over counted the next game opens on the gun selection; it is closed.
  ASSERT_TRUE(runUntil(
      [&] {
        // The current popup may be null or another one while the game restarts, so its type is
        // checked on every step. It must also have landed before it is removed.
        QvortalisPopupBase* popup = QvortalisPopupManager::getInstance()->getCurrentPopup();
        return popup && popup->getPopupType() == POPUP_GUN_SELECT && QvortalisPopupManager::getInstance()->getHasPopupAppeared();
      },
      8));
  QvortalisPopupManager::getInstance()->removePopup(false);
  // The player is part of the condition because the game over took him off the field; the flags
  // alone do not show that he is back.
  ASSERT_TRUE(runUntil([&] { return manager().getGameStarted() && !manager().getGamePaused() && field().getPlayer(); }, 8))
      << "a new game runs";
  EXPECT_FALSE(manager().getGameFailure());
  EXPECT_FLOAT_EQ(field().getScale(), 0.8f);
}

TEST_F(GameMenu, LeavingFlashesWhiteHandsOverToTheMainMenuAndUnloads) {
  launch();
  enterGame();
  menu()->addUIForBonusGun(GUN_SONAR, 5, true);
  menu()->backToMainMenu();
  EXPECT_FALSE(manager().getGameStarted());
  EXPECT_FALSE(manager().getGameQuitInMiddle());
  EXPECT_FALSE(manager().getHasBonusGun());
  EXPECT_EQ(menu()->getBonusGunLabel(), nullptr);
  engine::Node* flash = nullptr;
  // The flash hangs on the base scene, not on the menu that is about to go. Its z-order alone
  // could belong to another node, so the type is checked as well.
  for (engine::Node* child : base().getChildren())
    if (child->getLocalZOrder() == QvortalisGameMenuScene::kFlashZOrder && dynamic_cast<engine::LayerColor*>(child))
      flash = child;
  ASSERT_NE(flash, nullptr) << "a white flash over everything";
  EXPECT_EQ(flash->getColor(), (engine::Color3B{255, 255, 255}));
  ASSERT_TRUE(runUntil([&] { return base().getCurrentScreenType() == SCENE_MAIN_MENU; }, 2));
  // The static pointer has to be cleared when the scene goes, because the field calls the menu
  // through it and would otherwise reach a destroyed object.
  EXPECT_EQ(QvortalisGameMenuScene::loaded(), nullptr) << "the field's calls no longer reach it";
  EXPECT_FLOAT_EQ(physicsSpeed(), 1);
}

TEST_F(GameMenu, LeavingFromTheSettingsMarksTheGameQuitInTheMiddle) {
  launch();
  enterGame();
  // The selected settings button is the only difference from the test before, and it alone turns
  // leaving into quitting in the middle. The menu is still there right after the call, so the
  // button can be seen released before the scenes change.
  menu()->getSettingsButton()->setButtonSelected();  // as the open panel leaves it
  menu()->backToMainMenu();
  EXPECT_TRUE(manager().getGameQuitInMiddle());
  EXPECT_FALSE(menu()->getSettingsButton()->getButtonSelected());
  ASSERT_TRUE(runUntil([&] { return base().getCurrentScreenType() == SCENE_MAIN_MENU; }, 2));
}

}  // namespace
}  // namespace gt_testing
