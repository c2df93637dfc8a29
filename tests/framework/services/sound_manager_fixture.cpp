#include "sound_manager_fixture.h"

#include <cstdlib>
#include <sstream>

#include "game/tmorl_game_manager.h"

namespace gt_testing {
namespace {

std::string number(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

void RecordingSoundPlayer::playBackgroundMusic(const std::string& file, bool loop) {
  calls_.push_back("play music " + file + (loop ? " loop" : " once"));
}
void RecordingSoundPlayer::stopBackgroundMusic() { calls_.push_back("stop music"); }
void RecordingSoundPlayer::pauseBackgroundMusic() { calls_.push_back("pause music"); }
void RecordingSoundPlayer::resumeBackgroundMusic() { calls_.push_back("resume music"); }
void RecordingSoundPlayer::preloadBackgroundMusic(const std::string& file) {
  calls_.push_back("preload music " + file);
}
void RecordingSoundPlayer::setBackgroundMusicVolume(float volume) {
  calls_.push_back("music volume " + number(volume));
}

RecordingSoundPlayer::EffectId RecordingSoundPlayer::playEffect(const std::string& file) {
  const EffectId id = nextId_++;
  calls_.push_back("play effect " + file + " #" + std::to_string(id));
  return id;
}
void RecordingSoundPlayer::stopEffect(EffectId id) {
  calls_.push_back("stop effect #" + std::to_string(id));
}
void RecordingSoundPlayer::pauseAllEffects() { calls_.push_back("pause effects"); }
void RecordingSoundPlayer::resumeAllEffects() { calls_.push_back("resume effects"); }
void RecordingSoundPlayer::stopAllEffects() { calls_.push_back("stop effects"); }
void RecordingSoundPlayer::preloadEffect(const std::string& file) {
  calls_.push_back("preload effect " + file);
}
void RecordingSoundPlayer::setEffectsVolume(float volume) {
  calls_.push_back("effects volume " + number(volume));
}
void RecordingSoundPlayer::shutdown() { calls_.push_back("shutdown"); }

std::vector<std::string> RecordingSoundPlayer::effectsPlayed() const {
  std::vector<std::string> files;
  for (const std::string& call : callsStartingWith("play effect ")) files.push_back(call.substr(0, call.rfind(" #")));
  return files;
}

std::vector<std::string> RecordingSoundPlayer::callsStartingWith(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& call : calls_)
    if (call.starts_with(prefix)) found.push_back(call.substr(prefix.size()));
  return found;
}

void SoundManagerTest::SetUp() {
  GameStateTest::SetUp();
  QVortalisSoundManager::setSoundPlayer(&player_);
  QVortalisSoundManager::setScreenTypeSource([this] { return screen_; });
}

void SoundManagerTest::TearDown() {
  // The sound manager lives as a child of the game's manager and goes with it.
  TMorlGameManager::destroyInstance();
  QVortalisSoundManager::setSoundPlayer(nullptr);
  QVortalisSoundManager::setScreenTypeSource({});
  GameStateTest::TearDown();
}

void SoundManagerTest::setSoundSwitch(bool on) { TMorlGameManager::getInstance()->setPlaySound(on); }

void SoundManagerTest::setGameLaunched(bool launched) {
  TMorlGameManager::getInstance()->setGameLaunched(launched);
}

std::string SoundManagerTest::resourcePath(const std::string& file) {
  const char* root = std::getenv("GT_RESOURCES");
  return root && *root ? std::string(root) + "/" + file : std::string();
}

}  // namespace gt_testing
