// The result popup's buttons: retry, home, social, share, leaderboard.
#include <string>

#include "engine/base/log.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_social_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/popups/tmorl_game_result_popup.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

namespace {

using TMorlSingletons::popups;

// The in-game menu when it is the screen on show.
QvortalisGameMenuScene* gameMenu() {
  QvortalisBaseScene* base = QvortalisBaseScene::current();
  // Null in two cases, no base scene or a current scene of another type, so callers test the
  // result before using it.
  return base ? dynamic_cast<QvortalisGameMenuScene*>(base->getCurrentScene()) : nullptr;
}

// The result popup on show, if any (the host answers after the popup may have gone).
TMorlGameResultPopup* shownResultPopup() {
  // This local pointer hides the popups() function named by the using-declaration above, and
  // unlike that function it can be tested for null.
  QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance();
  return popups ? dynamic_cast<TMorlGameResultPopup*>(popups->getCurrentPopup()) : nullptr;
}

}  // namespace

// Uses the five pointers without a null test, so it may run only after addUIDetails:
// leaderboardBtn_ comes from addGravetally, the other four from addUIBtns. The friends row's
// invite and plus buttons are not covered and look after themselves.
void TMorlGameResultPopup::setButtonsEnabled(bool enabled) {
  for (QvortalisCustomButton* button : {leaderboardBtn_, retryBtn_, homeBtn_, socialBtn_, shareBtn_})
    button->setUserInteractionEnable(enabled);
}

void TMorlGameResultPopup::enableUserTouch() { setButtonsEnabled(true); }

// The menu and the play layer are told of the retry first, then the bonus is handed over, and only
// then is the popup removed. A missing menu or play layer just skips its own part; the popup still
// goes.
bool TMorlGameResultPopup::retryBtnAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  // Clears the path while the popup is still in place. A capture that arrives later finds the
  // popup without a parent, and the callback in takeScreenshot deletes that file itself.
  deleteScreenshot();
  // While details are held, a newly built result popup repeats their line and bonus, so they are
  // dropped before the next game.
  popups().resetResultRelationshipDetails();
  if (QvortalisGameMenuScene* menu = gameMenu()) menu->addContentForRetry();
  TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (play) play->gameStartsFromRetry();
  // Set before the removal starts so that it is in place when the popup has gone. It captures
  // nothing and looks the menu up again, so it cannot reach a popup or menu that no longer exists.
  popups().setPopupCallback(POPUP_CALLBACK_DISAPPEARED, [] {
    if (QvortalisGameMenuScene* menu = gameMenu()) menu->retryGame();
  });
  // The coin bonus leaves here after starting its animation, so neither the removal nor the retry
  // event below runs on this path.
  if (bonusType_ == RESULT_BONUS_COINS) {
    playRetryCoinArcAnimation();
    return true;
  }
  if (play && bonusType_ == RESULT_BONUS_POWERUP) {
    play->addRetryPowerup(bonusCount_, HUD_SHOCKWAVE_POWERUP);
  } else if (play && bonusType_ == RESULT_BONUS_GUN) {
    // The gun bonus needs two calls, the change flag and then the power for bonusGun_, the gun
    // addGunBonus drew when the popup was built.
    play->setChangeGunByPopup(true);
    play->addBonusGunPower(bonusGun_);
  }
  popups().removePopup(true);
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId(kRetryEvent);
  return true;
}

bool TMorlGameResultPopup::homeBtnAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  deleteScreenshot();
  popups().resetResultRelationshipDetails();
  // Same pattern as retry: the scene change waits for the popup to disappear, and the menu is
  // looked up only then.
  popups().setPopupCallback(POPUP_CALLBACK_DISAPPEARED, [] {
    if (QvortalisGameMenuScene* menu = gameMenu()) menu->backToMainMenu();
  });
  popups().removePopup(true);
  return true;
}

bool TMorlGameResultPopup::facebookBtnAction(QvortalisCustomButton* button) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  if (!TMorlGameManager::getInstance()->getDeviceNetwork()) {
    popups().addRelationship(POPUP_NETWORK_ERROR, true);
    return true;
  }
  QVortalisSocialManager* social = QVortalisSocialManager::getInstance();
  // The path is empty until the capture has been saved, and again after a failed capture or
  // deleteScreenshot. In those cases a message is shared instead of a picture.
  if (!screenshotPath_.empty()) {
    social->shareSocialPhotoeWithEnum(SOCIAL_FACEBOOK, screenshotPath_);
  } else {
    social->shareSocialMessageWithEnum(SOCIAL_FACEBOOK, "");
  }
  button->setUserInteractionEnable(true);
  return true;
}

bool TMorlGameResultPopup::shareBtnAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  homeBtn_->setUserInteractionEnable(false);
  socialBtn_->setUserInteractionEnable(false);
  retryBtn_->setUserInteractionEnable(false);
  // The share sheet gives the buttons back when it closes (at once on a host without one).
  QVortalisSocialManager* social = QVortalisSocialManager::getInstance();
  // Registered before nativeShare because the answer may come during that call. It asks for the
  // popup on show instead of capturing this one, so an answer after the popup has left does
  // nothing. enableUserTouch turns on all five buttons, not just the three disabled above.
  social->setCallback([](bool) {
    if (TMorlGameResultPopup* popup = shownResultPopup()) popup->enableUserTouch();
  });
  social->nativeShare();
  return true;
}

bool TMorlGameResultPopup::leaderboardBtnAction(QvortalisCustomButton* button) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  button->setUserInteractionEnable(true);
  // Online, the loading overlay until the board closes; offline, the network error over this popup.
  QVortalisSocialManager::getInstance()->showLeaderboard();
  return true;
}
