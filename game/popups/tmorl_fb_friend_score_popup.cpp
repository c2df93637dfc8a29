/*
 * Sets up the shared friend list to show ranks and scores, and asks for the game friends when the
 * base class calls getFriendsList after landing. The OK button is the one control added to the
 * table.
 */
#include "game/popups/tmorl_fb_friend_score_popup.h"

#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_sound_manager.h"

TMorlFBFriendScorePopup* TMorlFBFriendScorePopup::create() { return new TMorlFBFriendScorePopup(); }

TMorlFBFriendScorePopup::TMorlFBFriendScorePopup() : TMorlFBFriendListPopup(true) {
  initBase(POPUP_FRIENDS_SCORES, true);
  addUIDetails();
}

void TMorlFBFriendScorePopup::addUIDetails() {
  addTableView({0.1f, 0.22f});
  // The cast to a base-class member pointer is valid because the button calls it on this same
  // object, which has okBtnAction.
  addGreenButton("OK", {0.5f, 0.15f}, static_cast<bool (TMorlFBFriendListPopup::*)(QvortalisCustomButton*)>(
                                          &TMorlFBFriendScorePopup::okBtnAction));
}

void TMorlFBFriendScorePopup::getFriendsList() { askForList(QVortalisSocialManager::PendingList::Game); }

bool TMorlFBFriendScorePopup::okBtnAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager::getInstance()->removePopup(true);
  return true;
}
