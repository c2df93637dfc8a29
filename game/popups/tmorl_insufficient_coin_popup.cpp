/*
 * Shows advice on getting coins, with the wait for the free coins when one is stored, and offers
 * ways to the store or the main menu. The text is composed once, during construction, so the time
 * shown does not count down. Both buttons register their follow-up for when the popup has
 * disappeared and only then ask the manager to remove it.
 */
#include "game/popups/tmorl_insufficient_coin_popup.h"

#include <cstdint>

#include "engine/platform/clock.h"
#include "engine/scene/label.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/popups/tmorl_message_popup_parts.h"
#include "game/tmorl_game_manager.h"

namespace parts = TMorlMessagePopupParts;

namespace {

constexpr float kAdviceSize = 32;
constexpr const char* kHints =
    "1. Watch video ads in the store to earn \n    reward coins.\n2. Return to the main menu and collect \n    the free coins";

}  // namespace

int TMorlInsufficientCoinPopup::getRemainingTime() {
  QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
  const std::int64_t start = stored->getIntForKey(QvortalisStoredKeys::kFreeCoinBackgroundStartTime);
  // A start below 1, including a missing one if it reads as 0, means no wait is running.
  if (start < 1) return 0;
  const std::int64_t now = engine::currentClock().wallSeconds();
  // In 64 bits: a damaged start or remaining time cannot overflow the difference.
  const std::int64_t remaining = stored->getIntForKey(QvortalisStoredKeys::kFreeCoinRemainingTime) - (now - start);
  // Waits too short to show, already over or too large for an int become 0, which adviceText()
  // takes as no time to mention.
  if (remaining < kLeastShownSeconds || remaining > INT32_MAX) return 0;
  return static_cast<int>(remaining);
}

std::string TMorlInsufficientCoinPopup::adviceText(int remainingSeconds) {
  std::string text = kHints;
  if (remainingSeconds > 0) {
    text += " \n    ";
    text += kTimeClause;
    // Division drops the odd seconds and the parts are not padded: 7530 s gives "2h:5m".
    text += std::to_string((remainingSeconds / 60 / 60) % 24) + "h:" + std::to_string((remainingSeconds / 60) % 60) + "m";
  }
  text += ".";
  return text;
}

TMorlInsufficientCoinPopup::TMorlInsufficientCoinPopup() {
  initBase(POPUP_INSUFFICIENT_COINS, true);
  addUIDetails();
}

void TMorlInsufficientCoinPopup::addUIDetails() {
  advice_ = TMorlGameManager::getInstance()->getLabel(adviceText(getRemainingTime()), parts::kFont, kAdviceSize,
                                                      parts::kMessageColor);
  advice_->setHorizontalAlignment(engine::TextHAlignment::Left);
  advice_->setPosition(getChildPosition(0.5f, 0.475f));
  addChild(advice_);

  homeButton_ = QvortalisCustomButton::buttonWithImage(
      kHomeNormal, kHomePressed, getChildPosition(0.25f, 0.2f),
      [this](QvortalisCustomButton* button) { return homeBtnAction(button); }, TOUCH_OBJECT_POPUP);
  homeButton_->setScale(0.85f);
  addChild(homeButton_);
  storeButton_ = QvortalisCustomButton::buttonWithImage(
      kStoreNormal, kStorePressed, getChildPosition(0.75f, 0.2f),
      [this](QvortalisCustomButton* button) { return storeBtnAction(button); }, TOUCH_OBJECT_POPUP);
  storeButton_->setScale(0.7f);
  addChild(storeButton_);
}

bool TMorlInsufficientCoinPopup::storeBtnAction(QvortalisCustomButton* button) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  button->setUserInteractionEnable(true);
  QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
  // The follow-up is set before the removal starts, so it is in place when the popup disappears.
  // It captures nothing and so does not need this popup to exist.
  popups->setPopupCallback(POPUP_CALLBACK_DISAPPEARED,
                           [] { QvortalisPopupManager::getInstance()->showPopup(POPUP_COINS_STORE); });
  popups->removePopup(false);
  return true;
}

bool TMorlInsufficientCoinPopup::homeBtnAction(QvortalisCustomButton* button) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  button->setUserInteractionEnable(true);
  QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
  popups->setPopupCallback(POPUP_CALLBACK_DISAPPEARED, [] {
    if (QvortalisGameMenuScene* menu = QvortalisGameMenuScene::loaded()) menu->backToMainMenu();
  });
  // Relationships are dropped before the removal, unlike on the way to the store, which leaves
  // them in place.
  popups->removeAllRelationship();
  popups->removePopup(true);
  return true;
}
