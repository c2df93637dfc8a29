/*
 * Turns popup type numbers into text through two independent switches, one giving the enumerator's
 * name and the other the title for the player. Both take a plain int, so a number that matches no
 * enumerator is accepted and ends in the default branch. Neither function keeps state, and each
 * call returns a new string. A new popup type needs a case in the first switch, and one in the
 * second if it has a title.
 */
#include "framework/qvortalis_popup_types.h"

// The numbering has gaps, so a value inside the range can still be unknown: 3 gives
// "POPUP_GAME_RESULT", but 2 gives "POPUP_UNKNOWN".
std::string getPopupTypeName(int type) {
  switch (type) {
    case POPUP_REVIVE: return "POPUP_REVIVE";
    case POPUP_PAUSE: return "POPUP_PAUSE";
    case POPUP_GAME_RESULT: return "POPUP_GAME_RESULT";
    case POPUP_BUY_POWERUP: return "POPUP_BUY_POWERUP";
    case POPUP_COINS_STORE: return "POPUP_COINS_STORE";
    case POPUP_GUN_SELECT: return "POPUP_GUN_SELECT";
    case POPUP_CREDITS: return "POPUP_CREDITS";
    case POPUP_NETWORK_ERROR: return "POPUP_NETWORK_ERROR";
    case POPUP_MAIL_ERROR: return "POPUP_MAIL_ERROR";
    case POPUP_PLAY_TUTORIAL: return "POPUP_PLAY_TUTORIAL";
    case POPUP_GAME_STATS: return "POPUP_GAME_STATS";
    case POPUP_GAME_SERVICES_ERROR: return "POPUP_GAME_SERVICES_ERROR";
    case POPUP_RATE: return "POPUP_RATE";
    case POPUP_REWARD_VIDEO: return "POPUP_REWARD_VIDEO";
    case POPUP_INSUFFICIENT_COINS: return "POPUP_INSUFFICIENT_COINS";
    case POPUP_SOCIAL_LOGIN_REMINDER: return "POPUP_SOCIAL_LOGIN_REMINDER";
    case POPUP_SOCIAL_PERMISSION_ERROR: return "POPUP_SOCIAL_PERMISSION_ERROR";
    case POPUP_SOCIAL_APP_NOT_FOUND: return "POPUP_SOCIAL_APP_NOT_FOUND";
    case POPUP_INVITE_FRIENDS: return "POPUP_INVITE_FRIENDS";
    case POPUP_FRIENDS_SCORES: return "POPUP_FRIENDS_SCORES";
    // The "no next popup" value has a name of its own, which tells it apart from an unknown
    // number.
    case POPUP_NONE: return "POPUP_NONE";
    default: return "POPUP_UNKNOWN";
  }
}

std::string getPopupTitle(int type) {
  switch (type) {
    case POPUP_BUY_POWERUP: return "Refill Boosters";
    case POPUP_COINS_STORE: return "Coins Store";
    case POPUP_GUN_SELECT: return "Rent A Gun";
    case POPUP_CREDITS: return "Credits";
    case POPUP_NETWORK_ERROR: return "Network Error";
    case POPUP_MAIL_ERROR: return "Error!";
    case POPUP_PLAY_TUTORIAL: return "Play Tutorial?";
    case POPUP_GAME_STATS: return "Game Stats";
    case POPUP_GAME_SERVICES_ERROR: return "Play Services Error!";
    case POPUP_RATE: return "Feedback Request!";
    case POPUP_REWARD_VIDEO: return "Free Coins Reward";
    case POPUP_INSUFFICIENT_COINS: return "Insufficient Coins";
    case POPUP_SOCIAL_LOGIN_REMINDER: return "Login to Facebook";
    case POPUP_SOCIAL_PERMISSION_ERROR: return "Permissions Error!";
    case POPUP_SOCIAL_APP_NOT_FOUND: return "Facebook App Not Found";
    case POPUP_INVITE_FRIENDS: return "Invite Friends";
    case POPUP_FRIENDS_SCORES: return "Leading Gravetally Players";
    // Revive, pause, game result and POPUP_NONE end here along with unknown numbers, so an empty
    // title does not prove that the type is invalid.
    default: return "";
  }
}
