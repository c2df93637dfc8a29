#pragma once
// One cell of the in-app list view (qvortalis_custom_in_app_view.h). Its panel kind, set once
// right after creation by setIsForStore, decides what it shows:
//
//   CELL_PANEL_STORE  the free-coins offer of the coins store: "Watch Video AD", 25 coins free and
//                     a watch button that is "Watch" while a rewarded video is available and a grey,
//                     untappable "Not Available" otherwise (it follows the availability notice)
//   CELL_PANEL_GUN    a gun for rent (gun = index + 1): its title, the gun twice (the right copy
//                     mirrored) and a green cost button with the rent; a gun the player's rank has
//                     not unlocked shows the lock panel, grey pictures and "Earn the Rank:" with the
//                     title of the first rank above the current one that unlocks it
//   CELL_PANEL_STAGE  a starting stage of the main menu: "Default" at index 0, else "Stage " and the
//                     checkpoint at that index
//
// Renting (a tap on the middle cell's cost button). With fewer coins than the rent the no-coin
// sound plays and the insufficient-coins popup (below 10 coins) or the coins store is put over
// the list's popup; nothing else changes. Otherwise the purse pays the rent and the gun is
// equipped at that moment, in one step (QvortalisInAppShop::rentGun), so no later event can undo
// half of it. The list then refuses touches, four coins fly from the HUD's purse to the button
// (0, 0.04, 0.08, 0.12 s; they only show the payment), "Equipped" shows on a red button at
// 1.02 s and the popup holding the list closes at 1.32 s.
//
// The game's own facts (coins, ranks, guns, checkpoints, rewarded video) come through
// QvortalisInAppShop. Main thread only.

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {
class Label;
class Ref;
class Sprite;
}  // namespace engine

class QvortalisCustomButton;
class QvortalisCustomInAppView;

enum enumCustomCellPanelTypes : int {
  CELL_PANEL_NONE = 0,
  CELL_PANEL_STORE = 1,
  CELL_PANEL_GUN = 2,
  CELL_PANEL_STAGE = 3,
};

// "CELL_PANEL_GUN" ...; "CELL_PANEL_NONE" for any other value.
const char* getCellPanelTypeName(enumCustomCellPanelTypes kind);

class QvortalisCustomInAppCell : public engine::Node {
public:
  static constexpr int kGunRentable = 2;
  static constexpr int kGunLocked = 3;
  static constexpr const char* kFont = "Boogaloo-Regular.otf";
  static constexpr const char* kGunPanelFrame = "TMorl_UI_StoreIcon_Guns_Panel_NormalState";
  static constexpr const char* kGunLockedPanelFrame = "TMorl_UI_StoreIcon_Guns_Panel_LockState";
  static constexpr const char* kStorePanelFrame = "TMorl_UI_StoreIcon_Coinpacks_Panel";
  static constexpr const char* kGreenNormal = "TMorl_UI_General_Green_Button_Normal_State";
  static constexpr const char* kGreenPressed = "TMorl_UI_General_Green_Button_Pressed_State";
  static constexpr const char* kRedNormal = "TMorl_UI_General_Red_Button_Normal_State";
  static constexpr const char* kRedPressed = "TMorl_UI_General_Red_Button_Pressed_State";
  static constexpr const char* kCoinFrame = "TMorl_Ingame_UI_Icons_Coin";
  static constexpr const char* kVideoIconFrame = "TMorl_UI_Option_General_Icons_Video_NormalState";
  static constexpr const char* kRadicalCoreFrame = "Radical_Core_UI_Gun";
  static constexpr const char* kGunPictureSuffix = "_UI_Gun";
  static constexpr const char* kRankCaption = "Earn the Rank:";
  static constexpr const char* kEquippedText = "Equipped";
  static constexpr const char* kWatchText = "Watch";
  static constexpr const char* kNotAvailableText = "Not Available";
  static constexpr const char* kWatchCaption = "Watch Video AD";
  static constexpr const char* kRewardVideoNotification = "QvortalisAdsManager Reward Video";
  static constexpr int kFreeCoinsReward = 25;
  static constexpr engine::Size kStageCellSize{95, 50};
  // Below this many coins a short purse gets the insufficient-coins advice, else the store.
  static constexpr int kInsufficientCoinsLimit = 10;
  // The flying coins of a rental.
  static constexpr float kCoinGap = 0.04f;
  static constexpr float kEquipDelay = 0.9f;  // after the last coin leaves
  static constexpr float kCloseDelay = 0.3f;  // after "Equipped"

  // The rent of the gun shown at `index` (0..11); 0 outside.
  static int getRentCost(int index);
  // The guns that reaching `rank` unlocks (the list's own copy of the rank ladder).
  static std::vector<int> getGunsUnlockedAtRank(int rank);
  // The first rank above `currentRank` that unlocks `gun`; 0 when none up to the last rank.
  static int getUnlockingRank(int gun, int currentRank);

  // A new cell of `view` (autoreleased): anchor in the middle, cascading opacity.
  static QvortalisCustomInAppCell* getInAppCell(QvortalisCustomInAppView* view);

  // Sets the kind once and builds its widgets.
  void setIsForStore(enumCustomCellPanelTypes kind);
  // The index, then the kind's refresh.
  void setIdx(int index);
  int getIdx() const { return index_; }
  void reset() { index_ = -1; }

  void cellSelected();
  void cellUnselected();
  void cellHighlight() {}
  // A cell that is not the selected one glides to the middle.
  void cellUnhighlight();
  bool isSelected() const { return selected_; }

  QvortalisCustomButton* getCostBtn() const { return costBtn_; }
  QvortalisCustomButton* getWatchVideoBtn() const { return watchVideoBtn_; }
  enumCustomCellPanelTypes getCellPanelTypes() const { return panelKind_; }
  bool getUserInteraction() const { return userInteraction_; }
  void setUserInteraction(bool enabled) { userInteraction_ = enabled; }
  int getGunState() const { return gunState_; }
  // Whether a rental of this cell has been paid and not yet shown as equipped.
  bool isRenting() const { return renting_; }
  // (cell width x fraction.x, cell height x fraction.y).
  engine::Vec2 getBtnPosition(engine::Vec2 fraction) const;

  engine::Sprite* getPanel() const { return panel_; }
  engine::Label* getTitleLabel() const { return titleLabel_; }
  engine::Label* getRankTitleLabel() const { return rankTitleLabel_; }
  engine::Label* getRankCaptionLabel() const { return rankCaptionLabel_; }
  engine::Sprite* getLeftGunImage() const { return leftGunImage_; }
  engine::Sprite* getRightGunImage() const { return rightGunImage_; }
  engine::Sprite* getFreeCoinsPanel() const { return freeCoinsPanel_; }

  // --- buttons and steps ------------------------------------------------------------------------
  bool costBtnAction(QvortalisCustomButton* button);
  bool watchVideoBtnAction(QvortalisCustomButton* button);
  void rewardVideoAvailaibityDelegate(engine::Ref* object);
  void doRentGun(int gun);
  void coinFromHUD(engine::Vec2 target);
  void gunRented();

protected:
  explicit QvortalisCustomInAppCell(QvortalisCustomInAppView* view);
  ~QvortalisCustomInAppCell() override;

private:
  void addUI();
  void addGunUI();
  void addStageUI();
  void updateUIForGunPopup();
  void updateGunDetails(int gun);
  void updateUIForStage();
  void addWatchVideoBtn();
  void removeWatchVideoOffer();
  void applyVideoAvailability(bool available);
  void setGunPicturesLook(bool grey);

  int index_ = -1;
  bool selected_ = false;
  QvortalisCustomInAppView* view_ = nullptr;  // the owner, not kept
  engine::Sprite* panel_ = nullptr;           // children, or children of children
  engine::Sprite* freeCoinsPanel_ = nullptr;
  engine::Label* titleLabel_ = nullptr;
  engine::Label* rankTitleLabel_ = nullptr;
  engine::Label* rankCaptionLabel_ = nullptr;
  engine::Sprite* leftGunImage_ = nullptr;
  engine::Sprite* rightGunImage_ = nullptr;
  int gunState_ = kGunRentable;
  QvortalisCustomButton* costBtn_ = nullptr;
  QvortalisCustomButton* watchVideoBtn_ = nullptr;
  enumCustomCellPanelTypes panelKind_ = CELL_PANEL_NONE;
  bool userInteraction_ = true;
  bool renting_ = false;
  int rentalEntry_ = 0;  // the purchase ledger's entry while the rental shows
  bool observingVideo_ = false;
};
