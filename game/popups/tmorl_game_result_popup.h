#pragma once
// The game-result popup (POPUP_GAME_RESULT): what the player sees after losing a game.
//
// It stages the result as a short show once it has landed (POPUP_CALLBACK_APPEARED):
//   step 1  the appreciation line pops (scale 0.6)                          0.8 s
//   step 2  "Gravetally" pops, the kill count fades in                      0.8 s
//           (a new best: the "BestScore_Stamp" lands on it, the popup shakes, +0.55 s)
//   step 3  "Your Rank" pops, the rank-title table and the next-rank line   0.8 s
//           (a rank gained: the table grows, rolls to the new title, shrinks)
//   step 4  "Retry bonus" pops, the bonus fades in                          0.85 s
//   step 5  the end of the show: the unlock-gun overlay or the buttons and the screen capture
// A pop starts the node at scale 5.0 and drops it to its scale in 0.3 s, then four "Text_Dust"
// puffs fly off its corners. A tap on the popup (or on the gift box) skips to the final state.
//
// The retry bonus is what the next game gets when the player taps Retry: coins (1), a shock-wave
// booster (2) or a gun (3). A first game offers coins, a second coins or one booster, later games
// any of the three. Coins need 10 kills this game and a booster needs the shock-wave lesson
// played; otherwise the bonus becomes a gun. Coins fly to the HUD purse on Retry and are added as
// the carrying coin lands.
//
// Gifts: every rank reached above the gift open rank is worth 12 x (rank - 1) coins. While any
// is unopened a gift box bounces on the popup; opening it dims the screen, bursts the box, shows
// the amount and sends the coins to the purse, then stores the gift open rank.
//
// Ranks are the progress manager's 1..27 (game/rank_table.h). The next-rank line shows entry
// rank + 1 of the 27 thresholds (counting entries from 0), so from rank 26 on there is none.
//
// Brought back. While another popup is put over this one, the popup manager holds the
// appreciation line and the bonus (setResultRelationshipDetails); the popup made anew to come
// back reuses them and shows its final state at once (setFromRelastionship).
//
// Social: the social button shares the screen capture (or an empty message) through the social
// manager; the share button opens the share sheet with the challenge text and gives the buttons
// back when it closes; the leaderboard button shows the board (the network error note when
// offline).
//
// Choice: when the gun unlock list holds no gun besides its first entry, the gun bonus is that
// first entry (gun 1 when the list is empty); a gun is never drawn from an empty range.
//
// Main thread only; every delay is a node timer or action of the frame loop.

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/ui/table_view.h"
#include "framework/qvortalis_popup_base.h"
#include "game/popups/tmorl_result_gift.h"
#include "game/popups/tmorl_result_rank_roll.h"
#include "game/popups/tmorl_result_show.h"
#include "game/popups/tmorl_retry_bonus_choice.h"
#include "game/tmorl_gun_types.h"

namespace engine {
class Label;
class LayerColor;
class Node;
class Sprite;
class TableView;
class TableViewCell;
}  // namespace engine

class QvortalisCustomButton;
class TMorlFBFriendUI;

class TMorlGameResultPopup : public QvortalisPopupBase,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
  // The kinds of retry bonus (tmorl_retry_bonus_choice.h).
  using enum enumResultBonus;

  // --- looks ------------------------------------------------------------------------------------
  static constexpr const char* kFont = "Boogaloo-Regular.otf";
  static constexpr const char* kAppreciationFont = "edo.ttf";
  static constexpr float kAppreciationFontSize = 60;
  static constexpr unsigned kAppreciationColor = 0xDDCCA5;
  static constexpr float kCaptionFontSize = 30;
  static constexpr unsigned kCaptionColor = 0x600402;
  static constexpr float kValueFontSize = 30;
  static constexpr float kNextRankFontSize = 18;
  static constexpr float kBonusFontSize = 45;
  static constexpr float kShockWaveCaptionFontSize = 25;
  static constexpr float kGunTitleFontSize = 30;
  static constexpr float kGiftCoinFontSize = 30;
  // White values sit on light paper: a dark ring keeps them readable.
  static constexpr unsigned kValueColor = 0xFFFFFF;
  static constexpr engine::Color4B kValueOutline{74, 38, 16, 255};
  static constexpr float kValueOutlineWidth = 2;
  static constexpr const char* kGravetallyCaption = "Gravetally";
  static constexpr const char* kRankCaption = "Your Rank";
  static constexpr const char* kBonusCaption = "Retry bonus";
  static constexpr const char* kNextRankFirstText = "Next Rank target: ";
  static constexpr const char* kNextRankChangedText = "Next Rank target ";
  static constexpr const char* kShockWaveText = "Shock Wave";
  static constexpr const char* kScreenshotName = "ResultScreenShot";
  static constexpr const char* kScreenshotExtension = ".png";
  static constexpr const char* kRetryEvent = "Retry Button";  // analytics design event

  // Frames.
  static constexpr const char* kZombieIconFrame = "TMorl_UI_Option_General_Icons_ZombiePopulation";
  static constexpr const char* kHolderFrame = "Gravetally_holder";
  static constexpr const char* kLeaderboardFrame = "TMorl_UI_Option_General_Icons_Leaderboard_PressedState";
  static constexpr const char* kSeparatorFrame = "Seperator";
  static constexpr const char* kCoinFrame = "TMorl_Ingame_UI_Icons_Coin";
  static constexpr const char* kBoosterFrame = "TMorl_UI_GeneralIcons_BoostOrange_NormalState";
  static constexpr const char* kDustFrame = "Text_Dust";
  static constexpr const char* kStampFrame = "BestScore_Stamp";
  static constexpr const char* kGiftFrame = "Gift_box";
  static constexpr const char* kGunPictureSuffix = "_UI_Gun";

  // z-orders and tags.
  static constexpr int kStampTag = 100;
  static constexpr int kShakeActionTag = 100;  // the popup's shakes, stopped by a skip
  static constexpr int kGiftZOrder = 10;
  static constexpr int kGiftOpenZOrder = 103;
  static constexpr int kGiftOverlayZOrder = 100;
  static constexpr int kGiftCoinZOrder = 101;
  static constexpr int kFlyingCoinZOrder = 11;  // in the popup's parent

  // Timing (seconds).
  static constexpr float kPopTime = 0.3f;
  static constexpr float kPopStartScale = 5.0f;
  static constexpr float kRevealTime = 0.3f;
  static constexpr float kUnlockGuardTime = 2.0f;  // the unlock overlay refuses to close
  static constexpr float kRetryCloseDelay = 0.65f;
  static constexpr float kFriendsAfterGift = 2.0f;
  static constexpr float kFriendsAfterComeBack = 0.7f;

  // --- making -----------------------------------------------------------------------------------
  // A new popup (autoreleased, see qvortalis_popup_base.h), content built and hidden, buttons
  // off; the show waits for the manager's POPUP_CALLBACK_APPEARED.
  static TMorlGameResultPopup* create();

  // --- rules (pure; also used by tests) ---------------------------------------------------------
  // The appreciation lines: seven for a game without a new best, twelve for a new best.
  static const std::vector<std::string>& getAppreciationTexts(bool newBest);

  // --- content ----------------------------------------------------------------------------------
  void addUIDetails() override;
  void addAppreciationText();
  void addGravetally();
  void addPlayerTitle();
  void addSeperator();
  void addRetryBonus();
  void addCoinBonus(int count);
  void addPowerupBooster(int count);
  void addGunBonus();
  void addUIBtns();
  engine::Label* addPlayerLabelTitle(int index);

  // --- the show ---------------------------------------------------------------------------------
  void playAnimation();
  void playTextAnimation();
  void playPopAnimation(engine::Node* node, float scale, int step);
  void playValueEnable(int step);
  // Four "Text_Dust" puffs off the corners of the node's bounding box (popup space).
  void playDustAnimation(engine::Node* node);
  void playBestScoreAnimation();
  void playTitleChangeAnimation();
  void changeNextScore(bool withEffects);
  void animationCompletedAction();
  void stopAnimation();
  // Puts up the unlock-gun overlay when the game unlocked guns; whether it did. The overlay
  // refuses to close for 2.0 s, then the first touch on it removes it and gives the buttons back.
  bool enableUnlockPopup();
  void touchDelegateByOverlay();
  void touchInsidePopupDelegate() override;
  void setFromRelastionship() override;

  // --- gift and coins ---------------------------------------------------------------------------
  void addGiftBtn();
  void playGiftOpenAnimation();
  void addCoinCallback();
  void playGiftCoinArcAnimation(engine::Vec2 point, int coins);
  void releaseGiftPack();
  // A coin from `point` (world) to the HUD purse, flying in the popup's parent; `count` coins are
  // added as it lands (0 for a decorative coin). Nothing of the popup is needed once it flies.
  void releaseCoin(int count, engine::Vec2 point);
  void playRetryCoinArcAnimation();

  // --- friends ----------------------------------------------------------------------------------
  // Only when logged in to the social network and online: the loading overlay, then the game
  // friends. Of the first three, those who beat the player's best show in a row with a "+" that
  // opens the friends' scores board; with none of them (or fewer than three friends) an "Invite
  // Friends" button opens the invitation list instead. Both put this popup aside.
  void addFacebookUserFreind();
  void facebookCallbackAfterReadingGameFreindList(bool ok);
  bool inviteButtonAction(QvortalisCustomButton* button);
  bool gameFriendPlusButtonAction(QvortalisCustomButton* button);
  // The friends in the row (empty without one) and the invite button (null without one).
  const std::vector<TMorlFBFriendUI*>& getFriendsRow() const { return friendsRow_; }
  QvortalisCustomButton* getInviteButton() const { return inviteBtn_; }
  QvortalisCustomButton* getFriendsPlusButton() const { return friendsPlusBtn_; }

  // --- buttons ----------------------------------------------------------------------------------
  bool retryBtnAction(QvortalisCustomButton* button);
  bool homeBtnAction(QvortalisCustomButton* button);
  bool facebookBtnAction(QvortalisCustomButton* button);
  bool shareBtnAction(QvortalisCustomButton* button);
  bool leaderboardBtnAction(QvortalisCustomButton* button);
  bool giftBtnAction(QvortalisCustomButton* button);
  // The native share sheet closed: every button on again.
  void enableUserTouch();
  // User interaction of the leaderboard, retry, home, social and share buttons.
  void setButtonsEnabled(bool enabled);

  // --- the rank table ---------------------------------------------------------------------------
  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  // --- read access (tests, state dumps) ---------------------------------------------------------
  bool getFromRelationship() const { return fromRelationship_; }
  bool getAnimationPlaying() const { return show_.playing(); }
  int getRevealStep() const { return show_.revealStep(); }
  int getBonusType() const { return bonusType_; }
  int getBonusCount() const { return bonusCount_; }
  enumGunType getBonusGun() const { return bonusGun_; }
  engine::Vec2 getCoinReleasePoint() const { return coinReleasePoint_; }
  const std::string& getScreenshotPath() const { return screenshotPath_; }
  bool getUnlockOverlayActive() const { return unlockOverlayActive_; }
  engine::Node* getUnlockOverlay() const { return unlockOverlay_; }
  engine::Label* getAppreciationLabel() const { return appreciation_; }
  // The captions and values in reveal order (Gravetally, rank, bonus).
  const std::vector<engine::Label*>& getTitleLabels() const { return titles_; }
  const std::vector<engine::Label*>& getValueLabels() const { return values_; }
  engine::TableView* getRankTable() const { return rankTable_; }
  engine::Size getCellSize() const { return cellSize_; }
  engine::LayerColor* getGiftOverlay() const { return giftOverlay_; }
  engine::Label* getGiftCoinLabel() const { return giftCoinLabel_; }
  QvortalisCustomButton* getRetryButton() const { return retryBtn_; }
  QvortalisCustomButton* getHomeButton() const { return homeBtn_; }
  QvortalisCustomButton* getSocialButton() const { return socialBtn_; }
  QvortalisCustomButton* getShareButton() const { return shareBtn_; }
  QvortalisCustomButton* getLeaderboardButton() const { return leaderboardBtn_; }
  QvortalisCustomButton* getGiftButton() const { return giftBtn_; }
  // The stamp (tag 100), or null.
  engine::Sprite* getBestScoreStamp() const;

protected:
  TMorlGameResultPopup();
  ~TMorlGameResultPopup() override;

private:
  // A white value label in the popup's font, ringed for the paper (kValueOutline).
  static engine::Label* makeValueLabel(const std::string& text, float fontSize);
  QvortalisCustomButton* makeButton(const char* normal, const char* pressed, float fx, float fy,
                                    float scale, bool (TMorlGameResultPopup::*action)(QvortalisCustomButton*));
  engine::Label* addCaption(const char* text, float fx, float fy);
  // The show's final look (skip and come-back).
  void showFinalState();
  // Runs what follows the show's `stage` after its delay: its interlude, or the next step.
  void scheduleAfter(TMorlResultShow::Stage stage);
  void takeScreenshot();
  void deleteScreenshot();
  bool giftPending() const;
  void fetchFriendsLater(float delay);

  bool fromRelationship_ = false;
  engine::Label* appreciation_ = nullptr;  // children, or children of children
  std::vector<engine::Label*> titles_;
  std::vector<engine::Label*> values_;
  engine::TableView* rankTable_ = nullptr;
  engine::Size cellSize_;
  int bonusType_ = RESULT_BONUS_NONE;
  int bonusCount_ = 0;
  enumGunType bonusGun_ = GUN_NONE;
  engine::Vec2 coinReleasePoint_;  // in the bonus label's space
  bool unlockOverlayActive_ = false;  // the overlay is up and still refuses to close
  engine::Node* unlockOverlay_ = nullptr;  // in the base scene while up
  engine::LayerColor* giftOverlay_ = nullptr;
  engine::Label* giftCoinLabel_ = nullptr;
  QvortalisCustomButton* retryBtn_ = nullptr;
  QvortalisCustomButton* homeBtn_ = nullptr;
  QvortalisCustomButton* socialBtn_ = nullptr;
  QvortalisCustomButton* shareBtn_ = nullptr;
  QvortalisCustomButton* giftBtn_ = nullptr;
  QvortalisCustomButton* leaderboardBtn_ = nullptr;
  std::string screenshotPath_;
  std::vector<TMorlFBFriendUI*> friendsRow_;  // children of friendsRowNode_
  engine::Node* friendsRowNode_ = nullptr;
  QvortalisCustomButton* inviteBtn_ = nullptr;
  QvortalisCustomButton* friendsPlusBtn_ = nullptr;
  TMorlResultRankRoll rank_;  // read once at making: the show does not follow later changes
  int kills_ = 0;
  bool newBest_ = false;
  TMorlResultShow show_;
  TMorlResultGift gift_;
};
