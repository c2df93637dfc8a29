#pragma once
// A stage for the tests that need the whole game running: the game launched as the program
// launches it (the application object on a headless platform, through the frame loop), against
// the scripted test host, with its own data directory (store, captures), the generated resources,
// a silent audio engine and a recording audio player in place of the device.
//
// The headless platform's virtual clock is the wall clock: every frame moves it 1/60 s, and
// `wallClockPasses` moves it alone (the app away, another screen). `shutDown()` ends the run as
// the program does and keeps the data directory; `relaunch()` then starts again over the same
// store with the clock going on where it stood.
//
// Compiled into the test programs above the engine only: it needs the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/qvortalis_scene.h"
#include "app/tmorl_application.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless_platform.h"
#include "game/tmorl_game_manager.h"
#include "host/test/test_host.h"
#include "host/test/test_host_config.h"
#include "support/recording_sound_player.h"
#include "support/temp_dir.h"

namespace gt_testing {

class LaunchedGameTest : public ::testing::Test {
public:
  static constexpr float kFrame = 1.0f / 60;
  // Frames from the launch until the UI has been built (loadUI runs 0.5 s + 1 frame in).
  static constexpr int kFramesToUI = 40;
  // ... until the splash is over (4.0 s after loadUI): touches on, the game launched.
  static constexpr int kFramesToSplashEnd = kFramesToUI + 240;
  // ... until the main menu's buttons are in and enabled (1.3 s after the splash) and the late
  // services have started (2.2 s after it).
  static constexpr int kFramesToMenu = kFramesToSplashEnd + 135;

protected:
  void SetUp() override;
  void TearDown() override;

  // Installs the test host and launches the application on a headless frame of `frame` pixels;
  // the base scene runs from now on.
  void launch(const host::TestHostConfig& config = {}, engine::Size frame = {1024, 768});
  // launch(), then the frames until the splash is over and the main menu stands ready.
  void launchAndBuildUI(const host::TestHostConfig& config = {});
  // Ends the run as the program does; the data directory stays. Nothing when nothing runs.
  void shutDown();
  // shutDown(), then launch() over the same store, the wall clock going on from where it stood.
  void relaunch(const host::TestHostConfig& config = {}, engine::Size frame = {1024, 768});

  // Steps `count` frames of 1/60 s through the frame loop.
  void frames(int count);
  void seconds(double duration);
  // Frames until `done` answers true, at most `limit` seconds; the answer.
  bool runUntil(const std::function<bool()>& done, double limit);
  // Time passing without frames: the wall clock only.
  void wallClockPasses(double duration);
  std::int64_t now() const;

  // A finger on the screen, through the engine's dispatcher and the base scene.
  void touchDown(engine::Vec2 point);
  void touchMove(engine::Vec2 point);
  void touchUp(engine::Vec2 point);
  // A tap on a widget's centre, in world points.
  void tap(engine::Node* node);

  QvortalisScene& base() const { return *QvortalisScene::existingBaseScene(); }
  TMorlGameManager& manager() const { return *TMorlGameManager::getInstance(); }
  engine::FrameLoop& loop() const { return *loop_; }
  engine::HeadlessPlatform& platform() const { return *platform_; }
  host::TestHost& hostCalls() const { return *host_; }
  // The names of every analytics event sent so far, in order.
  std::vector<std::string> analyticsEvents() const;
  const std::string& dataDirectory() const { return folder_.path(); }

  // A host whose one answer is the notice tag of this launch.
  static host::TestHostConfig openedByNotice(int tag);

  RecordingSoundPlayer sound;

private:
  void launchAt(const host::TestHostConfig& config, engine::Size frame, std::int64_t wallMilliseconds);

  TempDir folder_;
  std::unique_ptr<host::TestHost> host_;
  std::unique_ptr<engine::HeadlessPlatform> platform_;
  std::unique_ptr<TMorlApplication> application_;
  std::unique_ptr<engine::FrameLoop> loop_;
};

}  // namespace gt_testing
