#pragma once
// A stage for the sound manager's tests: the game's state with its own store (so the sound
// switch starts ON, its first-run value), a recording audio player in place of the device (every
// call as a line of text, support/recording_sound_player.h), and a screen of our choosing where
// the base scene would answer.
//
// The sound catalogue is checked row by row: each row names an operation, plays it, and gives the
// sound it must play (between "res/sound/" and ".mp3"), "" when it must play nothing.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "framework/qvortalis_scene_types.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/state_fixture.h"
#include "support/recording_sound_player.h"

namespace gt_testing {

struct SoundCatalogueRow {
  std::string operation;  // how the row reads in a failure
  std::function<void(QVortalisSoundManager&)> play;
  std::string name;  // between "res/sound/" and ".mp3"; "" when nothing may play
};

// "res/sound/<name>.mp3".
std::string soundFileOf(const std::string& name);

class SoundManagerTest : public GameStateTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // The manager, made on first use (so its start-up calls are recorded then) with the game's
  // manager it lives in.
  QVortalisSoundManager& sound();
  RecordingSoundPlayer& player() { return player_; }
  void setSoundSwitch(bool on);
  void setGameLaunched(bool launched);
  // What the base scene answers from now on.
  void showScreen(enumSceneTypes screen) { screen_ = screen; }
  // The file's path in the generated resources (GT_RESOURCES), "" when that is not set.
  static std::string resourcePath(const std::string& file);
  // Each row plays its own file once, and the file is among the resources; a row without a name
  // plays nothing.
  void expectEachPlaysItsOwnFile(const std::vector<SoundCatalogueRow>& rows);

private:
  RecordingSoundPlayer player_;
  enumSceneTypes screen_ = SCENE_NONE;
};

// The same against the engine's own audio player, on SDL's dummy device and the generated files.
class SoundManagerOnEngineTest : public SoundManagerTest {
protected:
  void SetUp() override;
  void TearDown() override;
  static engine::AudioEngine& audio() { return *engine::AudioEngine::getInstance(); }
};

}  // namespace gt_testing
