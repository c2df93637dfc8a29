// The main menu's store lesson: after a few games the lesson points at the store button until the
// player opens the store.

#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_tutorial.h"
#include "game/tmorl_game_manager.h"

namespace {

constexpr int kLessonZOrder = 40;
constexpr int kLessonButtonZOrder = 45;
constexpr float kPointLift = 0.1f;  // of the store button's height

}  // namespace

void QvortalisMainMenuScene::showStoreTutorial() {
  if (storeTutorial_ || !storeButton_) return;
  TMorlTutorial* lesson = TMorlTutorial::alive(TMorlFieldSeams::tutorial()->getTutorialForPopup());
  if (!lesson) return;
  TMorlGameManager::getInstance()->setGamePaused(true);
  storeTutorial_ = lesson;
  addChild(lesson, kLessonZOrder);
  const float lift = kPointLift * storeButton_->getContentSize().height * storeButton_->getScaleY();
  lesson->showStoreTutorial(storeButton_->convertToWorldSpaceAR({0, 0}) + engine::Vec2{0, lift});
  storeButton_->setButtonType(TOUCH_OBJECT_POPUP);
  storeButton_->setLocalZOrder(kLessonButtonZOrder);
}

void QvortalisMainMenuScene::endStoreTutorial() {
  if (!storeTutorial_) return;
  storeButton_->setButtonType(TOUCH_OBJECT_SCENE);
  storeButton_->setLocalZOrder(1);
  storeTutorial_->removeFromParent();
  storeTutorial_ = nullptr;
}
