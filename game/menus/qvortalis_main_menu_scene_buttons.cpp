// The main menu's button targets (each answers true and re-enables its button).

#include "engine/base/log.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_ads_manager.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_social_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

namespace {

using TMorlSingletons::gameManager;
using TMorlSingletons::sound;
using TMorlSingletons::popups;
// Turns taps on the main menu into a new game, popups, a Facebook login or a reward video. The
// targets keep no state of their own: they pass the request to shared managers, and what follows
// comes from those managers or from a popup. Playing is the one that leaves the scene, so it
// settles the gun, the checkpoint and the restart on the game manager before it asks the base
// scene to load the next one.
void designEvent(const char* name) { QVortalisAnalyticsManager::getInstance()->addDesignEventWithId(name); }
void showPopup(enumPopupTypes type) { QvortalisPopupManager::getInstance()->showPopup(type); }

}  // namespace

bool QvortalisMainMenuScene::playBtnAction(QvortalisCustomButton* button) {
  // The first game, and every game after one that reached a later stage, starts with gun 1 rented.
  if (gameManager().getGamePlayCount() <= 0 || gameManager().getWaveCount() > 1) gameManager().setPlayerGunByRent(GUN_DRUNKARD);
  // Cleared before the scene changes, so later social results no longer go to the callback set
  // until now. A null instance means there is nothing to clear.
  if (QVortalisSocialManager* social = QVortalisSocialManager::existingInstance()) social->setCallback(nullptr);
  // A picked stage of 3 sets checkpoint 3 and logs "Play button clicked 3" besides the plain event
  // below. With 0 or less the checkpoint stays as it was.
  if (const int stage = getPickedStage(); stage > 0) {
    gameManager().setSelectedCheckPoint(stage);
    designEvent(("Play button clicked " + std::to_string(stage)).c_str());
  }
  designEvent("Play button clicked");
  sound().playGeneralBtnSFX();
  gameManager().handleGameRestart();
  button->setUserInteractionEnable(true);
  QvortalisBaseScene::current()->loadNextScene(SCENE_GAME_MENU);
  return true;
}

bool QvortalisMainMenuScene::storeBtnAction(QvortalisCustomButton* button) {
  sound().playGeneralBtnSFX();
  // Seeing the store ends its lesson for good.
  endStoreTutorial();
  // The value comes first and the key second, as in the integer setters.
  QvortalisUserDefault::getInstance()->setBoolForKey(true, QvortalisStoredKeys::kPlayedShopTutorial);
  showPopup(POPUP_COINS_STORE);
  button->setUserInteractionEnable(true);
  return true;
}

bool QvortalisMainMenuScene::gameStatBtnAction(QvortalisCustomButton* button) {
  sound().playGeneralBtnSFX();
  showPopup(POPUP_GAME_STATS);
  designEvent("Stats button clicked");
  button->setUserInteractionEnable(true);
  return true;
}

bool QvortalisMainMenuScene::facebookBtnAction(QvortalisCustomButton* button) {
  sound().playGeneralBtnSFX();
  // Being offline is ruled out first, so the click event is logged only with a network. After that
  // a logged-in player gets the invitations, one who has not declined gets the login, and one who
  // has declined is not asked again.
  if (!gameManager().getDeviceNetwork()) {
    showPopup(POPUP_NETWORK_ERROR);
  } else {
    designEvent("Facebook button clicked");
    QVortalisSocialManager* social = QVortalisSocialManager::getInstance();
    if (social->getFacebookLoggedIn()) {
      showPopup(POPUP_INVITE_FRIENDS);
    } else if (!social->getFacebookDeclined()) {
      social->logIn(SOCIAL_FACEBOOK);
    } else {
      showPopup(POPUP_NETWORK_ERROR);
    }
  }
  button->setUserInteractionEnable(true);
  return true;
}

bool QvortalisMainMenuScene::watchVideoBtnAction(QvortalisCustomButton* button) {
  sound().playGeneralBtnSFX();
  // A watched video pays through the reward popup.
  QvortalisAdsManager::getInstance()->showRewardVideoAds([](bool watched) {
    // The lambda captures nothing, so it does not need this menu to be there when the video ends.
    if (watched) popups().addRelationship(POPUP_REWARD_VIDEO, true);
  });
  button->setUserInteractionEnable(true);
  return true;
}
