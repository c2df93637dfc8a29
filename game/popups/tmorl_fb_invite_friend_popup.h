#pragma once
// The friend invitation list (POPUP_INVITE_FRIENDS): the friends who can be invited, each with a
// check mark, and the buttons Invite, Logout and "Select All", all three off until the list has
// come (the close button always works).
//
// Selecting: a tap on a friend's mark adds its id to the selection, or takes it out (the others
// keep their order); selecting the last one unselected marks "Select All", taking one out clears
// it. "Select All" selects every friend in list order, or, tapped again, none; every mark is read
// again. Invite sends the selection (empty too) and closes; Logout logs the player out and
// closes. With no friend to invite the list says " No friends available to invite. " and only
// Logout and the close button act.

#include <string>
#include <vector>

#include "game/popups/tmorl_fb_friend_list_popup.h"
#include "game/popups/tmorl_fb_friend_ui.h"

class QvortalisCheckButton;
namespace engine {
class Label;
}

class TMorlFBInviteFriendPopup : public TMorlFBFriendListPopup, public TMorlFBFriendSelection {
public:
  static constexpr const char* kNoFriendsText = " No friends available to invite. ";
  static constexpr const char* kSelectAllText = "Select All";
  static constexpr const char* kInviteEvent = "Invite Friend button clicked";
  static constexpr const char* kLogoutEvent = "Logout Facebook";

  static TMorlFBInviteFriendPopup* create();

  void addUIDetails() override;
  void getFriendsList() override;
  void loadFriendsList() override;
  void setUserSelectedFriends(const std::string& id);
  bool isFriendSelected(const std::string& id) const override;
  std::vector<std::string> getSelectedFriends() const { return selected_; }
  bool getSelectAll() const { return selectAll_; }

  bool closeBtnAction(QvortalisCustomButton* button) override;
  bool inviteBtnAction(QvortalisCustomButton* button);
  bool logoutBtnAction(QvortalisCustomButton* button);
  bool checkMarkBtnAction(QvortalisCheckButton* button);

  QvortalisCustomButton* getInviteButton() const { return inviteBtn_; }
  QvortalisCustomButton* getLogoutButton() const { return logoutBtn_; }
  QvortalisCheckButton* getSelectAllButton() const { return selectAllBtn_; }
  engine::Label* getNoFriendsLabel() const { return noFriendsLabel_; }

protected:
  TMorlFBInviteFriendPopup();
  void widgetMade(TMorlFBFriendUI* widget) override;

private:
  void showSelectAll(bool on);

  QvortalisCustomButton* inviteBtn_ = nullptr;
  QvortalisCustomButton* logoutBtn_ = nullptr;
  QvortalisCheckButton* selectAllBtn_ = nullptr;
  engine::Label* noFriendsLabel_ = nullptr;
  bool selectAll_ = false;
  std::vector<std::string> selected_;
};
