// The main menu's appearances, UI animations, pause and lifecycle.

#include "game/menus/qvortalis_main_menu_scene.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/base/log.h"
#include "engine/events/notification_center.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_custom_in_app_view.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/popups/tmorl_fb_friend_ui.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_mt_green_fog.h"
#include "game/tmorl_singletons.h"

namespace {

// The play field and the fog as the menu brings them in.
constexpr float kFieldTransitionTime = 0.6f;
constexpr float kFieldMenuScale = 0.3f;
constexpr float kFogTime = 0.6f;
// From the appearance to the buttons, and from the buttons to the late services (launch only).
constexpr float kButtonsDelay = 0.6f;
// Counted from the end of the first delay, so the services start 1.4 s after the appearance
// begins. The buttons have arrived by then, at 0.6 + 0.7 = 1.3 s.
constexpr float kLateServicesDelay = 0.8f;
constexpr float kPauseMoveTime = 0.2f;

using TMorlSingletons::gameManager;

}  // namespace

// --- appearances ----------------------------------------------------------------------------------

void QvortalisMainMenuScene::playGameLaunchAniation() {
  // offerAfterGame returns at once when this is false, so neither the store lesson nor the log-in
  // reminder comes up at launch.
  cameFromGame_ = false;
  gameManager().setGameQuitInMiddle(false);
  QvortalisBaseDisplayScene::playAppearTransitionAnimation();
  // The game stays paused until uiAppearAnimationCompleted lifts it.
  gameManager().setGamePaused(true);
  TMorlGamePlayBase::getGamePlayLayer()->playUITransitionAnimation(kFieldTransitionTime, kFieldMenuScale, true);
  TMorlMTGreenFog::getFogLayer()->playAnimaitonForMainMenu(kFogTime);
  runAction(engine::Sequence::create({
      engine::DelayTime::create(kButtonsDelay),
      engine::CallFunc::create([this] { playUIAppearAnimation(); }),
      engine::DelayTime::create(kLateServicesDelay),
      engine::CallFunc::create([] { QvortalisBaseScene::current()->initAllThirtypartySDK(); }),
  }));
}

// cameFromGame_ is left as the constructor set it, true, which is what lets offerAfterGame act
// once the buttons are in.
void QvortalisMainMenuScene::playAppearTransitionAnimation() {
  QvortalisBaseScene* base = QvortalisBaseScene::current();
  // The field of the last game leaves nothing behind in the world.
  if (engine::PhysicsWorld* world = base->getScene()->getPhysicsWorld()) world->removeAllBodies();
  QvortalisBaseDisplayScene::playAppearTransitionAnimation();
  base->changeScene();
  gameManager().setGamePaused(true);
  TMorlGamePlayBase::getGamePlayLayer()->playUITransitionAnimation(kFieldTransitionTime, kFieldMenuScale, true);
  TMorlMTGreenFog::getFogLayer()->playAnimaitonForMainMenuInGame(kFogTime);
  runAction(engine::Sequence::create({
      engine::DelayTime::create(kButtonsDelay),
      engine::CallFunc::create([this] { playUIAppearAnimation(); }),
  }));
}

void QvortalisMainMenuScene::playDisappearTransitionAnimation() {
  QvortalisBaseDisplayScene::playDisappearTransitionAnimation();
  // Leaving goes on from here by itself: when the buttons are out, uiDisappearAnimationCompleted
  // asks the base scene for the next scene.
  playUIDisappearAnimation();
}

// --- UI in and out --------------------------------------------------------------------------------

void QvortalisMainMenuScene::playUIAppearAnimation() {
  // No button answers while it is still moving; uiAppearAnimationCompleted enables them again.
  disableAllButton();
  const std::pair<QvortalisCustomButton*, engine::Vec2> moves[] = {
      {settingsButton_, kSettingsShown}, {storeButton_, kStoreShown}, {playButton_, kPlayShown},
      {socialButton_, kSocialShown},     {statsButton_, kStatsShown},
  };
  for (const auto& [button, place] : moves) button->runAction(engine::MoveTo::create(kUIAnimationTime, screen(place)));
  // A pause or resume also moves this button. A move left running would pull against the new one,
  // so it is stopped first.
  freeCoinsButton_->stopAllActions();
  freeCoinsButton_->runAction(engine::MoveTo::create(kUIAnimationTime, screen(kFreeCoinsShown)));
  // The wait runs on the menu itself and lasts as long as the moves, so completion is reported
  // once, not once for each button.
  runAction(engine::Sequence::create({
      engine::DelayTime::create(kUIAnimationTime),
      engine::CallFunc::create([this] { uiAppearAnimationCompleted(); }),
  }));
}

void QvortalisMainMenuScene::uiAppearAnimationCompleted() {
  gameManager().resetGuns();
  gameManager().setGamePaused(false);
  QVortalisSoundManager::getInstance()->playMenuBGMusic();

  // The notification only tells of later changes, so the present state is applied by hand first.
  applyRewardVideoAvailability(gameManager().getIsRewardVideoAvailable());
  // The flag keeps a second appearance of the same menu from adding a second observer.
  if (!observingRewardVideo_) {
    engine::NotificationCenter::getInstance()->addObserver(
        this, kRewardVideoNotification, [this](engine::Ref* object) { rewardVideoAvailaibityDelegate(object); });
    observingRewardVideo_ = true;
  }

  enableAllButton();
  // With a single checkpoint there is no stage to choose, so no picker is made.
  if (gameManager().getAllCheckPoint().size() > 1) addStagePurchaseDetail();
  // The friends who beat the player tease from the top left.
  if (QVortalisSocialManager* social = QVortalisSocialManager::existingInstance(); social && social->getFacebookLoggedIn()) {
    friendBubble_ = nullptr;
    // The reference keeps the menu alive until the friends' list arrives. If the menu has left the
    // scene by then it has no parent, and the answer is dropped. The callback is set before the
    // request, so no answer can come ahead of it.
    engine::RefPtr<QvortalisMainMenuScene> self(this);
    social->setCallback([self](bool ok) {
      if (self->getParent()) self->facebookCallbackAfterReadingGameFreindList(ok);
    });
    social->getGameFriendsList(SOCIAL_FACEBOOK);
  }
  // Comes after enableAllButton, because the store lesson leaves only the store button answering
  // and enabling the rest later would undo that.
  offerAfterGame();
}

// Makes at most one offer, and only after a game.
void QvortalisMainMenuScene::offerAfterGame() {
  if (!cameFromGame_) return;
  namespace keys = QvortalisStoredKeys;
  // A play count of 1 is not enough: the lesson waits for the second game and is skipped once its
  // key is stored.
  if (gameManager().getGamePlayCount() > 1 && !QvortalisUserDefault::getInstance()->getBoolForKey(keys::kPlayedShopTutorial)) {
    // The store lesson comes first and nothing else is offered with it.
    showStoreTutorial();
    return;
  }
  // Not logged in: the reminder, once a run.
  const QVortalisSocialManager* social = QVortalisSocialManager::existingInstance();
  // A social manager that does not exist yet counts as not logged in.
  if (!gameManager().getFacebookRemainder() && !(social && social->getFacebookLoggedIn())) {
    QvortalisPopupManager::getInstance()->showPopup(POPUP_SOCIAL_LOGIN_REMINDER);
    gameManager().setFacebookRemainder(true);
  }
}

void QvortalisMainMenuScene::playUIDisappearAnimation() {
  // The observer goes first, so a change in the video's availability no longer reaches a menu on
  // its way out.
  if (observingRewardVideo_) {
    engine::NotificationCenter::getInstance()->removeObserver(this, kRewardVideoNotification);
    observingRewardVideo_ = false;
  }
  gameManager().setGamePaused(true);
  // Only the x of each shown place is kept, so the buttons drop straight down: play goes from
  // (0.5, 0.3) to (0.5, -0.2).
  const std::pair<QvortalisCustomButton*, float> moves[] = {
      {settingsButton_, kSettingsShown.x}, {storeButton_, kStoreShown.x}, {playButton_, kPlayShown.x},
      {socialButton_, kSocialShown.x},     {statsButton_, kStatsShown.x},
  };
  for (const auto& [button, x] : moves)
    button->runAction(engine::MoveTo::create(kUIAnimationTime, screen({x, kHiddenY})));
  freeCoinsButton_->runAction(engine::MoveTo::create(kUIAnimationTime, screen(kFreeCoinsHidden)));
  if (friendBubble_) {
    // Whatever the bubble was doing is dropped, so that the leaving move alone decides its place.
    friendBubble_->stopAllActions();
    friendBubble_->runAction(engine::MoveTo::create(kUIAnimationTime, screen(kBubbleLeaving)));
  }
  // The picker and its mark exist only when there was more than one checkpoint, hence the checks.
  if (stagePicker_) stagePicker_->runAction(engine::MoveTo::create(kUIAnimationTime, screen(kStagePickerHidden)));
  if (stagePickerMark_) stagePickerMark_->runAction(engine::MoveTo::create(kUIAnimationTime, screen(kStageMarkHidden)));
  runAction(engine::Sequence::create({
      engine::DelayTime::create(kUIAnimationTime),
      engine::CallFunc::create([this] { uiDisappearAnimationCompleted(); }),
  }));
}

void QvortalisMainMenuScene::uiDisappearAnimationCompleted() {
  // The next scene is added only now, when the buttons have had their full time to leave.
  QvortalisBaseScene::current()->addNextScene({0, 0});
  QVortalisSoundManager::getInstance()->pauseBGSound();
}

void QvortalisMainMenuScene::enableAllButton() {
  // The video button is left out on purpose: applyRewardVideoAvailability decides about it, and
  // enabling it here could make a grey button tappable.
  for (QvortalisCustomButton* button : {playButton_, settingsButton_, storeButton_, socialButton_, statsButton_})
    button->setUserInteractionEnable(true);
}

void QvortalisMainMenuScene::disableAllButton() {
  for (QvortalisCustomButton* button : {playButton_, settingsButton_, storeButton_, socialButton_, statsButton_})
    button->setUserInteractionEnable(false);
}

// --- rewarded video -------------------------------------------------------------------------------

void QvortalisMainMenuScene::rewardVideoAvailaibityDelegate(engine::Ref*) {
  // The notification's object is ignored; the manager's flag is the one source, here as in
  // uiAppearAnimationCompleted.
  applyRewardVideoAvailability(gameManager().getIsRewardVideoAvailable());
}

void QvortalisMainMenuScene::applyRewardVideoAvailability(bool available) {
  // Touch and colour change together, so a grey button never answers.
  videoButton_->setUserInteractionEnable(available);
  if (available)
    videoButton_->removeGrayShader(0);
  else
    videoButton_->addGrayShader(0);
}

// --- leaving, pause and lifecycle -----------------------------------------------------------------

void QvortalisMainMenuScene::removeScene() {
  // The time left is stored with the wall clock before the tick stops, so the next menu can carry
  // the countdown on.
  if (freeCoinsWaiting_) {
    storePresentValue();
    unschedule(kFreeCoinTickKey);
  }
  // The disappear animation has usually removed the observer already; the flag covers a menu
  // removed without it. The observer holds a bare pointer to the menu and must not outlive it.
  if (observingRewardVideo_) {
    engine::NotificationCenter::getInstance()->removeObserver(this, kRewardVideoNotification);
    observingRewardVideo_ = false;
  }
  QvortalisBaseDisplayScene::removeScene();
}

void QvortalisMainMenuScene::handleGamePause() {
  QvortalisBaseDisplayScene::handleGamePause();
  // Out of the way of the HUD's purse over the popup.
  if (freeCoinsButton_) freeCoinsButton_->runAction(engine::MoveTo::create(kPauseMoveTime, screen(kFreeCoinsHidden)));
}

void QvortalisMainMenuScene::handleGameResume() {
  QvortalisBaseDisplayScene::handleGameResume();
  // Returns the button to the place the appear animation gave it, in the same 0.2 s it took to
  // leave.
  if (freeCoinsButton_) freeCoinsButton_->runAction(engine::MoveTo::create(kPauseMoveTime, screen(kFreeCoinsShown)));
}

void QvortalisMainMenuScene::handleApplicationEnterBackground() {
  // The minute tick cannot be relied on in the background, so the time left is stored now and
  // worked out again on return.
  if (freeCoinsWaiting_) storePresentValue();
  QvortalisBaseDisplayScene::handleApplicationEnterBackground();
}

void QvortalisMainMenuScene::handleApplicationEnterForeground() {
  if (freeCoinsWaiting_) {
    // Sets hours_, minutes_ and freeCoinsWaiting_ anew from the stored time and the clock, so the
    // flag has to be tested again. With 1 h 10 min left and 30 min away, the wait goes on and only
    // the label is rewritten; after 2 h away it is over and the coins can be collected.
    fetchPreviousValueStoredForHourlyFreeCoin();
    if (!freeCoinsWaiting_)
      resetHourlyFreeCoin();
    else if (freeCoinsButton_)
      freeCoinsButton_->updateLabelString(2, freeCoinCountdownText(hours_, minutes_));
  }
  QvortalisBaseDisplayScene::handleApplicationEnterForeground();
}

