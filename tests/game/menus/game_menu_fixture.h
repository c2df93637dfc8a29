#pragma once
// A stage for the in-game menu's tests: the whole game launched as the program launches it (the
// application object on a headless platform, through the frame loop, with its own data directory
// and the generated resources), no host but an analytics recorder, a recording audio player in
// place of the device, and a game entered from the main menu as its Play button enters it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/qvortalis_scene.h"
#include "app/tmorl_application.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless_platform.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/play/field_seam_doubles.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"
#include "support/recording_sound_player.h"
#include "support/temp_dir.h"

namespace gt_testing {

// The game menu's tests take the effects and the music tracks from the recorder.
using MenuSoundRecorder = RecordingSoundPlayer;

class GameMenuTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  // Launches the game and runs its frames until the main menu takes touches. Values planted in
  // the store by `beforeLaunch` are read by the launch as a later start would read them.
  void launch(const std::function<void()>& beforeLaunch = nullptr);
  // From the main menu into a game on `stage`, as Play does (the progress manager restarts the
  // game, the base scene brings in the in-game menu), then the frames until the stage runs (the
  // game started and not paused). The power-up lessons count as played unless told otherwise.
  void enterGame(int stage = 1, bool lessonsPlayed = true);

  void frames(int count);
  void seconds(float duration);
  // Frames until `done` answers true, at most `limit` seconds; the answer.
  bool runUntil(const std::function<bool()>& done, float limit);

  // A finger on the screen, through the engine's dispatcher and the base scene.
  void touchDown(engine::Vec2 point);
  void touchMove(engine::Vec2 point);
  void touchUp(engine::Vec2 point);
  // A tap on a widget's centre, in world points.
  void tap(engine::Node* node);

  QvortalisScene& base() const { return *QvortalisScene::existingBaseScene(); }
  QvortalisGameMenuScene* menu() const;
  TMorlGamePlayBase& field() const { return *TMorlGamePlayBase::getGamePlayLayer(); }
  TMorlGameManager& manager() const { return *TMorlGameManager::getInstance(); }
  engine::Vec2 screen(float fx, float fy) const { return manager().getScreenPosition(fx, fy); }
  const std::string& dataDirectory() const { return folder_.path(); }

  MenuSoundRecorder sounds;
  // Every analytics design event, in order.
  std::vector<std::string> analytics;
  // Power-ups that fire: the type of every activatePowerup the field made (none makes a node).
  RecordingPowerups powerups;
  std::vector<int>& powerupsFired = powerups.fired;

private:
  TempDir folder_;
  std::unique_ptr<engine::HeadlessPlatform> platform_;
  std::unique_ptr<TMorlApplication> application_;
  std::unique_ptr<engine::FrameLoop> loop_;
};

}  // namespace gt_testing
