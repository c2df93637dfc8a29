#pragma once
// The main menu: the display scene of type SCENE_MAIN_MENU over the idle play field.
//
// The old man and his barrel stay visible behind it, small (the play layer's menu look); the
// menu puts its buttons round the edges: play (bottom centre), social and stats beside it,
// settings and store in the bottom corners, and the free coins button at the top right with the
// "Extra Coins" video button under it. Every button is made at its hidden place below (or, for the
// free coins, above) the screen; the UI appear animation moves them in (0.7 s, buttons disabled),
// the UI disappear animation moves them out again.
//
// Two ways in:
//   playGameLaunchAniation()        at launch, when the splash is over (called by the base scene):
//                                   the fog frames the menu, the buttons come in 0.6 s later, the
//                                   late services start 0.8 s after that
//   playAppearTransitionAnimation() after a game (the base scene's transition): every physics body
//                                   of the base scene's world goes, the fog closes in from wide
//                                   open, the buttons come in 0.6 s later
// "Came from a game" is true at construction and false once the launch appearance ran, so it is
// true whenever the menu is shown after a game.
//
// Play: the first game (play count 0 or less), and any game after one that went past stage 1 (wave count
// above 1), rent gun 1 (setPlayerGunByRent); the progress manager restarts the game from its
// selected checkpoint and the base scene brings in the in-game menu.
//
// The stage picker: once the player has reached a checkpoint beyond stage 1, a small carousel
// (framework/ui/qvortalis_custom_in_app_view.h) at the bottom offers "Default" (stage 1) and
// "Stage <n>" for every checkpoint, opening on the highest; Play starts from the stage in its
// middle.
//
// Free coins come back 4 h 30 min after they were collected. The countdown is held as hours and
// minutes, ticks once a minute (after "0min" comes "60min" of the hour below, then "59min"), and
// keeps running on the wall clock (engine/platform/clock.h) while the menu is not shown and while
// the app is in the background, through two stored keys: "Free Coin Background Start Time" (wall
// clock seconds when the value was stored, 0 when none) and "Free Coin Remaining Time" (seconds).
// Collecting flies four coins to the HUD's purse: three empty ones and one that pays a random 0 to
// 29 coins. The "Extra Coins" button follows the rewarded video's availability (grey and
// untappable while none is ready); a watched video opens the reward popup.
//
// The settings button opens and closes the settings panel (tmorl_settings_pannel.h): while it is
// open the game is paused, the music waits, the stats button fades out, and a touch anywhere that
// reaches the menu closes it as a second tap on the button would.
//
// The stats, store, invite, log-in reminder and network error popups go through the popup
// manager.
//
// A new menu is made each time the main menu is requested; the free coins state is the only
// state that outlives it. Main thread only.

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "framework/qvortalis_base_display_scene.h"
#include "framework/services/qvortalis_ads_manager.h"
#include "framework/services/qvortalis_social_manager.h"
#include "framework/ui/qvortalis_in_app_view_delegate.h"

class QvortalisCustomButton;
class QvortalisCustomInAppView;
class TMorlSettingsPannel;
class TMorlFBFriendUI;

namespace engine {
class Ref;
}  // namespace engine

class QvortalisMainMenuScene : public QvortalisBaseDisplayScene, public QvortalisInAppViewDelegate {
public:
  // Images of the buttons (normal / selected).
  static constexpr const char* kPlayNormal = "TMorl_MenuToGameTransition_PlayButton_NormalState";
  static constexpr const char* kPlayPressed = "TMorl_MenuToGameTransition_PlayButton_PressedState";
  static constexpr const char* kSocialNormal = "TMorl_UI_Option_General_Icons_Facebook_NormalState";
  static constexpr const char* kSocialPressed = "TMorl_UI_Option_General_Icons_Facebook_PressedState";
  static constexpr const char* kStatsNormal = "TMorl_UI_Option_General_Icons_Stat_NormalState";
  static constexpr const char* kStatsPressed = "TMorl_UI_Option_General_Icons_Stat_ClickState";
  static constexpr const char* kSettingsNormal = "UI_settingUp";
  static constexpr const char* kSettingsPressed = "UI_settingDown";
  static constexpr const char* kStoreNormal = "TMorl_Store_Button_Normal_State";
  static constexpr const char* kStorePressed = "TMorl_Store_Button_Pressed_State";
  static constexpr const char* kFreeCoinsActive = "FreeCoins_Active";
  static constexpr const char* kFreeCoinsIdle = "FreeCoins_Idle";
  static constexpr const char* kCoinFrame = "TMorl_Ingame_UI_Icons_Coin";
  static constexpr const char* kVideoNormal = "TMorl_UI_Option_General_Icons_Video_NormalState";
  static constexpr const char* kFont = "Boogaloo-Regular.otf";
  static constexpr const char* kFreeCoinsText = "Free Coins";
  static constexpr const char* kCollectText = "COLLECT";
  static constexpr const char* kExtraCoinsText = "Extra Coins";
  // The sheet of the old man's intro run, loaded with the menu.
  static constexpr const char* kPlayerIntroSheet = "res/plist/GamePlay/PlayerIntro1.plist";
  // The notification of the rewarded video's availability.
  static constexpr const char* kRewardVideoNotification = QvortalisAdsManager::kRewardVideoNotification;
  // Places, in fractions of the visible area.
  static constexpr engine::Vec2 kPlayShown{0.5f, 0.3f};
  static constexpr engine::Vec2 kSocialShown{0.65f, 0.25f};
  static constexpr engine::Vec2 kStatsShown{0.34f, 0.255f};
  static constexpr engine::Vec2 kSettingsShown{0.07f, 0.1f};
  static constexpr engine::Vec2 kStoreShown{0.93f, 0.1f};
  static constexpr engine::Vec2 kFreeCoinsShown{0.9f, 0.925f};
  static constexpr engine::Vec2 kFreeCoinsHidden{0.9f, 1.3f};
  static constexpr float kHiddenY = -0.2f;  // every bottom button's hidden height
  static constexpr float kUIAnimationTime = 0.7f;  // seconds, buttons in and out
  // The free coins countdown: its full length and the tick.
  static constexpr int kFreeCoinHours = 4;
  static constexpr int kFreeCoinMinutes = 30;
  static constexpr int kFreeCoinFullSeconds = 16200;
  static constexpr float kFreeCoinTick = 60;  // seconds
  static constexpr const char* kFreeCoinTickKey = "QvortalisMainMenuScene free coin tick";
  static constexpr int kFreeCoinLabelColor = 0xD3D3D3;  // label 1 while counting
  // The stage picker and the mark left of it.
  static constexpr engine::Size kStagePickerSize{180, 50};
  static constexpr engine::Vec2 kStagePickerShown{0.415f, 0.07f};
  static constexpr engine::Vec2 kStagePickerHidden{0.4f, -0.25f};
  static constexpr const char* kStageMarkFrame = "TMorl_UI_IngameIcon_HeartEnergy";
  static constexpr engine::Vec2 kStageMarkShown{0.36f, 0.07f};
  static constexpr engine::Vec2 kStageMarkHidden{0.34f, -0.25f};
  // The friends' bubble: made above the screen, shown at the top left, leaving upwards.
  static constexpr engine::Vec2 kBubbleMade{0.05f, 1.3f};
  static constexpr engine::Vec2 kBubbleShown{0.05f, 0.94f};
  static constexpr engine::Vec2 kBubbleLeaving{0.05f, 1.2f};
  static constexpr int kMaxTeasingFriends = 5;
  static constexpr float kBubbleStay = 15.0f;

  // A new menu, autoreleased; its widgets are built by loadScene (the appearance runs it).
  static QvortalisMainMenuScene* create();

  // --- display scene ----------------------------------------------------------------------------
  void loadScene() override;
  void addUI() override;
  void playUIAppearAnimation() override;
  void uiAppearAnimationCompleted() override;
  void playUIDisappearAnimation() override;
  void uiDisappearAnimationCompleted() override;
  void playAppearTransitionAnimation() override;
  void playDisappearTransitionAnimation() override;
  void removeScene() override;
  void handleGamePause() override;
  void handleGameResume() override;
  void handleApplicationEnterBackground() override;
  void handleApplicationEnterForeground() override;
  // The base body; then a touch that reaches the menu while the settings panel is open closes it.
  void handleTouchBegin(engine::Touch* touch, engine::Node* node) override;

  // --- the settings panel -----------------------------------------------------------------------
  void openSettingPannel();
  void closeSettingPannel();
  // Closes the panel if it is open (before the panel opens a popup).
  void closeSettingForPopup();
  // Toggles the panel (when the popup the panel opened has gone).
  void openSettingFromPopup();
  // The open panel, or null.
  TMorlSettingsPannel* getSettingsPanel() const { return settingsPanel_; }

  // The appearance at launch, called by the base scene when the splash is over.
  void playGameLaunchAniation();

  // --- buttons (each answers true) --------------------------------------------------------------
  bool playBtnAction(QvortalisCustomButton* button);
  bool settingsBtnAction(QvortalisCustomButton* button);
  bool storeBtnAction(QvortalisCustomButton* button);
  bool gameStatBtnAction(QvortalisCustomButton* button);
  bool facebookBtnAction(QvortalisCustomButton* button);
  bool freeCoinBtnAction(QvortalisCustomButton* button);
  bool watchVideoBtnAction(QvortalisCustomButton* button);
  // User interaction of the play, settings, store, social and stats buttons (not free coins or
  // video).
  void enableAllButton();
  void disableAllButton();

  // --- free coins -------------------------------------------------------------------------------
  // Reads the two stored keys into hours, minutes and waiting (see above).
  void fetchPreviousValueStoredForHourlyFreeCoin();
  // Stores the time left and the wall clock now.
  void storePresentValue();
  // The counting look: "in Hh Mmin", untappable, idle images, grey coins; the minute tick starts.
  void setDisableStateOfFreeCoin();
  // One minute of the countdown; the coins come back when the hours go below 0.
  void updateHourlyFreeCoin(float dt);
  // The available look: "COLLECT", pulsing coins, tappable; 4 h 30 min stored as the next wait.
  void resetHourlyFreeCoin();
  // The countdown starts and four coins fly to the purse, the last paying 0 to 29 coins.
  void doCoinAnimation();
  // One coin from `position` (points) to the HUD's purse; `coins` > 0 are added when it lands.
  void releaseCoin(int coins, engine::Vec2 position);
  void coinAnimationCompleted();

  // The observer of "QvortalisAdsManager Reward Video": the video button follows the progress
  // manager's is-reward-video-available flag.
  void rewardVideoAvailaibityDelegate(engine::Ref* object);

  // --- friends ----------------------------------------------------------------------------------
  // The game friends' list is in: up to 5 of the first friends who beat the player's best are
  // copied as the teasing friends, and their bubbles start.
  void facebookCallbackAfterReadingGameFreindList(bool ok);
  // The next bubble: a teasing friend picked at random, with a taunt, slides in at the top left;
  // with more than one friend, 15 s later it leaves and the next one comes.
  void createRandomFBUSerDetail();
  const QVortalisSocialManager::Friends& getTeasingFriends() const { return teasingFriends_; }
  TMorlFBFriendUI* getFriendBubble() const { return friendBubble_; }
  static std::string tauntText(int pick);

  // The stage picker, opening on the highest checkpoint.
  void addStagePurchaseDetail();
  QvortalisCustomInAppCell* inAppCellatIndex(int index) override;
  engine::Size tableCellSizeForIndex(int index) override;
  QvortalisCustomInAppView* getStagePicker() const { return stagePicker_; }
  // The stage the picker has in its middle, or 0 without a picker.
  int getPickedStage() const;

  // --- read accessors (tests, state dump) -------------------------------------------------------
  int getFreeCoinHours() const { return hours_; }
  int getFreeCoinMinutes() const { return minutes_; }
  bool getFreeCoinWaiting() const { return freeCoinsWaiting_; }
  bool getCameFromGame() const { return cameFromGame_; }
  // Label 2 of the free coins button: "COLLECT" or the countdown text.
  std::string getFreeCoinText() const;
  // "in " + hours + "h " + minutes + "min".
  static std::string freeCoinCountdownText(int hours, int minutes);
  QvortalisCustomButton* getPlayButton() const { return playButton_; }
  QvortalisCustomButton* getSettingsButton() const { return settingsButton_; }
  QvortalisCustomButton* getStoreButton() const { return storeButton_; }
  QvortalisCustomButton* getStatsButton() const { return statsButton_; }
  QvortalisCustomButton* getFreeCoinsButton() const { return freeCoinsButton_; }
  QvortalisCustomButton* getSocialButton() const { return socialButton_; }
  QvortalisCustomButton* getVideoButton() const { return videoButton_; }

protected:
  QvortalisMainMenuScene();
  ~QvortalisMainMenuScene() override;

private:
  // The layout, in order of addUI.
  void addPlayButton();
  void addSocialButton();
  void addStatsButton();
  void addSettingsButton();
  void addStoreButton();
  void addFreeCoinsButton();
  void addVideoButton();
  void keepVideoLabelOnScreen();
  // The video button tappable and coloured, or untappable and grey.
  void applyRewardVideoAvailability(bool available);
  // Points of a place in fractions of the visible area.
  static engine::Vec2 screen(engine::Vec2 fraction);
  // The pulse of one coin slot of the free coins button, for ever.
  void startCoinPulse(int slot);
  // uiAppearAnimationCompleted steps 6 and 7: the store lesson or the log-in reminder.
  void offerAfterGame();
  // The store lesson (qvortalis_main_menu_scene_store_lesson.cpp): the game paused, the lesson
  // over the menu at z 40 pointing at the store button, which alone answers (type 2, z 45);
  // `endStoreTutorial` takes it down when the store button is tapped.
  void showStoreTutorial();
  void endStoreTutorial();

  QvortalisCustomButton* playButton_ = nullptr;
  QvortalisCustomButton* settingsButton_ = nullptr;
  QvortalisCustomButton* storeButton_ = nullptr;
  QvortalisCustomButton* statsButton_ = nullptr;
  QvortalisCustomButton* freeCoinsButton_ = nullptr;
  QvortalisCustomButton* socialButton_ = nullptr;
  QvortalisCustomButton* videoButton_ = nullptr;  // a child of the free coins button
  bool cameFromGame_ = true;
  int hours_ = 0;
  int minutes_ = 0;
  bool freeCoinsWaiting_ = false;
  bool observingRewardVideo_ = false;
  QvortalisCustomInAppView* stagePicker_ = nullptr;  // a child, when made
  engine::Node* stagePickerMark_ = nullptr;          // a child, when made
  TMorlSettingsPannel* settingsPanel_ = nullptr;     // a child while open
  engine::Node* storeTutorial_ = nullptr;            // a child while the store lesson is up
  QVortalisSocialManager::Friends teasingFriends_;   // copies, each with its own picture
  TMorlFBFriendUI* friendBubble_ = nullptr;          // a child, when shown
};
