// The in-game menu's game flow: pause and resume, the app in the background, the revive offer,
// the game over, the retry and the way back to the main menu.
#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/menus/qvortalis_game_menu_scene_context.h"
#include "game/play/tmorl_powerup_types.h"
#include "game/popups/tmorl_information_popup_base.h"

using namespace game_menu;

namespace {

constexpr float kRetryDuration = 0.4f;
constexpr float kPlayScale = 0.8f;
constexpr float kPlayOvershoot = 0.3f;
constexpr float kGameOverFieldDuration = 0.3f;
constexpr float kGameOverFieldScale = 0.3f;
constexpr float kGameOverFogDuration = 0.4f;

}  // namespace

void QvortalisGameMenuScene::pausePlay() {
  field().gamePausedAction();
  setPhysicsSpeed(0);
}

void QvortalisGameMenuScene::resumePlay() {
  field().gameResumeAction();
  setPhysicsSpeed(1);
}

// --- pause and resume --------------------------------------------------------------------------

void QvortalisGameMenuScene::handleGamePause() {
  QvortalisBaseDisplayScene::handleGamePause();
  pausePlay();
}

void QvortalisGameMenuScene::handleGameResume() {
  QvortalisBaseDisplayScene::handleGameResume();
  if (hasTutorial()) {
    if (tutorialStep() == 0) {
      // The tutorial popup restarted the lesson: a fresh game from its entry.
      removeTutorialHand();
      removeBonusGunLabel();
      hideUI();
      gameManager().handleGameRestart();
      field().setUserTapped(false);
      uiAppearAnimationCompleted();
      return;
    }
    resumePlay();
    if (engine::Node* popup = field().getTutorialPopup()) popup->setLocalZOrder(TMorlGamePlayBase::kTutorialPopupZOrder);
    hud().playTutoruialAnimation(tutorialStep());
    return;
  }
  // A failed game waits for its popups; the base scene has just cleared the flag.
  if (gameManager().getGameFailure() || settingsBtn_->getButtonSelected()) {
    gameManager().setGamePaused(true);
    if (informationPopup_) informationPopup_->backFromStore();
    return;
  }
  showUIForGame();
  resumePlay();
}

void QvortalisGameMenuScene::handleApplicationEnterBackground() {
  QvortalisBaseDisplayScene::handleApplicationEnterBackground();
  gameManager().handleGamePause();
  if (!gameManager().getGamePaused()) handleGamePause();
}

void QvortalisGameMenuScene::handleApplicationEnterForeground() {
  QvortalisBaseDisplayScene::handleApplicationEnterForeground();
  gameManager().handleGameResume();
  if (gameManager().getGamePaused()) return;
  if (hasTutorial())
    if (engine::Node* popup = field().getTutorialPopup()) popup->setLocalZOrder(-1);
  // Play waits for the player's word.
  TMorlInformationPopupBase::showInformationPopup(POPUP_PAUSE);
}

// --- revive and game over ----------------------------------------------------------------------

void QvortalisGameMenuScene::showRevivePopup() {
  if (!gameManager().getGameStarted()) return;
  removeTutorialHand();
  gameManager().setGameStarted(false);
  pausePlay();
  hideUIForGame();
  if (gameManager().getGameReviveCount() > 0) {
    showGameOverPopup();  // one revive a game
    return;
  }
  informationPopup_ = TMorlInformationPopupBase::showInformationPopup(POPUP_REVIVE);
}

void QvortalisGameMenuScene::reviveGame() {
  informationPopup_ = nullptr;
  gameManager().setGameReviveCount(gameManager().getGameReviveCount() + 1);
  showUIForGame();
  field().gameRevive();
}

void QvortalisGameMenuScene::reviveAnimationCallback() {
  gameManager().setGameStarted(true);
  gameManager().setGameFailure(false);
  resumePlay();  // the zombies, drops and shots paused with the offer move on
  gameManager().setGamePaused(false);
  if (TMorlFieldSeams::powerups()->canActivatePowerups())
    field().activatePowerup(POWERUP_SHOCKWAVE);  // a free shock wave clears the way
  else
    field().powerupCompleted();  // with no power-ups to fire, play goes on as after one
}

void QvortalisGameMenuScene::showGameOverPopup() {
  informationPopup_ = nullptr;
  bonusGun_.stop();
  removeBonusGunLabel();
  gameManager().handleGameFailed();
  field().actionOnGameOver();
  field().playUITransitionAnimation(kGameOverFieldDuration, kGameOverFieldScale, true);
  if (TMorlMTGreenFog* layer = fog()) layer->playAnimationForPopup(kGameOverFogDuration);
  QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
  popups->setPopupCallback(POPUP_CALLBACK_APPEARED, [] {
    if (TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer()) layer->uiBackToMainMenu();
  });
  popups->showPopup(POPUP_GAME_RESULT);
  gameManager().setGamePlayCount();
}

void QvortalisGameMenuScene::loadInterstitialAds() { showGameOverPopup(); }

// --- after the game ----------------------------------------------------------------------------

void QvortalisGameMenuScene::retryGame() {
  setPhysicsSpeed(1);
  gameManager().handleGameRestart();
  field().setUserTapped(false);
  stageLabel_->setString("Stage " + std::to_string(gameManager().getWaveCount()));
  updateZombieGravetally();
  field().playUIBounceAnimation(kRetryDuration, kPlayScale, kPlayOvershoot, false);
  if (TMorlMTGreenFog* layer = fog()) layer->playAnimationForGamePlay(kRetryDuration);
  runAction(engine::Sequence::create({engine::DelayTime::create(kRetryDuration),
                                      engine::CallFunc::createWith(this, &QvortalisGameMenuScene::playUIAppearAnimation)}));
}

void QvortalisGameMenuScene::addContentForRetry() { field().uiBackToMainMenu(); }

void QvortalisGameMenuScene::backToMainMenu() {
  gameManager().setGameStarted(false);
  QvortalisBaseScene* base = baseScene();
  if (settingsBtn_->getButtonSelected()) {
    // Home from the settings panel: the game was left in the middle.
    settingsBtn_->setButtonNormal();
    settingsBtn_->changeBtnToNormalState();
    leaveThroughSettingsPanel();
    hud().pushHUDFront();
    if (tutorialHand_) tutorialHand_->setVisible(false);
    gameManager().setGameQuitInMiddle(true);
    return;
  }
  if (base) base->loadNextScene(SCENE_MAIN_MENU);
  gameManager().setGameQuitInMiddle(false);
}
