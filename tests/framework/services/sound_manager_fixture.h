#pragma once
// A stage for the sound manager's tests: the game's state with its own store (so the sound
// switch starts ON, its first-run value), a recording audio player in place of the device (every
// call as a line of text, support/recording_sound_player.h), and a screen of our choosing where
// the base scene would answer.

#include <string>

#include "framework/qvortalis_scene_types.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/state_fixture.h"
#include "support/recording_sound_player.h"

namespace gt_testing {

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

private:
  RecordingSoundPlayer player_;
  enumSceneTypes screen_ = SCENE_NONE;
};

}  // namespace gt_testing
