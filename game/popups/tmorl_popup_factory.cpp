/*
 * Turns a popup type into a new popup by calling the create() of the matching class and handing
 * the result back as the common base. The switch is the whole mapping and keeps no state. A new
 * popup therefore needs its type in the enum, its header above and a case here; without the case
 * its type gives null.
 */
#include "game/popups/tmorl_popup_factory.h"

#include "framework/qvortalis_popup_base.h"
#include "game/popups/tmorl_buy_power_up_popup.h"
#include "game/popups/tmorl_credit_popup.h"
#include "game/popups/tmorl_error_note_popups.h"
#include "game/popups/tmorl_fb_friend_score_popup.h"
#include "game/popups/tmorl_fb_invite_friend_popup.h"
#include "game/popups/tmorl_fb_message_popups.h"
#include "game/popups/tmorl_game_result_popup.h"
#include "game/popups/tmorl_gun_select_popup.h"
#include "game/popups/tmorl_insufficient_coin_popup.h"
#include "game/popups/tmorl_play_tutorial_popup.h"
#include "game/popups/tmorl_rate_popup.h"
#include "game/popups/tmorl_reward_video_popup.h"
#include "game/popups/tmorl_stats_popup.h"
#include "game/popups/tmorl_store_popup.h"

QvortalisPopupBase* makeGamePopup(enumPopupTypes type) {
  // There is no default case on purpose of use: compilers that warn about unhandled enum values
  // can then point at a type that was added to the enum but not here.
  switch (type) {
    case POPUP_GAME_RESULT:
      return TMorlGameResultPopup::create();
    case POPUP_BUY_POWERUP:
      return TMorlBuyPowerUpPopUp::create();
    case POPUP_COINS_STORE:
      return TMorlStorePopup::create();
    case POPUP_GUN_SELECT:
      return TMorlGunSelectPopup::create();
    case POPUP_CREDITS:
      return TMorlCreditPopup::create();
    case POPUP_NETWORK_ERROR:
      return TMorlNetworkErrorPopup::create();
    case POPUP_MAIL_ERROR:
      return TMorlMailError::create();
    case POPUP_PLAY_TUTORIAL:
      return TMorlPlayTutorialPopup::create();
    case POPUP_GAME_STATS:
      return TMorlStatsPopup::create();
    // Type and class names do not match word for word here or in the social cases below, so look a
    // popup up by its case, not by its name.
    case POPUP_GAME_SERVICES_ERROR:
      return TMorlGameCenterErrorPopup::create();
    case POPUP_RATE:
      return TMorlRatePopup::create();
    case POPUP_REWARD_VIDEO:
      return TMorlRewardVideoPopup::create();
    case POPUP_INSUFFICIENT_COINS:
      return TMorlInsufficientCoinPopup::create();
    case POPUP_SOCIAL_LOGIN_REMINDER:
      return TMorlFBRemainderPopup::create();
    case POPUP_SOCIAL_PERMISSION_ERROR:
      return TMorlFBErrorPopup::create();
    case POPUP_SOCIAL_APP_NOT_FOUND:
      return TMorlFBNotInstallErrorPopup::create();
    case POPUP_INVITE_FRIENDS:
      return TMorlFBInviteFriendPopup::create();
    case POPUP_FRIENDS_SCORES:
      return TMorlFBFriendScorePopup::create();
    // Listed so that the switch names them too; they fall out to the null return, which a caller
    // has to expect.
    case POPUP_REVIVE:
    case POPUP_PAUSE:
    case POPUP_NONE:
      break;
  }
  // The revive and pause overlays, "no popup" and numbers that name no popup.
  return nullptr;
}
