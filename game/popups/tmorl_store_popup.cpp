/*
 * Sets up the coins list on construction and starts the transition sprites after a delay. Closing
 * stops the timer, the sprites and the list's input before the manager removes the popup.
 */
#include "game/popups/tmorl_store_popup.h"

#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_in_app_view.h"

namespace {
constexpr const char* kTransitionTimer = "store transition zombies";
}  // namespace

TMorlStorePopup* TMorlStorePopup::create() { return new TMorlStorePopup(); }

TMorlStorePopup::TMorlStorePopup() : TMorlInAppListPopup(CELL_PANEL_STORE) {
  initBase(POPUP_COINS_STORE, true);
  addUIDetails();
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId("Store Accessed");
}

void TMorlStorePopup::addUIDetails() {
  addCloseBtn();
  addScrollIndicator();
  addList(1);
  scheduleOnce([this](float) { addTransitionAnimationSprite(); }, kTransitionTimer, kTransitionDelay);
}

bool TMorlStorePopup::closeBtnAction(QvortalisCustomButton*) {
  // Cancelled before the sprites are removed: if the popup closes early, the pending timer could
  // otherwise add new ones afterwards.
  unschedule(kTransitionTimer);
  removeAllTransitionSprite();
  getListView()->setTouchEnabled(false);
  getListView()->setUserInteraction(false);
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager::getInstance()->removePopup(true);
  return true;
}

