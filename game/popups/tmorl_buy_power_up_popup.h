#pragma once
// The power-up refill (POPUP_BUY_POWERUP, "Refill Boosters"): three panels side by side, shock
// wave, thunder strike and super nuke, each with its icon and count badge, the "+5" a buy adds
// and a buy button with the price (500, 1000 and 2500 coins).
//
// A buy pays the price and raises the count by five (never above 99) at the tap, in one step
// (game/tmorl_purse.h); then four coins fly from the HUD's purse to the button (0, 0.04, 0.08,
// 0.12 s), the count label shows the new count at 0.62 s and the button takes taps again at
// 1.62 s ("Maxed Out" and no taps from 99 on). While one power-up's buy shows, the other two can
// be bought. Too few coins: the no-coin sound, and the coins store is put over this popup, which
// comes back made anew when the store closes.
//
// A power-up whose lesson has not been played yet is locked: no buy button, "LOCKED" in light
// grey where it would be, no badge, and the panel and icon in grey. Main thread only.

#include <array>
#include <vector>

#include "engine/base/geometry.h"
#include "framework/qvortalis_hud_types.h"
#include "framework/qvortalis_popup_base.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class TMorlBuyPowerUpPopUp final : public QvortalisPopupBase {
public:
  static constexpr const char* kFont = "Boogaloo-Regular.otf";
  static constexpr const char* kPanelFrame = "TMorl_UI_StoreIcon_Guns_Panel_NormalState";
  static constexpr const char* kBadgeFrame = "TMorl_UI_GeneralIcons_BoostCounter_Button";
  static constexpr const char* kCoinFrame = "TMorl_Ingame_UI_Icons_Coin";
  static constexpr const char* kMaxedOutText = "Maxed Out";
  static constexpr const char* kLockedText = "LOCKED";
  static constexpr float kCoinGap = 0.04f;
  static constexpr float kCountDelay = 0.5f;   // after the last coin leaves
  static constexpr float kEnableDelay = 1.0f;  // after the count shows

  // One power-up's row of the table.
  struct Offer {
    enumHUDTypes type;
    engine::Vec2 panelAt;  // popup fractions
    const char* name;
    const char* iconFrame;
    int price;
    const char* lessonKey;  // stored bool: the lesson was played
  };
  static const std::array<Offer, 3>& offers();
  static const Offer* offerFor(enumHUDTypes type);

  static TMorlBuyPowerUpPopUp* create();

  void addUIDetails() override;
  bool closeBtnAction(QvortalisCustomButton* button) override;
  void removePopUpOnClose();
  void addPowerUpPanel(enumHUDTypes type);

  bool shockWaterPowercoinBtnAction(QvortalisCustomButton* button);
  bool thunderPowercoinBtnAction(QvortalisCustomButton* button);
  bool nukePowercoinBtnAction(QvortalisCustomButton* button);

  void addCoinAnimation(engine::Vec2 target, int ledgerEntry, engine::Label* countLabel, enumHUDTypes type);
  void coinFromHUD(engine::Vec2 target);
  void updatePowerCountLabel(engine::Label* label, enumHUDTypes type);
  void enableTouchOnButton(enumHUDTypes type);
  void checkMaxCondition(enumHUDTypes type);
  void funcOnInsuffiecientCoin();

  QvortalisCustomButton* getButton(enumHUDTypes type) const;
  engine::Label* getCountLabel(enumHUDTypes type) const;
  engine::Label* getGainLabel(enumHUDTypes type) const;
  engine::Sprite* getPanel(enumHUDTypes type) const;
  engine::Sprite* getBadge(enumHUDTypes type) const;

private:
  TMorlBuyPowerUpPopUp();
  ~TMorlBuyPowerUpPopUp() override;
  bool buy(enumHUDTypes type);
  static int slot(enumHUDTypes type) { return type - HUD_SHOCKWAVE_POWERUP; }

  std::array<QvortalisCustomButton*, 3> buttons_{};  // children of the panels
  std::vector<engine::Sprite*> panels_;              // children, shock wave, thunder, nuke
  std::vector<engine::Label*> countLabels_;          // on the badges, same order
  std::array<engine::Label*, 3> gainLabels_{};
  std::array<engine::Sprite*, 3> badges_{};
  std::vector<int> ledgerEntries_;                   // the buys whose show runs
};
