/*
 * Stages the sound manager on top of the game state fixture, with either a recorder or the
 * engine's own player receiving its calls. SoundManagerTest installs the recorder and a screen
 * source in SetUp and removes them once the managers are destroyed. The engine variant runs that
 * set-up first, then swaps the player and the audio backend.
 */
#include "support/game/sound_manager_fixture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/files/file_utils.h"
#include "game/tmorl_game_manager.h"

namespace gt_testing {

std::string soundFileOf(const std::string& name) { return "res/sound/" + name + ".mp3"; }

void SoundManagerTest::SetUp() {
  GameStateTest::SetUp();
  QVortalisSoundManager::setSoundPlayer(&player_);
  // Reads screen_ at each call, so showScreen() takes effect at once; the lambda holds this, so
  // TearDown has to clear it.
  QVortalisSoundManager::setScreenTypeSource([this] { return screen_; });
}

void SoundManagerTest::TearDown() {
  // The sound manager lives as a child of the game's manager and goes with it.
  TMorlGameManager::destroyInstance();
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
  // An unset and an empty variable both give "". With the root /data, resourcePath("") gives
  // "/data/", so an empty result means no root is set.
  return root && *root ? std::string(root) + "/" + file : std::string();
}

void SoundManagerTest::expectEachPlaysItsOwnFile(const std::vector<SoundCatalogueRow>& rows) {
  ASSERT_FALSE(resourcePath("").empty()) << "GT_RESOURCES must name the generated resources";
  // Makes the manager before the loop, so the first clear() drops its start-up calls and they
  // don't count against the first row.
  sound();
  for (const SoundCatalogueRow& row : rows) {
    player().clear();
    row.play(sound());
    if (row.name.empty()) {
      EXPECT_THAT(player().effectsPlayed(), ::testing::IsEmpty()) << row.operation << " has no sound";
      continue;
    }
    EXPECT_THAT(player().effectsPlayed(), ::testing::ElementsAre(soundFileOf(row.name))) << row.operation;
    EXPECT_TRUE(std::filesystem::is_regular_file(resourcePath(soundFileOf(row.name))))
        << row.operation << ": " << soundFileOf(row.name) << " is not among the resources";
  }
}

void SoundManagerOnEngineTest::SetUp() {
  SoundManagerTest::SetUp();
  QVortalisSoundManager::setSoundPlayer(nullptr);
  // The old instance goes before the default backend changes, so the next one is made with Mixer.
  engine::AudioEngine::destroyInstance();
  engine::AudioEngine::setDefaultBackend(engine::AudioEngine::Backend::Mixer);
  engine::FileUtils::getInstance()->setResourceRoot(resourcePath(""));
}

void SoundManagerOnEngineTest::TearDown() {
  SoundManagerTest::TearDown();
  engine::AudioEngine::destroyInstance();
  engine::AudioEngine::setDefaultBackend(engine::AudioEngine::Backend::Silent);
  engine::FileUtils::destroyInstance();
}

}  // namespace gt_testing
