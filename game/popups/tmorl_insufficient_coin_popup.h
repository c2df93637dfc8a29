#pragma once
// "Insufficient Coins" (POPUP_INSUFFICIENT_COINS): a gun rental with fewer than 10 coins puts it
// over the gun select popup. It advises where coins come from: the rewarded videos of the coins
// store, and the main menu's free coins, with the time left until they are back when that is a
// minute or more ("which will be available in <h>h:<m>m").
//
//   store  the coins store takes its place; the gun select popup comes back when the store closes
//   home   every put-aside popup is dropped and the game is left for the main menu
// It has no close button. Main thread only.

#include <string>

#include "framework/qvortalis_popup_base.h"

namespace engine {
class Label;
}

class TMorlInsufficientCoinPopup final : public QvortalisPopupBase {
public:
  static constexpr const char* kHomeNormal = "TMorl_UI_Option_General_Icons_Home_NormalState";
  static constexpr const char* kHomePressed = "TMorl_UI_Option_General_Icons_Home_PressedState";
  static constexpr const char* kStoreNormal = "TMorl_Store_Button_Normal_State";
  static constexpr const char* kStorePressed = "TMorl_Store_Button_Pressed_State";
  static constexpr const char* kTimeClause = "which will be available in ";
  static constexpr int kLeastShownSeconds = 60;

  static TMorlInsufficientCoinPopup* create() { return new TMorlInsufficientCoinPopup(); }

  // Seconds until the main menu's free coins are back: 0 when no countdown is stored, or when
  // less than a minute is left. Stored values out of range read as no countdown.
  static int getRemainingTime();
  // The advice for `remainingSeconds` (0: without the time clause).
  static std::string adviceText(int remainingSeconds);

  void addUIDetails() override;
  bool homeBtnAction(QvortalisCustomButton* button);
  bool storeBtnAction(QvortalisCustomButton* button);

  engine::Label* getAdviceLabel() const { return advice_; }
  QvortalisCustomButton* getHomeButton() const { return homeButton_; }
  QvortalisCustomButton* getStoreButton() const { return storeButton_; }

private:
  TMorlInsufficientCoinPopup();

  engine::Label* advice_ = nullptr;  // children
  QvortalisCustomButton* homeButton_ = nullptr;
  QvortalisCustomButton* storeButton_ = nullptr;
};
