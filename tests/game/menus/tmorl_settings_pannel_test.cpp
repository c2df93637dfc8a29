// The settings panel in a launched game: its two button sets, growing in and shrinking away, the
// sound switch, the popups it opens from the main menu (and opens again after them), and home and
// help during a game.
#include "game/menus/tmorl_settings_pannel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/popups/tmorl_play_tutorial_popup.h"
#include "game/popups/tmorl_rate_popup.h"
#include "game/tmorl_game_settings.h"
#include "game_menu_fixture.h"
#include "main_menu_fixture.h"

namespace gt_testing {
namespace {

// The 0.05 on top of the animation time lets the growing or shrinking finish before a test checks
// its result, since the buttons refuse taps until the panel is fully grown.
constexpr double kPanelTime = TMorlSettingsPannel::kAnimationTime + 0.05;
constexpr double kPopupLanded = 1.0;  // a popup's fall, jumps and dust are over
constexpr double kPopupGone = 0.5;    // a popup has flown out

// Asked for afresh at each use instead of being kept in a variable: the answer turns null as soon
// as a panel starts to close, and is set again when one reopens.
TMorlSettingsPannel* panel() { return TMorlSettingsPannel::shown(); }

// Matches by index, so the panel's name list and button list must run in the same order. Gives
// null both when no panel is shown and when the shown set has no button of that name, as with
// "home" in the main menu.
QvortalisCustomButton* panelButton(const std::string& name) {
  TMorlSettingsPannel* shown = panel();
  if (!shown) return nullptr;
  for (std::size_t i = 0; i < shown->getButtons().size(); ++i)
    if (shown->getButtonNames()[i] == name) return shown->getButtons()[i];
  return nullptr;
}

QvortalisPopupManager& popups() { return *QvortalisPopupManager::getInstance(); }

// Turns "no popup" into POPUP_NONE, so a test can compare the type in one expectation without
// checking the pointer first.
enumPopupTypes currentPopup() {
  QvortalisPopupBase* popup = popups().getCurrentPopup();
  return popup ? popup->getPopupType() : POPUP_NONE;
}

// Reads the saved setting itself, so a test can tell a switch that was stored from one changed
// only in the manager.
bool storedSound() { return QvortalisUserDefault::getInstance()->getBoolForKey(QvortalisStoredKeys::kCanPlaySound); }

class MainMenuSettings : public MainMenuTest {
protected:
  // The ASSERT needs a function that returns void, and its failure leaves only this helper: the
  // calling test still goes on.
  void openPanel() {
    launchToMenu();
    tap(menu()->getSettingsButton());
    seconds(kPanelTime);
    ASSERT_NE(panel(), nullptr);
  }
  // Follows one round trip: the tap removes the panel and brings up the popup at once, the popup
  // lands and is closed, and the panel must stay away until the flight out is over. The panel is
  // checked on both sides of that wait, so reopening too early fails as surely as not reopening.
  void popupReopensThePanel(const char* button, enumPopupTypes popup, const char* event) {
    openPanel();
    tap(panelButton(button));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(currentPopup(), popup);
    EXPECT_EQ(analyticsEvents().back(), event);
    seconds(kPopupLanded);
    ASSERT_NE(popups().getCurrentPopup(), nullptr);
    // Calls the close action through the base class, so the same steps serve any popup type
    // without knowing its buttons.
    popups().getCurrentPopup()->closeBtnAction(nullptr);
    EXPECT_EQ(panel(), nullptr) << "not while the popup flies out";
    seconds(kPopupGone);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(menu()->getSettingsButton()->getButtonSelected());
  }
};

TEST_F(MainMenuSettings, TheMainMenuSetGrowsOutOfTheCornerAndATapAnywhereClosesIt) {
  launchToMenu();
  tap(menu()->getSettingsButton());
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->getButtonSet(), TMorlSettingsPannel::ButtonSet::MainMenu);
  // Compares whole vectors, so a missing, extra or reordered button fails, not just a wrong name.
  EXPECT_EQ(panel()->getButtonNames(), (std::vector<std::string>{"sound", "leaderboard", "credits", "share", "rate"}));
  EXPECT_FALSE(panel()->getPausedLabel()->isVisible()) << "the main menu's panel has no title";
  EXPECT_TRUE(menu()->getSettingsButton()->getButtonSelected());
  EXPECT_TRUE(manager().getGamePaused());
  EXPECT_FALSE(menu()->getStatsButton()->getUserInteractionEnable());
  for (QvortalisCustomButton* button : panel()->getButtons())
    EXPECT_FALSE(button->getUserInteractionEnable()) << "no taps while it grows";

  seconds(kPanelTime);
  EXPECT_FLOAT_EQ(panel()->getButtonLayer()->getScale(), 1.0f);
  for (QvortalisCustomButton* button : panel()->getButtons()) EXPECT_TRUE(button->getUserInteractionEnable());

  touchDown(manager().getScreenPosition(0.6f, 0.6f));
  touchUp(manager().getScreenPosition(0.6f, 0.6f));
  EXPECT_EQ(panel(), nullptr) << "closing forgets the panel at once";
  EXPECT_FALSE(menu()->getSettingsButton()->getButtonSelected());
  EXPECT_FALSE(manager().getGamePaused());
  EXPECT_TRUE(menu()->getStatsButton()->getUserInteractionEnable());
  seconds(kPanelTime);
  // The menu's own pointer is checked only after the shrinking time, whereas panel() was already
  // null right after the touch.
  EXPECT_EQ(menu()->getSettingsPanel(), nullptr);
}

TEST_F(MainMenuSettings, TheSoundButtonFlipsTheStoredSwitchAndItsIconAndClicksOnlyWhenOn) {
  openPanel();
  ASSERT_TRUE(manager().getPlaySound());
  // Drops whatever was logged while the panel was being opened, so the counts below cover only the
  // two taps on the sound button.
  sound.clear();
  tap(panelButton("sound"));
  EXPECT_FALSE(manager().getPlaySound());
  EXPECT_FALSE(storedSound());
  EXPECT_EQ(panelButton("sound")->getNormalFrameName(), TMorlSettingsPannel::kSoundOffNormal);
  EXPECT_EQ(sound.count("UI/Generic_Button_FX"), 0) << "the click is silenced with the rest";
  EXPECT_FALSE(sound.callsStartingWith("stop music").empty()) << "all sound stops";

  tap(panelButton("sound"));
  EXPECT_TRUE(manager().getPlaySound());
  EXPECT_TRUE(storedSound());
  EXPECT_EQ(panelButton("sound")->getNormalFrameName(), TMorlSettingsPannel::kSoundOnNormal);
  // The log is not cleared between the taps: 0 clicks after switching off plus 1 after switching
  // on gives 1. The click therefore follows the new state of the switch, not the old one.
  EXPECT_EQ(sound.count("UI/Generic_Button_FX"), 1);
}

TEST_F(MainMenuSettings, ThePanelOpensWithTheOffIconWhenTheSoundIsOff) {
  launchToMenu();
  // Set through the manager before the panel exists, so the off icon must come from reading the
  // switch on opening and not from a tap that flips it.
  manager().setPlaySound(false);
  tap(menu()->getSettingsButton());
  ASSERT_NE(panelButton("sound"), nullptr);
  EXPECT_EQ(panelButton("sound")->getNormalFrameName(), TMorlSettingsPannel::kSoundOffNormal);
}

TEST_F(MainMenuSettings, CreditsCloseThePanelAndOpenItAgainOnlyOnceTheyHaveGone) {
  popupReopensThePanel("credits", POPUP_CREDITS, "Credit Button Clicked");
}

TEST_F(MainMenuSettings, TheRateRequestClosesThePanelAndOpensItAgainOnlyOnceItHasGone) {
  popupReopensThePanel("rate", POPUP_RATE, "Rate button clicked");
}

TEST_F(MainMenuSettings, RateUsOpensTheStorePageOnceThePopupHasFlownOut) {
  openPanel();
  tap(panelButton("rate"));
  seconds(kPopupLanded);
  // The cast gives null for no popup or one of another type, and the ASSERT then ends the test
  // before the pointer is used.
  auto* rate = dynamic_cast<TMorlRatePopup*>(popups().getCurrentPopup());
  ASSERT_NE(rate, nullptr);
  tap(rate->getRateButton());
  EXPECT_TRUE(platform().getOpenedURLs().empty());
  seconds(kPopupGone);
  // Comparing with a one-element list also proves that the page is opened once, not twice.
  EXPECT_EQ(platform().getOpenedURLs(), std::vector<std::string>{TMorlGameSettings::storePageAddress()});
}

class GameMenuSettings : public GameMenuTest {
protected:
  void openPanel() {
    launch();
    enterGame();
    tap(menu()->getSettingsButton());
    seconds(kPanelTime);
    ASSERT_NE(panel(), nullptr);
  }
};

TEST_F(GameMenuSettings, TheInGameSetPausesTheGameUnderGamePausedAndATapResumesIt) {
  openPanel();
  EXPECT_EQ(panel()->getButtonSet(), TMorlSettingsPannel::ButtonSet::GameMenu);
  EXPECT_EQ(panel()->getButtonNames(), (std::vector<std::string>{"home", "sound", "leaderboard", "help", "share"}));
  EXPECT_TRUE(panel()->getPausedLabel()->isVisible());
  EXPECT_EQ(panel()->getPausedLabel()->getString(), "GAME PAUSED");
  EXPECT_TRUE(manager().getGamePaused());

  touchDown(screen(0.7f, 0.6f));
  touchUp(screen(0.7f, 0.6f));
  EXPECT_EQ(panel(), nullptr);
  EXPECT_FALSE(manager().getGamePaused()) << "play goes on";
  EXPECT_FALSE(menu()->getSettingsButton()->getButtonSelected());
}

TEST_F(GameMenuSettings, HomeLeavesTheGameInTheMiddleForTheMainMenu) {
  openPanel();
  tap(panelButton("home"));
  EXPECT_EQ(sound.count("UI/Settings_Button_Home"), 1);
  // Both flags change with the tap itself, while the change of scene takes time and is waited for
  // below.
  EXPECT_FALSE(manager().getGameStarted());
  EXPECT_TRUE(manager().getGameQuitInMiddle());
  ASSERT_TRUE(runUntil([&] { return base().getCurrentScreenType() == SCENE_MAIN_MENU; }, 3));
}

TEST_F(GameMenuSettings, HelpAsksAboutTheTutorialAndNoOpensThePanelAgainAfterTheQuestion) {
  openPanel();
  tap(panelButton("help"));
  EXPECT_EQ(currentPopup(), POPUP_PLAY_TUTORIAL);
  EXPECT_EQ(panel(), nullptr);
  seconds(kPopupLanded);
  // The panel is gone but the pause must outlast it, or play would go on behind the question.
  EXPECT_TRUE(manager().getGamePaused());
  auto* question = dynamic_cast<TMorlPlayTutorialPopup*>(popups().getCurrentPopup());
  ASSERT_NE(question, nullptr);
  tap(question->getNoButton());
  EXPECT_EQ(panel(), nullptr);
  seconds(kPopupGone);
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->getButtonSet(), TMorlSettingsPannel::ButtonSet::GameMenu);
  EXPECT_FALSE(field().getHasTutorial());
}

TEST_F(GameMenuSettings, YesRestartsTheGameAsTheTutorialFromItsFirstStage) {
  launch();
  enterGame(6);
  // Entering with 6 and planting 40 kills makes the final checks for wave 1 and 0 kills
  // meaningful: those values have to come from the restart.
  manager().setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, 40);
  tap(menu()->getSettingsButton());
  seconds(kPanelTime);
  tap(panelButton("help"));
  seconds(kPopupLanded);
  auto* question = dynamic_cast<TMorlPlayTutorialPopup*>(popups().getCurrentPopup());
  ASSERT_NE(question, nullptr);
  tap(question->getYesButton());
  // Checked at the tap and again after the restart, which must not lose the tutorial flag.
  EXPECT_TRUE(field().getHasTutorial());
  EXPECT_EQ(field().getTutorialStep(), 0);
  EXPECT_EQ(manager().getPlayerGun(), GUN_DRUNKARD) << "the tutorial is played with the first gun";
  // Waits 0.5 + 0.2 = 0.7 in all, leaving the restart a little time after the popup has flown out.
  seconds(kPopupGone + 0.2);
  EXPECT_EQ(currentPopup(), POPUP_NONE);
  EXPECT_EQ(base().getCurrentScreenType(), SCENE_GAME_MENU) << "the game restarts where it is";
  EXPECT_TRUE(field().getHasTutorial());
  EXPECT_EQ(manager().getWaveCount(), 1) << "the tutorial is played on stage 1";
  EXPECT_EQ(manager().getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED), 0);
}

}  // namespace
}  // namespace gt_testing
