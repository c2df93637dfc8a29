// The in-game menu's fingers: hold to shoot, a quick swipe to turn the old man at once, and the
// tutorial's rules for which touches count at which step.
#include "engine/actions/actions.h"
#include "engine/events/touch.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_math.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/menus/qvortalis_game_menu_scene_context.h"
#include "game/menus/qvortalis_tutorial_touch_rules.h"

using namespace game_menu;

namespace rules = QvortalisTutorialTouchRules;

namespace {

constexpr const char* kSwipeResetTimer = "resetTouchMove";
constexpr float kHandFadeTime = 0.3f;

void resumeFromTutorial() {
  TMorlFieldSeams::tutorial()->resumeFromTutorial();
}

}  // namespace

void QvortalisGameMenuScene::handleTouchBegin(engine::Touch*, engine::Node*) {
  if (settingsBtn_ && settingsBtn_->getButtonSelected()) {
    settingsBtnAction(settingsBtn_);  // as a second tap on the button
    return;
  }
  const bool tutorial = hasTutorial();
  const int step = tutorialStep();
  if (gameManager().getGamePaused()) {
    const rules::PausedTouch paused = rules::pausedTouchBegan(tutorial, step);
    if (paused == rules::PausedTouch::Ignored) return;
    if (paused != rules::PausedTouch::GoOn) resumeFromTutorial();
    if (paused == rules::PausedTouch::ResumeAndStop) return;
  }
  if (tutorialHand_) {
    tutorialHand_->runAction(engine::Sequence::create({engine::FadeOut::create(kHandFadeTime), engine::RemoveSelf::create()}));
    tutorialHand_ = nullptr;
  }
  swipe_.touchBegan();
  if (rules::touchHoldsTrigger(tutorial, step)) field().setUserTapped(true);
}

void QvortalisGameMenuScene::handleTouchMove(engine::Touch* touch, engine::Node*) {
  if (!touch) return;
  const float distance = touch->getLocation().distance(touch->getStartLocation());
  // A swipe must end soon after it passed the distance, else it is only a held finger.
  if (swipe_.touchMoved(distance, field().getUserTapped()))
    scheduleOnce([this](float) { resetTouchMove(); }, kSwipeResetTimer, QvortalisSwipeTracker::kWindow);
}

void QvortalisGameMenuScene::resetTouchMove() { swipe_.windowClosed(); }

void QvortalisGameMenuScene::handleTouchEnd(engine::Touch* touch, engine::Node*) {
  field().setUserTapped(false);
  const bool tutorial = hasTutorial();
  const int step = tutorialStep();
  const bool swipe = swipe_.touchEnded();
  if (!rules::swipeConsidered(gameManager().getGamePaused(), tutorial, step)) return;
  if (!swipe || !touch) return;
  unschedule(kSwipeResetTimer);
  const int angle = Qvortalis::QvortalisMath::angleAtPoint(touch->getStartLocation(), touch->getLocation());
  if (!tutorial) {
    turnPlayer(static_cast<float>(angle));
    return;
  }
  if (step <= 5) return;
  if (rules::stepAsksForSwipe(step)) {
    if (!rules::stepAcceptsAngle(step, angle)) return;
    // Nothing refuses the swipe once the tutorial resumed.
    resumeFromTutorial();
  }
  turnPlayer(static_cast<float>(angle));
}

void QvortalisGameMenuScene::handleTouchCancel(engine::Touch* touch, engine::Node* node) { handleTouchEnd(touch, node); }

void QvortalisGameMenuScene::turnPlayer(float angle) {
  field().jumpPlayerByUser(angle);
  sound().playMCSwipeSound();
}
