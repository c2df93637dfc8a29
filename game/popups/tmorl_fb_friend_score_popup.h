#pragma once
// The friends' scores board (POPUP_FRIENDS_SCORES): the friends who play, best first, each with
// rank, picture, first name and score, and an "OK" button that closes the board. The list is
// asked for when the board has landed; a failed answer leaves it empty.

#include "game/popups/tmorl_fb_friend_list_popup.h"

class TMorlFBFriendScorePopup : public TMorlFBFriendListPopup {
public:
  static TMorlFBFriendScorePopup* create();

  void addUIDetails() override;
  void getFriendsList() override;
  bool okBtnAction(QvortalisCustomButton* button);

protected:
  TMorlFBFriendScorePopup();
};
