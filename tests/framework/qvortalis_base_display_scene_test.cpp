// The base bodies of the display-scene contract, seen from a screen that keeps only them.
#include "framework/qvortalis_base_display_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/action_interval.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/tmorl_game_manager.h"
#include "state_fixture.h"
#include "support/recording_sound_player.h"

namespace gt_testing {
namespace {

// A screen with the base bodies only; it writes down what it was asked to do.
class PlainScreen : public QvortalisBaseDisplayScene {
public:
  static PlainScreen* create() {
    auto* screen = new PlainScreen();
    screen->autorelease();
    return screen;
  }
  void addUI() override { calls.push_back("addUI"); }
  void playUIAppearAnimation() override {}
  void playUIDisappearAnimation() override {}
  void uiAppearAnimationCompleted() override {}
  void uiDisappearAnimationCompleted() override {}
  // Logged after the base body, so the entry shows that the base call has returned.
  void loadScene() override {
    QvortalisBaseDisplayScene::loadScene();
    calls.push_back("loadScene");
  }
  // Logged before the base body, because taking the screen from its parent triggers onExit; the
  // log then reads in the order the calls began.
  void removeScene() override {
    calls.push_back("removeScene");
    QvortalisBaseDisplayScene::removeScene();
  }
  void onExit() override {
    calls.push_back("onExit");
    QvortalisBaseDisplayScene::onExit();
  }

  // The names of the recorded calls in order; the empty overrides above leave no entry.
  std::vector<std::string> calls;

private:
  PlainScreen() : QvortalisBaseDisplayScene(SCENE_GAME_MENU) {}
};

// Routes sound to a recording player. The player is a member and outlives TearDown, so the pointer
// to it is cleared there, after the game manager that owns the sound manager has been destroyed.
class DisplaySceneBase : public GameStateTest {
protected:
  void SetUp() override {
    GameStateTest::SetUp();
    QVortalisSoundManager::setSoundPlayer(&player);
    TMorlGameManager::getInstance();  // the sound manager lives in the game's manager
  }
  void TearDown() override {
    TMorlGameManager::destroyInstance();
    QVortalisSoundManager::setSoundPlayer(nullptr);
    GameStateTest::TearDown();
  }
  RecordingSoundPlayer player;
};

TEST_F(DisplaySceneBase, TheTypeIsTheSubclassesUntilSetOtherwise) {
  PlainScreen* screen = PlainScreen::create();
  EXPECT_EQ(screen->getSceneType(), SCENE_GAME_MENU);
  screen->setSceneType(SCENE_MAIN_MENU);
  EXPECT_EQ(screen->getSceneType(), SCENE_MAIN_MENU);
}

// The disappear transition is tried first, while the log is still empty, so that any call it made
// would show. The appear transition must then add exactly one entry.
TEST_F(DisplaySceneBase, TheAppearTransitionLoadsTheSceneAndTheDisappearTransitionDoesNothing) {
  PlainScreen* screen = PlainScreen::create();
  screen->playDisappearTransitionAnimation();
  EXPECT_TRUE(screen->calls.empty());
  screen->playAppearTransitionAnimation();
  EXPECT_EQ(screen->calls, std::vector<std::string>{"loadScene"});
}

TEST_F(DisplaySceneBase, RemovingARunningSceneExitsItOnceAndCleansItUp) {
  PlainScreen* screen = PlainScreen::create();
  // Joining the running scene is what makes the screen run; the action and the timer below need
  // that to count as live work to be cleaned up.
  scene()->addChild(screen, 6);
  ASSERT_TRUE(screen->isRunning());
  screen->runAction(engine::DelayTime::create(5));
  screen->scheduleOnce([](float) {}, "later", 3);
  // Holds a reference of the test's own, since the parent lets go of the screen in removeScene and
  // the checks below still read it.
  engine::RefPtr<PlainScreen> keep(screen);
  screen->removeScene();
  EXPECT_EQ(screen->getParent(), nullptr);
  EXPECT_FALSE(screen->isRunning());
  // A second exit during removal would add another "onExit" here.
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"removeScene", "onExit"}));
  // Neither the 5 second action nor the 3 second timer has had time to end by itself, so their
  // absence is the work of the removal.
  EXPECT_EQ(screen->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(screen->isScheduled("later"));
}

// The parent here was never put in a scene, so the screen has a parent but is not running. Removal
// must still detach it, and no "onExit" may follow.
TEST_F(DisplaySceneBase, RemovingASceneThatIsNotRunningOnlyTakesItFromItsParent) {
  engine::RefPtr<engine::Node> offStage(engine::Node::create());
  PlainScreen* screen = PlainScreen::create();
  offStage->addChild(screen);
  screen->removeScene();
  EXPECT_EQ(screen->getParent(), nullptr);
  EXPECT_EQ(screen->calls, std::vector<std::string>{"removeScene"});
}

// The player's counts add up over the test, so each call must raise them by exactly one: pause
// takes them to 1, entering the background to 2, and the resumes are counted in the same way.
TEST_F(DisplaySceneBase, PauseAndBackgroundPauseAllSoundResumeAndForegroundResumeIt) {
  PlainScreen* screen = PlainScreen::create();
  screen->handleGamePause();
  EXPECT_EQ(player.effectPauses, 1);
  EXPECT_EQ(player.musicPauses, 1);
  screen->handleApplicationEnterBackground();
  EXPECT_EQ(player.effectPauses, 2);
  EXPECT_EQ(player.musicPauses, 2);
  screen->handleGameResume();
  EXPECT_EQ(player.effectResumes, 1);
  screen->handleApplicationEnterForeground();
  EXPECT_EQ(player.effectResumes, 2);
}

}  // namespace
}  // namespace gt_testing
