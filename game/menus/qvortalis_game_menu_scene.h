#pragma once
// The in-game menu: the display scene (type 3) that sits over the play field while a game runs.
//
// It shows the stage title, the kill counter (a rolling number in a table view), the settings
// button, the three power-up buttons (shock wave, thunder, nuke), the bonus-gun counter and the
// tutorial hand. It turns the player's touches into shooting (tap and hold) and instant aiming (a
// quick swipe), and drives pause, resume, background and foreground during play, the revive offer,
// the game-over popup, the retry and the way back to the main menu.
//
// A game as this scene sees it:
//   entering   loadScene builds every element at its hidden place (off screen) and the HUD takes
//              its game layout; playAppearTransitionAnimation: the base scene's changeScene, the
//              game paused, the field bounces in (0.6 s); then playUIAppearAnimation ->
//              uiAppearAnimationCompleted: the notice reward, the field's uiForGameMenu, the stage
//              title animation, the game music and the ambience loop (every 20..40 s)
//   playing    the field calls showUIForGame / updateZombieGravetally / addUIForBonusGun ... on the
//              loaded menu (`loaded()`), through TMorlGameMenuLink (tmorl_game_menu_link.h)
//   failure    showRevivePopup -> the revive offer (TMorlInformationPopupBase, once a game; a
//              second failure goes straight to showGameOverPopup) -> reviveGame, or the game over
//   game over  showGameOverPopup -> the result popup; retryGame starts the next game here,
//              addContentForRetry / backToMainMenu leave
//   leaving    playDisappearTransitionAnimation: a white flash over the base scene, everything slides
//              off in 0.5 s, then the base scene adds the next display scene
//
// Coming back from the background in the middle of a running game shows the pause screen, whose
// play button resumes it.
//
// Touches (forwarded by the base scene): touch-down holds the trigger (setUserTapped(true)); a move
// of more than 30 points arms a swipe for 0.3 s; a touch lifted while a swipe is armed turns the old
// man to the swipe's angle at once (jumpPlayerByUser). While the game is paused touches only serve
// the tutorial. A new player's first game (game play count -1) is the guided tutorial: the
// tutorial's rules here act while the play field reports it, and the touches a lesson waits for
// go to the tutorial (TMorlFieldSeams).
//
// The settings button opens and closes the settings panel (tmorl_settings_pannel.h) with the
// in-game set: while it is open the game is paused (the play time stops too), the power-up
// buttons hide and a tap anywhere closes it again.
//
// What the game runs without, and what happens in its place (each logs where it is reached):
//   - the buy-power-up popup: the UI hides and the popup manager logs the type it cannot show;
//   - interstitial ads: loadInterstitialAds shows the game over at once.

// Main thread only.

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/ui/table_view.h"
#include "framework/qvortalis_base_display_scene.h"
#include "framework/qvortalis_hud_types.h"
#include "game/menus/qvortalis_bonus_gun_counter.h"
#include "game/menus/qvortalis_powerup_buttons.h"
#include "game/menus/qvortalis_swipe_tracker.h"
#include "game/tmorl_gun_types.h"

namespace engine {
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace engine

class QvortalisCustomButton;
class TMorlInformationPopupBase;
class TMorlSettingsPannel;

class QvortalisGameMenuScene : public QvortalisBaseDisplayScene,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
public:
  // Layout, as fractions of the visible area.
  static constexpr float kShownY = 0.08f;      // buttons at the bottom
  static constexpr float kHiddenY = -0.2f;     // buttons below the screen
  static constexpr float kTopShownY = 0.93f;   // the zombie icon
  static constexpr float kTopHiddenY = 1.2f;   // icon, stage label, bonus-gun label above the screen
  static constexpr float kSettingsX = 0.07f;
  static constexpr float kShockWaveX = 0.28f;
  static constexpr float kThunderX = 0.38f;
  static constexpr float kNukeX = 0.48f;
  static constexpr float kIconX = 0.5f;
  static constexpr float kBonusGunX = 0.1f;
  static constexpr float kBonusGunShownY = 0.815f;
  static constexpr float kStageLabelY = 0.85f;
  static constexpr int kButtonZOrder = 5;
  static constexpr int kTutorialZOrder = 50;  // an element the tutorial points at
  static constexpr const char* kFont = "Boogaloo-Regular.otf";
  // Touches: a move beyond this many points arms a swipe for kSwipeWindow seconds.
  static constexpr float kSwipeDistance = QvortalisSwipeTracker::kDistance;
  static constexpr float kSwipeWindow = QvortalisSwipeTracker::kWindow;
  // A retry bonus that would take a power-up count to this or more is dropped.
  static constexpr int kMaxPowerupCount = QvortalisPowerupButtons::kMaxCount;
  // The white flash of leaving, over everything in the base scene.
  static constexpr int kFlashZOrder = 101;
  static constexpr float kFlashDuration = 0.8f;  // seconds

  // A new scene (type 3), autoreleased; its widgets are made by loadScene.
  static QvortalisGameMenuScene* create();
  // The menu between its loadScene and its removeScene (or its end), or null.
  static QvortalisGameMenuScene* loaded();

  // --- the display-scene protocol ---------------------------------------------------------------
  void addUI() override;
  void playUIAppearAnimation() override;
  void playUIDisappearAnimation() override;
  void uiAppearAnimationCompleted() override;
  void uiDisappearAnimationCompleted() override;
  // Loads the player-intro sheet, builds the UI, fills the play field's menu hooks.
  void loadScene() override;
  // Clears the play field's menu hooks, then the base body.
  void removeScene() override;
  void playAppearTransitionAnimation() override;
  void playDisappearTransitionAnimation() override;
  void handleGamePause() override;
  void handleGameResume() override;
  void handleApplicationEnterBackground() override;
  void handleApplicationEnterForeground() override;
  void handleTouchBegin(engine::Touch* touch, engine::Node* node) override;
  void handleTouchMove(engine::Touch* touch, engine::Node* node) override;
  void handleTouchEnd(engine::Touch* touch, engine::Node* node) override;
  void handleTouchCancel(engine::Touch* touch, engine::Node* node) override;

  // --- called by the play field -----------------------------------------------------------------
  void showUIForGame();
  void hideUIForGame();
  // hideUIForGame without the bonus-gun label.
  void hideUI();
  // "Stage " + the wave count, and the stage animation again.
  void updateWave();
  // The kill counter rolls to the current kill count.
  void updateZombieGravetally();
  void addUIForBonusGun(enumGunType gun, int bullets, bool visible);
  void updateBullectCount(int bullets);
  // The retry bonus flies from the centre to its button, then addRetryBonus.
  void playPowerupAddAnimation(int count, enumHUDTypes type);
  void playHandAnimation();
  void showUIForTutorial(enumHUDTypes type);
  void actionForTutorial();
  void showRevivePopup();
  void reviveGame();
  void reviveAnimationCallback();
  void showGameOverPopup();
  void playStageAnimation();

  // --- called by the tutorial, the settings panel and the popups --------------------------------
  void disableWaveCount();
  void backToMainMenu();
  void closeSettingForPopup();
  void openSettingFromPopup();
  void openSettingPannel();
  void closeSettingPannel();
  // The open settings panel, or null.
  TMorlSettingsPannel* getSettingsPanel() const { return settingsPanel_; }
  void retryGame();
  // The result popup's way home: the play field's uiBackToMainMenu.
  void addContentForRetry();
  // Shows the game-over popup at once: the game shows no interstitial ads.
  void loadInterstitialAds();

  // --- power-ups --------------------------------------------------------------------------------
  // Count 0: "+"; a positive count: the number (label scale 0.8 from 100 on); negative: nothing.
  void updateLabelForPowerUpButtons(QvortalisCustomButton* button, enumHUDTypes type);
  void addRetryBonus(int count, enumHUDTypes type);
  void showPowerupUI();
  void hidePowerupUI();
  // The "Unlock at Rank:" bubble over the thunder (6) or nuke (7) button.
  void showBubble(enumHUDTypes type);
  void buyPowerUpPopup();

  // The reward of the local notice that opened the app, once: a bonus gun (tags 100..199 and
  // 200..299 give gun t - 100 and t - 200, only guns 1..11) or a retry power-up (tags 1001..1009
  // shock waves, 1010..1019 thunders, 1020..1099 nukes, counted from the first tag of the kind;
  // a count below 1 gives nothing). Any other tag gives nothing; both stored keys are cleared.
  void payNotificationReward();

  // --- the ambience loop (20 + 20 u seconds between sounds) -------------------------------------
  void playRandomBGSFX();

  // --- button targets ---------------------------------------------------------------------------
  bool settingsBtnAction(QvortalisCustomButton* button);
  bool shockWaveBtnAction(QvortalisCustomButton* button);
  bool thunderBtnAction(QvortalisCustomButton* button);
  bool nukeBtnAction(QvortalisCustomButton* button);

  // --- the kill counter's table view ------------------------------------------------------------
  // The previous and the current kill count (one cell before the first kill).
  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  int killCountOfCell(int index) const;

  // --- read access (tests, state dumps) ---------------------------------------------------------
  engine::Label* getStageLabel() const { return stageLabel_; }
  engine::Label* getBonusGunLabel() const { return bonusGunLabel_; }
  bool getBonusGunShown() const { return bonusGun_.shown(); }
  engine::Sprite* getTutorialHand() const { return tutorialHand_; }
  bool getSwipeFlag() const { return swipe_.armed(); }
  QvortalisCustomButton* getSettingsButton() const { return settingsBtn_; }
  QvortalisCustomButton* getShockWaveButton() const { return getPowerupButton(HUD_SHOCKWAVE_POWERUP); }
  QvortalisCustomButton* getThunderButton() const { return getPowerupButton(HUD_THUNDER_POWERUP); }
  QvortalisCustomButton* getNukeButton() const { return getPowerupButton(HUD_NUKE_POWERUP); }
  // The power-up button of HUD type 5, 6 or 7; null for any other.
  QvortalisCustomButton* getPowerupButton(enumHUDTypes type) const;
  engine::TableView* getKillCounter() const { return killCounter_; }
  engine::Sprite* getCounterHolder() const { return counterHolder_; }
  engine::Sprite* getZombieIcon() const { return zombieIcon_; }
  // The requirement bubble on show, or null.
  engine::Sprite* getBubble() const { return bubble_; }
  // The revive offer while it is shown, or null.
  TMorlInformationPopupBase* getInformationPopup() const { return informationPopup_.get(); }

protected:
  QvortalisGameMenuScene();
  ~QvortalisGameMenuScene() override;

private:
  // Layout helpers (qvortalis_game_menu_scene_layout.cpp).
  QvortalisCustomButton* makePowerupButton(const char* normal, const char* pressed, float x,
                                           bool (QvortalisGameMenuScene::*action)(QvortalisCustomButton*));
  void updatePowerupLabels();
  void addKillCounter();
  void fitCounterHolder();
  void moveTo(engine::Node* node, float fx, float fy, float duration);
  // Every button and the zombie icon (and the bonus-gun label when asked and shown) to their
  // hidden places.
  void moveUIOut(bool withBonusGunLabel, float duration);
  // Moves the power-up buttons whose tutorial has been played to their shown places.
  void movePowerupButtonsIn(float duration);
  void movePowerupButtonsOut(float duration);

  // The three power-up taps share this (qvortalis_game_menu_scene_powerups.cpp).
  bool powerupBtnAction(QvortalisCustomButton* button, enumHUDTypes type);
  void firePowerup(QvortalisCustomButton* button, enumHUDTypes type, int count);

  // Entering and leaving.
  void scheduleRandomBGSFX();
  // This menu stops being the loaded one, if it is.
  void unload();
  void removeBonusGunLabel();
  void removeTutorialHand();
  void resetTouchMove();
  // The old man turns to `angle` (degrees) at once, with the swipe sound.
  void turnPlayer(float angle);
  // The play field paused or running: its pause action (resume action) and the physics speed.
  void pausePlay();
  void resumePlay();
  // Home from the settings panel: the panel shrinks away, then the main menu is asked for.
  void leaveThroughSettingsPanel();

  engine::Label* stageLabel_ = nullptr;  // children
  QvortalisBonusGunCounter bonusGun_;
  engine::Sprite* tutorialHand_ = nullptr;
  QvortalisSwipeTracker swipe_;
  QvortalisCustomButton* settingsBtn_ = nullptr;
  QvortalisPowerupButtons powerupButtons_;
  engine::TableView* killCounter_ = nullptr;
  engine::Sprite* counterHolder_ = nullptr;
  engine::Sprite* zombieIcon_ = nullptr;
  engine::Label* bonusGunLabel_ = nullptr;
  engine::Sprite* bubble_ = nullptr;
  engine::RefPtr<TMorlInformationPopupBase> informationPopup_;
  TMorlSettingsPannel* settingsPanel_ = nullptr;  // a child while open
};
