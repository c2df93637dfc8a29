// The in-game menu's fingers: hold to shoot, a quick swipe to turn the old man at once, and the
// tutorial's rules for which touches count at which step.
#include "engine/actions/actions.h"
#include "engine/events/touch.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_math.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/menus/qvortalis_game_menu_scene_context.h"

using namespace game_menu;

namespace {

constexpr const char* kSwipeResetTimer = "resetTouchMove";
constexpr float kHandFadeTime = 0.3f;

void resumeFromTutorial() {
  TMorlFieldSeams::tutorial()->resumeFromTutorial();
}

// The swipe angles (degrees) that a tutorial step asks for; any angle at other steps after 5.
bool tutorialAcceptsAngle(int step, int angle) {
  if (step == 9) return angle < 25 || angle > 335;
  if (step == 6 || step == 13) return angle >= 156 && angle <= 204;
  return true;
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
    // A paused game takes touches only for the tutorial's steps that wait for one.
    if (!tutorial) return;
    switch (step) {
      case 3:
      case 11:
      case 15: resumeFromTutorial(); break;
      case 0:
      case 1:
      case 2:
      case 4:
      case 5:
      case 8: resumeFromTutorial(); return;
      default: return;
    }
  }
  if (tutorialHand_) {
    tutorialHand_->runAction(engine::Sequence::create({engine::FadeOut::create(kHandFadeTime), engine::RemoveSelf::create()}));
    tutorialHand_ = nullptr;
  }
  isSwipe_ = false;
  if (!(tutorial && step < 3)) field().setUserTapped(true);
}

void QvortalisGameMenuScene::handleTouchMove(engine::Touch* touch, engine::Node*) {
  if (!touch || !field().getUserTapped() || isSwipe_) return;
  if (touch->getLocation().distance(touch->getStartLocation()) <= kSwipeDistance) return;
  isSwipe_ = true;
  // A swipe must end soon after it passed the distance, else it is only a held finger.
  scheduleOnce([this](float) { resetTouchMove(); }, kSwipeResetTimer, kSwipeWindow);
}

void QvortalisGameMenuScene::resetTouchMove() { isSwipe_ = false; }

void QvortalisGameMenuScene::handleTouchEnd(engine::Touch* touch, engine::Node*) {
  field().setUserTapped(false);
  const bool tutorial = hasTutorial();
  const int step = tutorialStep();
  const bool swipe = isSwipe_;
  isSwipe_ = false;
  if (gameManager().getGamePaused() && !(tutorial && step > 5)) return;
  if (tutorial && (step == 7 || step == 10 || step == 14)) return;
  if (!swipe || !touch) return;
  unschedule(kSwipeResetTimer);
  const int angle = Qvortalis::QvortalisMath::angleAtPoint(touch->getStartLocation(), touch->getLocation());
  if (!tutorial) {
    turnPlayer(static_cast<float>(angle));
    return;
  }
  if (step <= 5) return;
  if (step == 6 || step == 9 || step == 13) {
    if (!tutorialAcceptsAngle(step, angle)) return;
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
