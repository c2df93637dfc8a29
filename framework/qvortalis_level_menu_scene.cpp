/*
 * Extends the base scene's loading with the UI hook, which runs once the base body has finished.
 */
#include "framework/qvortalis_level_menu_scene.h"

QvortalisLevelMenuScene* QvortalisLevelMenuScene::create() {
  auto* scene = new QvortalisLevelMenuScene();
  scene->autorelease();
  return scene;
}

void QvortalisLevelMenuScene::loadScene() {
  QvortalisBaseDisplayScene::loadScene();
  addUI();
}

void QvortalisLevelMenuScene::removeScene() { QvortalisBaseDisplayScene::removeScene(); }
