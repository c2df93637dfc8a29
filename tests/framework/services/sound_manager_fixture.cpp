/*
 * Puts a recording player and a screen chosen by the test under the sound manager, on top of the
 * game state stage, and takes both away again afterwards.
 */
#include "sound_manager_fixture.h"

#include <cstdlib>

#include "game/tmorl_game_manager.h"

namespace gt_testing {

void SoundManagerTest::SetUp() {
  GameStateTest::SetUp();
  QVortalisSoundManager::setSoundPlayer(&player_);
  QVortalisSoundManager::setScreenTypeSource([this] { return screen_; });
}

void SoundManagerTest::TearDown() {
  // The sound manager lives as a child of the game's manager and goes with it.
  TMorlGameManager::destroyInstance();
  // The player and the lambda's `this` belong to the fixture, so both hooks must let go of them
  // before it is destroyed.
  QVortalisSoundManager::setSoundPlayer(nullptr);
  QVortalisSoundManager::setScreenTypeSource({});
  GameStateTest::TearDown();
}

QVortalisSoundManager& SoundManagerTest::sound() {
  TMorlGameManager::getInstance();
  return *QVortalisSoundManager::getInstance();
}

void SoundManagerTest::setSoundSwitch(bool on) { TMorlGameManager::getInstance()->setPlaySound(on); }

void SoundManagerTest::setGameLaunched(bool launched) {
  TMorlGameManager::getInstance()->setGameLaunched(launched);
}

std::string SoundManagerTest::resourcePath(const std::string& file) {
  const char* root = std::getenv("GT_RESOURCES");
  // An empty variable counts as unset.
  return root && *root ? std::string(root) + "/" + file : std::string();
}

}  // namespace gt_testing
