/*
 * Offers to rate the game or to write a mail, and does either only once the popup is off the
 * screen. Both actions follow one pattern: play the click, register a callback for the
 * disappearing, then remove the popup. Closing skips the callback, so nothing follows it.
 */
#include "game/popups/tmorl_rate_popup.h"

#include "engine/platform/platform.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_social_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/popups/tmorl_message_popup_parts.h"
#include "game/tmorl_game_settings.h"

namespace parts = TMorlMessagePopupParts;

TMorlRatePopup::TMorlRatePopup() {
  initBase(POPUP_RATE, true);
  addUIDetails();
}

void TMorlRatePopup::addUIDetails() {
  // The base's close button leads to the closeBtnAction overridden below.
  addCloseBtn();
  parts::addMessage(*this, kMessage, 33, 0.5f, 0.5f);
  rateButton_ = parts::addTextButton(*this, parts::kGreenNormal, parts::kGreenPressed, 0.7f, 0.2f, "Rate Us", 35,
                                     [this](QvortalisCustomButton* button) { return addRatingAction(button); });
  mailButton_ = parts::addTextButton(*this, parts::kReadyNormal, parts::kReadyClicked, 0.3f, 0.2f, "Mail Us", 35,
                                     [this](QvortalisCustomButton* button) { return mailToAction(button); });
}

bool TMorlRatePopup::closeBtnAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager::getInstance()->removePopup(true);
  return true;
}

bool TMorlRatePopup::addRatingAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
  // Registered before the removal that sets it off. The closure holds no pointer to this popup,
  // which may no longer exist when it runs, and asks for the platform only then, skipping the page
  // when there is none.
  popups->setPopupCallback(POPUP_CALLBACK_DISAPPEARED, [] {
    if (engine::Platform* platform = engine::Platform::current())
      platform->openURL(TMorlGameSettings::storePageAddress());
  });
  popups->removePopup(true);
  return true;
}

bool TMorlRatePopup::mailToAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
  // Same order and same empty capture as for the rating: the mail composer must not depend on this
  // popup still being there.
  popups->setPopupCallback(POPUP_CALLBACK_DISAPPEARED, [] { QVortalisSocialManager::getInstance()->nativeEmail(); });
  popups->removePopup(true);
  return true;
}
