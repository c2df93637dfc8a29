#pragma once
// A stage for the sound manager's tests: the game's state with its own store (so the sound
// switch starts ON, its first-run value), a recording audio player in place of the device, and
// a screen of our choosing where the base scene would answer.

#include <string>
#include <vector>

#include "framework/qvortalis_scene_types.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/services/sound_player.h"
#include "framework/state_fixture.h"

namespace gt_testing {

// Writes every call down as one line of text, in order:
//   "play effect <file> #<id>", "stop effect #<id>", "pause effects", "resume effects",
//   "stop effects", "preload effect <file>", "effects volume <v>",
//   "play music <file> loop|once", "stop music", "pause music", "resume music",
//   "preload music <file>", "music volume <v>", "shutdown".
// Effect ids count up from 1.
class RecordingSoundPlayer : public QvortalisSoundPlayer {
public:
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  void preloadBackgroundMusic(const std::string& file) override;
  void setBackgroundMusicVolume(float volume) override;
  EffectId playEffect(const std::string& file) override;
  void stopEffect(EffectId id) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;
  void preloadEffect(const std::string& file) override;
  void setEffectsVolume(float volume) override;
  void shutdown() override;

  const std::vector<std::string>& calls() const { return calls_; }
  // The files of the effects played since the last clear, in order.
  std::vector<std::string> effectsPlayed() const;
  // The calls whose text starts with `prefix`, with the prefix cut off.
  std::vector<std::string> callsStartingWith(const std::string& prefix) const;
  void clear() { calls_.clear(); }

private:
  std::vector<std::string> calls_;
  EffectId nextId_ = 1;
};

class SoundManagerTest : public GameStateTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // The manager, made on first use (so its start-up calls are recorded then).
  QVortalisSoundManager& sound() { return *QVortalisSoundManager::getInstance(); }
  RecordingSoundPlayer& player() { return player_; }
  void setSoundSwitch(bool on);
  void setGameLaunched(bool launched);
  // What the base scene answers from now on.
  void showScreen(enumSceneTypes screen) { screen_ = screen; }
  // The file's path in the generated resources (GT_RESOURCES), "" when that is not set.
  static std::string resourcePath(const std::string& file);

private:
  RecordingSoundPlayer player_;
  enumSceneTypes screen_ = SCENE_NONE;
};

}  // namespace gt_testing
