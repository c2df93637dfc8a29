#include "game_menu_fixture.h"

#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"

namespace gt_testing {
namespace {

// The launch: splash, main menu and its appearance take a few seconds; a game's entry as long.
constexpr double kLaunchLimit = 15.0;
constexpr double kEntryLimit = 10.0;

}  // namespace

void GameMenuTest::launch(const std::function<void()>& beforeLaunch, const host::TestHostConfig& host) {
  if (beforeLaunch) {
    beforeLaunch();
    QvortalisUserDefault::destroyInstance();  // the launch opens the store afresh
  }
  LaunchedGameTest::launch(host);
  ASSERT_TRUE(runUntil(
      [&] { return manager().getGameLaunched() && base().getCurrentScreenType() == SCENE_MAIN_MENU; }, kLaunchLimit))
      << "the launch never reached the main menu";
  TMorlFieldSeams::powerups().fill(&powerups);
}

void GameMenuTest::enterGame(int stage, bool lessonsPlayed) {
  QvortalisUserDefault* store = QvortalisUserDefault::getInstance();
  for (const char* lesson : {QvortalisStoredKeys::kPlayedShockWaveTutorial, QvortalisStoredKeys::kPlayedThunderTutorial,
                             QvortalisStoredKeys::kPlayedNukeTutorial})
    store->setBoolForKey(lessonsPlayed, lesson);
  // A normal game: the player is past the guided first game.
  if (manager().getGamePlayCount() == -1) manager().setGamePlayCount();
  manager().setSelectedCheckPoint(stage);
  manager().handleGameRestart();
  base().loadNextScene(SCENE_GAME_MENU);
  ASSERT_TRUE(runUntil(
      [&] { return menu() && manager().getGameStarted() && !manager().getGamePaused() && field().getPlayer(); },
      kEntryLimit))
      << "the stage never started";
}

// Null while there is no base scene, and also while another kind of scene is current, which lets
// runUntil poll it during the change.
QvortalisGameMenuScene* GameMenuTest::menu() const {
  QvortalisScene* scene = QvortalisScene::existingBaseScene();
  return scene ? dynamic_cast<QvortalisGameMenuScene*>(scene->getCurrentScene()) : nullptr;
}

}  // namespace gt_testing
