// The level menu: an empty display scene of type 2 that keeps the base bodies.
#include "framework/qvortalis_level_menu_scene.h"

#include <gtest/gtest.h>

#include "game/tmorl_game_manager.h"
#include "state_fixture.h"

namespace gt_testing {
namespace {

using LevelMenu = GameStateTest;

// The appear animations and a touch, even a null one, must leave the menu without children and
// still in the scene.
TEST_F(LevelMenu, IsAnEmptyLevelMenuThatLoadsWithoutBuildingAnything) {
  QvortalisLevelMenuScene* menu = QvortalisLevelMenuScene::create();
  EXPECT_EQ(menu->getSceneType(), SCENE_LEVEL_MENU);
  scene()->addChild(menu, 6);
  menu->playAppearTransitionAnimation();
  menu->playUIAppearAnimation();
  menu->handleTouchBegin(nullptr, menu);
  EXPECT_EQ(menu->getChildrenCount(), 0u);
  EXPECT_EQ(menu->getParent(), scene());
}

TEST_F(LevelMenu, RemovingItTakesItOffTheStage) {
  QvortalisLevelMenuScene* menu = QvortalisLevelMenuScene::create();
  scene()->addChild(menu, 6);
  // removeScene() takes away the scene's reference, so this one keeps the menu alive for the two
  // checks that follow.
  engine::RefPtr<QvortalisLevelMenuScene> keep(menu);
  menu->removeScene();
  EXPECT_EQ(menu->getParent(), nullptr);
  EXPECT_FALSE(menu->isRunning());
}

}  // namespace
}  // namespace gt_testing
