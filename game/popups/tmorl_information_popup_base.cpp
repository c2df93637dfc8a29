/*
 * Shows an overlay over the base scene, pauses the game under it and, once its content has shrunk
 * away, passes control on to the in-game menu or the base scene. showInformationPopup() creates,
 * attaches and builds the frame before pausing. The closing_ flag makes the first close or revive
 * win, and the static pointer behind current() is dropped just before the follow-up runs.
 */
#include "game/popups/tmorl_information_popup_base.h"

#include <utility>

#include "engine/actions/actions.h"
#include "engine/scene/scene.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_touch_layer.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/popups/tmorl_game_pause_popup.h"
#include "game/popups/tmorl_revive_popup.h"
#include "game/tmorl_game_manager.h"

namespace {

constexpr float kPopScale = 1.1f;
constexpr float kPopTime = 0.2f;
constexpr float kSettleTime = 0.1f;
constexpr float kShrinkTime = 0.1f;
constexpr float kHiddenScale = 0.0001f;

TMorlInformationPopupBase* shown = nullptr;

QvortalisHUDManager* hud() { return QvortalisHUDManager::existingHUD(); }

}  // namespace

TMorlInformationPopupBase* TMorlInformationPopupBase::showInformationPopup(enumPopupTypes type) {
  QvortalisBaseScene* base = QvortalisBaseScene::current();
  // Checked before anything is created, so a refused call leaves no frame behind and does not
  // pause the game.
  if (!base || (type != POPUP_REVIVE && type != POPUP_PAUSE)) return nullptr;
  auto* frame = new TMorlInformationPopupBase(type);
  frame->autorelease();
  base->getScene()->addChild(frame, kBaseSceneZOrder);
  frame->build();
  base->handleGamePause();
  return frame;
}

TMorlInformationPopupBase* TMorlInformationPopupBase::current() { return shown; }

TMorlInformationPopupBase::~TMorlInformationPopupBase() {
  // A newer frame may already have taken the pointer, so it is cleared only if it still names this
  // one.
  if (shown == this) shown = nullptr;
}

void TMorlInformationPopupBase::build() {
  shown = this;
  setAnchorPoint({0, 0});
  setPosition({0, 0});
  setContentSize({1, 1});
  TMorlGameManager& game = *TMorlGameManager::getInstance();
  backdrop_ = QvortalisTouchLayer::create({0, 0, 0, kBackdropOpacity}, TOUCH_OBJECT_POPUP);
  backdrop_->setUserTouchArea(game.getVisibleSize());
  backdrop_->setAnchorPoint({0.5f, 0.5f});
  backdrop_->setPosition(game.getCenterScreen());
  addChild(backdrop_, kBackdropZOrder);
  if (type_ == POPUP_REVIVE)
    content_ = TMorlRevivePopup::getRevivePopup();
  else
    content_ = TMorlGamePausePopup::getRevivePopup();
  addChild(content_, kContentZOrder);
  playAppearAnimation(1.0f);
}

TMorlRevivePopup* TMorlInformationPopupBase::getRevivePopup() const { return dynamic_cast<TMorlRevivePopup*>(content_); }

void TMorlInformationPopupBase::playAppearAnimation(float scale) {
  content_->setScale(kHiddenScale);
  content_->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kPopTime, kPopScale), engine::ScaleTo::create(kSettleTime, scale),
       engine::CallFunc::createWith(this, &TMorlInformationPopupBase::appearAnimationCompleted)}));
}

void TMorlInformationPopupBase::appearAnimationCompleted() {
  // Closing can begin during the pop-in; the HUD and the countdown must not start then.
  if (closing_) return;
  QvortalisHUDManager* display = hud();
  if (display) display->showHUDForMainMenu();
  if (TMorlRevivePopup* revive = getRevivePopup()) {
    revive->startTimerAnimation();
    if (display) display->playAppearAnimation();
  }
}

// Setting closing_ first blocks further requests, and stopping the content's actions drops an
// unfinished pop-in along with its completion call.
void TMorlInformationPopupBase::playDisappearAnimation(std::function<void()> then) {
  closing_ = true;
  if (QvortalisHUDManager* display = hud()) display->playDisappearAnimation();
  content_->stopAllActions();
  // The reference keeps the frame alive through the follow-up and its own removal, even if the
  // follow-up detaches it. This also keeps the `this` captured by closeBtnAction() valid.
  engine::RefPtr<TMorlInformationPopupBase> self(this);
  content_->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(kShrinkTime, 0), engine::CallFunc::create([self, then = std::move(then)] {
         // Cleared before the follow-up, so that one sees no frame on show and may open a new one
         // without having its pointer wiped afterwards.
         if (shown == self.get()) shown = nullptr;
         then();
         self->removeFromParent();
       })}));
}

void TMorlInformationPopupBase::closeBtnAction() {
  if (closing_) return;
  playDisappearAnimation([this] { disappearAnimationCompleted(); });
}

void TMorlInformationPopupBase::disappearAnimationCompleted() {
  if (type_ == POPUP_REVIVE) {
    // Without a loaded menu scene there is nobody to hand over to, and the frame simply goes.
    if (QvortalisGameMenuScene* menu = QvortalisGameMenuScene::loaded()) menu->loadInterstitialAds();
    return;
  }
  if (QvortalisBaseScene* base = QvortalisBaseScene::current()) base->handleGameResume();
}

void TMorlInformationPopupBase::reviveGame(bool revived) {
  // A declined revive takes the ordinary closing path, so no event is sent and the sound is not
  // resumed here.
  if (!revived) {
    closeBtnAction();
    return;
  }
  if (closing_) return;
  QVortalisAnalyticsManager::getInstance()->addDesignEventWithId("Revive Game");
  QVortalisSoundManager::getInstance()->resumeAllSound();
  playDisappearAnimation([] {
    if (QvortalisGameMenuScene* menu = QvortalisGameMenuScene::loaded()) menu->reviveGame();
  });
}

void TMorlInformationPopupBase::backFromStore() {
  if (closing_) return;
  // The HUD slides in again before the revive content is told. A frame that is already closing
  // skips both.
  if (QvortalisHUDManager* display = hud()) display->playAppearAnimation();
  if (TMorlRevivePopup* revive = getRevivePopup()) revive->backFromStore();
}
