// The application object: the view, the frame pacing and design area it sets, the scene it runs,
// and what reaches the base scene when the app goes to the background and back.
#include "app/tmorl_application.h"

#include <gtest/gtest.h>

#include "app/qvortalis_scene.h"
#include "engine/app/director.h"
#include "engine/platform/platform.h"
#include "support/game/launched_game.h"

namespace gt_testing {
namespace {

using Application = LaunchedGameTest;

TEST_F(Application, OpensTheTMorlViewAtSixtyFramesASecondOverTheDesignArea) {
  launch({}, {1280, 720});
  EXPECT_EQ(platform().getViewTitle(), "TMorl");
  engine::Director* director = engine::Director::getInstance();
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
  EXPECT_EQ(director->getWinSize().width, 1024);
  EXPECT_EQ(director->getWinSize().height, 768);
  // No border: scaled by 1.25 to cover the frame, the height is cropped to 576 points.
  EXPECT_FLOAT_EQ(director->getVisibleSize().width, 1024);
  EXPECT_FLOAT_EQ(director->getVisibleSize().height, 576);
  ASSERT_NE(QvortalisScene::existingBaseScene(), nullptr);
  EXPECT_EQ(director->getRunningScene(), QvortalisScene::existingBaseScene());
}

TEST_F(Application, TheBackgroundStopsTheFrameLoopThenReachesTheBaseScene) {
  launchAndBuildUI();
  engine::Director* director = engine::Director::getInstance();
  loop().enteredBackground();
  EXPECT_FALSE(director->isAnimating());
  EXPECT_TRUE(base().getDidEnterBackground());
  unsigned long long ticked = director->getTotalFrames();
  frames(30);
  EXPECT_EQ(director->getTotalFrames(), ticked) << "nothing ticks in the background";
  loop().enteredForeground();
  EXPECT_TRUE(director->isAnimating());
  EXPECT_FALSE(base().getDidEnterBackground());
  frames(1);
  EXPECT_EQ(director->getTotalFrames(), ticked + 1);
}

TEST_F(Application, ShuttingDownTakesTheBaseSceneAndItsDisplaySceneAway) {
  launchAndBuildUI();
  shutDown();
  EXPECT_EQ(QvortalisScene::existingBaseScene(), nullptr);
}

}  // namespace
}  // namespace gt_testing
