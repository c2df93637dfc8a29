#pragma once
// The level menu: an empty display scene (type SCENE_LEVEL_MENU).
//
// It shows nothing and answers no touch: its UI, its UI animations and their completions do
// nothing, loadScene runs the base body and then addUI, and every other operation is the base
// body (qvortalis_base_display_scene.h). No screen of the game asks for it; the base scene can
// make it like any display scene (loadNextScene(SCENE_LEVEL_MENU)).

#include "framework/qvortalis_base_display_scene.h"

class QvortalisLevelMenuScene : public QvortalisBaseDisplayScene {
public:
  static QvortalisLevelMenuScene* create();  // autoreleased

  void addUI() override {}
  void playUIAppearAnimation() override {}
  void playUIDisappearAnimation() override {}
  void uiAppearAnimationCompleted() override {}
  void uiDisappearAnimationCompleted() override {}
  void loadScene() override;
  void removeScene() override;

  void handleTouchBegin(engine::Touch*, engine::Node*) override {}
  void handleTouchMove(engine::Touch*, engine::Node*) override {}
  void handleTouchEnd(engine::Touch*, engine::Node*) override {}
  void handleTouchCancel(engine::Touch*, engine::Node*) override {}

protected:
  QvortalisLevelMenuScene() : QvortalisBaseDisplayScene(SCENE_LEVEL_MENU) {}
  ~QvortalisLevelMenuScene() override = default;
};
