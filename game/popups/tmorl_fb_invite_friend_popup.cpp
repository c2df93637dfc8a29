/*
 * Builds a list of friends with a "Select All" toggle and keeps the chosen ids in one vector,
 * which the list widgets read back and the Invite button sends. Construction creates the buttons
 * switched off; the friends are then asked for, and loadFriendsList switches on the buttons that
 * make sense for the result. Taps on single friends and on "Select All" change the same vector and
 * the flag behind the "Select All" mark, so every change has to keep those two in step.
 */
#include "game/popups/tmorl_fb_invite_friend_popup.h"

#include <algorithm>

#include "engine/scene/label.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_check_button.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/tmorl_game_manager.h"

namespace {

void buttonSound() { QVortalisSoundManager::getInstance()->playGeneralBtnSFX(); }
void close() { QvortalisPopupManager::getInstance()->removePopup(true); }

}  // namespace

TMorlFBInviteFriendPopup* TMorlFBInviteFriendPopup::create() { return new TMorlFBInviteFriendPopup(); }

TMorlFBInviteFriendPopup::TMorlFBInviteFriendPopup() : TMorlFBFriendListPopup(false) {
  initBase(POPUP_INVITE_FRIENDS, true);
  addUIDetails();
}

void TMorlFBInviteFriendPopup::addUIDetails() {
  addTableView({0.1f, 0.27f});
  addCloseBtn();
  using Action = bool (TMorlFBFriendListPopup::*)(QvortalisCustomButton*);
  // The cast turns a member pointer of this class into one of the base class, the type named by
  // Action. It is valid only when called on a TMorlFBInviteFriendPopup, as this object is.
  inviteBtn_ = addGreenButton("Invite", {0.8f, 0.15f}, static_cast<Action>(&TMorlFBInviteFriendPopup::inviteBtnAction));
  inviteBtn_->setParentImageScale(engine::Vec2{0.7f, 0.8f});
  logoutBtn_ = QvortalisCustomButton::buttonWithImage(
      "TMorl_UI_General_Ready_Button_Normal_State", "TMorl_UI_General_Ready_Button_Clicked_State",
      getChildPosition(0.2f, 0.15f), [this](QvortalisCustomButton* b) { return logoutBtnAction(b); }, TOUCH_OBJECT_POPUP);
  logoutBtn_->addLabel({"Logout"}, {kFont}, {28}, {0xFFFFFF});
  logoutBtn_->setParentImageScale(engine::Vec2{0.7f, 0.8f});
  addChild(logoutBtn_);
  selectAllBtn_ = QvortalisCheckButton::buttonWithImage(
      TMorlFBFriendUI::kCheckBackground, TMorlFBFriendUI::kCheckBackgroundClicked, {TMorlFBFriendUI::kCheckMark},
      {TMorlFBFriendUI::kCheckMarkClicked}, getChildPosition(0.45f, 0.15f),
      [this](QvortalisCheckButton* b) { return checkMarkBtnAction(b); }, TOUCH_OBJECT_POPUP);
  selectAllBtn_->addLabel({kSelectAllText}, {kFont}, {32}, {0xFFFFFF});
  selectAllBtn_->updateLabelAnchorPoint(1, {0, 0.5f});
  selectAllBtn_->setLabelPosition({1.0f, 0.5f}, 1);
  // Child 1 is the one showSelectAll switches; it starts hidden to agree with selectAll_ starting
  // false.
  selectAllBtn_->setChildVisible(1, false);
  selectAllBtn_->setScale(0.8f);
  addChild(selectAllBtn_);
  // The casts give the braced list a single element type; with two different button classes the
  // loop could not deduce one.
  for (QvortalisButtonBase* button : {static_cast<QvortalisButtonBase*>(inviteBtn_),
                                      static_cast<QvortalisButtonBase*>(logoutBtn_),
                                      static_cast<QvortalisButtonBase*>(selectAllBtn_)})
    button->setUserInteractionEnable(false);
}

void TMorlFBInviteFriendPopup::getFriendsList() { askForList(QVortalisSocialManager::PendingList::Invitable); }

void TMorlFBInviteFriendPopup::loadFriendsList() {
  TMorlFBFriendListPopup::loadFriendsList();
  // Comes before the empty check because that branch returns early, and a player without friends
  // must still be able to log out.
  logoutBtn_->setUserInteractionEnable(true);
  if (getFriends().empty()) {
    selectAllBtn_->setUserInteractionEnable(false);
    selectAllBtn_->setVisible(false);
    noFriendsLabel_ = TMorlGameManager::getInstance()->getLabel(kNoFriendsText, kFont, 45, 0xFFFFFF);
    noFriendsLabel_->setAnchorPoint({0.5f, 0.5f});
    noFriendsLabel_->setPosition(getChildPosition(0.5f, 0.45f));
    addChild(noFriendsLabel_);
    return;
  }
  selectAllBtn_->setUserInteractionEnable(true);
  inviteBtn_->setUserInteractionEnable(true);
}

void TMorlFBInviteFriendPopup::widgetMade(TMorlFBFriendUI* widget) {
  widget->setTappedCallback([this](const std::string& id) { setUserSelectedFriends(id); }, this);
}

bool TMorlFBInviteFriendPopup::isFriendSelected(const std::string& id) const {
  return std::find(selected_.begin(), selected_.end(), id) != selected_.end();
}

void TMorlFBInviteFriendPopup::showSelectAll(bool on) {
  selectAll_ = on;
  selectAllBtn_->setChildVisible(1, on);
}

// With three friends and A and B selected, a tap on C makes the sizes 3 and 3 and shows the mark;
// a tap on B then leaves A, C and hides it. Comparing sizes is enough because an id is added here
// only when the search did not find it.
void TMorlFBInviteFriendPopup::setUserSelectedFriends(const std::string& id) {
  auto found = std::find(selected_.begin(), selected_.end(), id);
  if (found == selected_.end()) {
    selected_.push_back(id);
    if (selected_.size() == getFriends().size()) showSelectAll(true);
  } else {
    selected_.erase(found);
    showSelectAll(false);
  }
}

bool TMorlFBInviteFriendPopup::checkMarkBtnAction(QvortalisCheckButton* button) {
  buttonSound();
  // Flips the flag without looking at the selection, so after one friend is taken out of a full
  // selection the next tap selects everybody again.
  showSelectAll(!selectAll_);
  // Emptied in both directions: friends already picked one by one would otherwise be listed twice.
  selected_.clear();
  if (selectAll_) {
    for (const auto& f : getFriends()) selected_.push_back(f->getID());
  }
  // The selection does not notify the widgets, so a bulk change reaches their marks only through
  // this reload.
  if (getTableView()) getTableView()->reloadData();
  button->setUserInteractionEnable(true);
  return true;
}

bool TMorlFBInviteFriendPopup::closeBtnAction(QvortalisCustomButton*) {
  buttonSound();
  close();
  return true;
}

bool TMorlFBInviteFriendPopup::inviteBtnAction(QvortalisCustomButton*) {
  buttonSound();
  // Sent before close(), since removing the popup may destroy it together with selected_.
  QVortalisSocialManager::getInstance()->inviteFriends(SOCIAL_FACEBOOK, selected_);
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId(kInviteEvent);
  close();
  return true;
}

bool TMorlFBInviteFriendPopup::logoutBtnAction(QvortalisCustomButton*) {
  buttonSound();
  QVortalisSocialManager::getInstance()->logOut(SOCIAL_FACEBOOK);
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId(kLogoutEvent);
  close();
  return true;
}
