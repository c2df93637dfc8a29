/*
 * Asks whether to drop the running game for the tutorial and acts on the answer. YES changes the
 * play field and the guns at once, before the popup is removed; NO changes no game state and
 * leaves its follow-up to a callback that runs after the popup has disappeared. Neither answer
 * starts play here.
 */
#include "game/popups/tmorl_play_tutorial_popup.h"

#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/popups/tmorl_message_popup_parts.h"
#include "game/tmorl_game_manager.h"

namespace parts = TMorlMessagePopupParts;

// A virtual call from a constructor reaches this class's own addUIDetails, which is the final one
// because the class is final.
TMorlPlayTutorialPopup::TMorlPlayTutorialPopup() {
  initBase(POPUP_PLAY_TUTORIAL, true);
  addUIDetails();
}

void TMorlPlayTutorialPopup::addUIDetails() {
  parts::addMessage(*this, kMessage, 33, 0.5f, 0.5f);
  yesButton_ = parts::addTextButton(*this, parts::kGreenNormal, parts::kGreenPressed, 0.35f, 0.2f, "YES", 35,
                                    [this](QvortalisCustomButton* button) { return yesBtnAction(button); });
  noButton_ = parts::addTextButton(*this, parts::kRedNormal, parts::kRedPressed, 0.65f, 0.2f, "NO", 35,
                                   [this](QvortalisCustomButton* button) { return noBtnAction(button); });
}

bool TMorlPlayTutorialPopup::yesBtnAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  TMorlGamePlayBase* field = TMorlGamePlayBase::getGamePlayLayer();
  field->uiBackToMainMenu();
  TMorlGameManager::getInstance()->resetGuns();
  field->setHasTutorial(true);
  // The lesson begins at its greeting: the in-game menu's resume restarts the game from there.
  field->setTutorialStep(0);
  QvortalisPopupManager::getInstance()->removePopup(true);
  return true;
}

bool TMorlPlayTutorialPopup::noBtnAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
  // Set before removePopup so that it is in place when the disappearing ends. It captures nothing,
  // since this popup may be gone by then, and looks the menu up afresh, doing nothing when none is
  // loaded.
  popups->setPopupCallback(POPUP_CALLBACK_DISAPPEARED, [] {
    if (QvortalisGameMenuScene* menu = QvortalisGameMenuScene::loaded()) menu->openSettingFromPopup();
  });
  popups->removePopup(true);
  return true;
}
