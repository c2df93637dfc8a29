// The full-screen loading overlay: "Loading.." and a turning sand timer over everything.
#include "engine/actions/animation.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/qvortalis_popup_manager.h"

// A second call while the overlay is up does nothing, so there is at most one overlay and a single
// removal takes it away.
void QvortalisPopupManager::showLoadingPopup() {
  if (loadingPopup_) return;
  QvortalisGameManager* game = QvortalisGameManager::getInstance();
  // Sets the manager's flag directly instead of going through pauseGameUnderneath, so neither
  // pauseBGSound nor the scene's handleGamePause is called from here.
  game->setGamePaused(true);

  loadingPopup_ = QvortalisTouchLayer::create(engine::Color4B{0, 0, 0, kBackdropOpacity}, TOUCH_OBJECT_POPUP);
  loadingPopup_->setUserTouchArea(game->getVisibleSize());
  loadingPopup_->setPosition(game->getCenterScreen());
  addChild(loadingPopup_, kLoadingZOrder);

  const engine::Size size = loadingPopup_->getContentSize();
  engine::Label* label = game->getLabel(kLoadingText, kLoadingFont, kLoadingFontSize, kLoadingColor);
  label->setPosition(size.width * 0.5f, size.height * 0.4f);
  loadingPopup_->addChild(label);

  // The timer runs its sand down, turns over and snaps back upright for the next round.
  auto* timer = engine::Sprite::create();
  timer->setPosition(size.width * 0.5f, size.height * 0.5f);
  loadingPopup_->addChild(timer);
  // The two turns cancel out (180 - 180 = 0), so each round starts from the same angle.
  timer->runAction(engine::RepeatForever::create(engine::Sequence::create({
      game->getSpriteAnimation(kLoadingTimerPrefix, 1, 8, 0.1f, false),
      engine::RotateBy::create(0.3f, 180.0f),
      engine::RotateBy::create(0.001f, -180.0f),
  })));

  if (!currentPopup_) setVisible(true);
}

void QvortalisPopupManager::removeLoadingPopup() {
  if (!loadingPopup_) {
    setVisible(false);
    return;
  }
  loadingPopup_->removeFromParent();
  loadingPopup_ = nullptr;
  // With no popup current, the overlay was all that held the game: the put-aside types are dropped
  // and the game resumes. A current popup keeps the game paused for itself.
  if (!currentPopup_) {
    putAsideTypes_.clear();
    setVisible(false);
    resumeGameUnderneath();
  }
}

// The check matters to callers: removeLoadingPopup hides the whole manager even when no overlay is
// up.
void QvortalisPopupManager::removeLoadingPopupIfShown() {
  if (loadingPopup_) removeLoadingPopup();
}
