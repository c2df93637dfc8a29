#pragma once
// The coins store (POPUP_COINS_STORE, "Coins Store"): the free-coins offer (a rewarded video for
// 25 coins) in the carousel, with a close button and the transition zombies behind the board
// from 0.6 s after it was made. The popup manager plays the coin and star burst over the screen
// as it opens (framework/qvortalis_store_popup_animation.h). A watched video puts the reward popup
// over the store, which pays the coins. Main thread only.

#include "game/popups/tmorl_in_app_list_popup.h"

class TMorlStorePopup final : public TMorlInAppListPopup {
public:
  static constexpr float kTransitionDelay = 0.6f;

  static TMorlStorePopup* create();

  void addUIDetails() override;
  bool closeBtnAction(QvortalisCustomButton* button) override;

private:
  TMorlStorePopup();
};
