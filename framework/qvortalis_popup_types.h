#pragma once
// The kinds of popup and the moments of a popup's life at which one-shot callbacks run.
//
// The number of a popup type is what the game stores and compares; the popup manager
// (qvortalis_popup_manager.h) makes the popup of a type. The revive and pause screens (0, 1) are
// overlays of their own and never go through the manager; 26 stands for "no next popup".

#include <string>

enum enumPopupTypes : int {
  POPUP_REVIVE = 0,
  POPUP_PAUSE = 1,
  POPUP_GAME_RESULT = 3,
  POPUP_BUY_POWERUP = 4,
  POPUP_COINS_STORE = 5,
  POPUP_GUN_SELECT = 9,
  POPUP_CREDITS = 10,
  POPUP_NETWORK_ERROR = 11,
  POPUP_MAIL_ERROR = 12,
  POPUP_PLAY_TUTORIAL = 13,
  POPUP_GAME_STATS = 14,
  POPUP_GAME_SERVICES_ERROR = 15,
  POPUP_RATE = 16,
  POPUP_REWARD_VIDEO = 18,
  POPUP_INSUFFICIENT_COINS = 20,
  POPUP_SOCIAL_LOGIN_REMINDER = 21,
  POPUP_SOCIAL_PERMISSION_ERROR = 22,
  POPUP_SOCIAL_APP_NOT_FOUND = 23,
  POPUP_INVITE_FRIENDS = 24,
  POPUP_FRIENDS_SCORES = 25,
  POPUP_NONE = 26,
};

enum enumPopupCallbacks : int {
  POPUP_CALLBACK_APPEARED = 1,     // a newly shown popup has landed (not a popup brought back)
  POPUP_CALLBACK_DISAPPEARED = 4,  // a popup has flown out after removePopup
};

// The type's enumerator name ("POPUP_GAME_RESULT"); "POPUP_UNKNOWN" for a number that is none.
std::string getPopupTypeName(int type);
// The title initBase gives a popup of this type ("Coins Store"); empty for types without one.
std::string getPopupTitle(int type);
