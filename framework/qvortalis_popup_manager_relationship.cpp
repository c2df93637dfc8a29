// Putting a popup aside for another, closing popups and forgetting the put-aside ones.
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_sound_manager.h"

// With no current popup there is nothing to put aside, so the next one is shown at once. Otherwise
// it is handed to the disappear animation of the current popup.
void QvortalisPopupManager::addRelationship(enumPopupTypes next, bool restorePrevious) {
  restorePrevious_ = restorePrevious;
  if (!currentPopup_) {
    showPopup(next);
    return;
  }
  putAsideTypes_.push_back(currentPopup_->getPopupType());
  putAsideCallbacks_.push_back(callbacks_);
  // The callbacks were saved just above; emptying the live set keeps the next popup from
  // inheriting them.
  callbacks_.clear();
  playPopupDisappearAnimation(next);
}

void QvortalisPopupManager::removePopup(bool restorePrevious) {
  // The final close clears this flag, so a repeated call does nothing.
  if (!hasPopupAppeared_) return;
  restorePrevious_ = restorePrevious;
  removeLoadingPopup();
  if (putAsideTypes_.empty()) {
    QVortalisSoundManager::getInstance()->resumeBGSound();
    hasPopupAppeared_ = false;
    clearBackdropTarget();
    if (currentPopup_) playPopupDisappearAnimation(POPUP_NONE);
    putAsideTypes_.clear();
  } else {
    playPopupDisappearAnimation(POPUP_NONE);
  }
}

void QvortalisPopupManager::removeAllRelationship() {
  putAsideTypes_.clear();
  putAsideCallbacks_.clear();
}
