#pragma once
// A stage for the application's tests: the game launched as the program launches it (the
// application object on a headless platform, through the frame loop), against the scripted test
// host, with its own data directory (store, captures), the generated resources and a counting
// audio player in place of the device.
//
// `shutDown()` ends the run as the program does and keeps the data directory, so a test can
// launch a second time over the first run's store.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/temp_dir.h"

#include "app/qvortalis_scene.h"
#include "app/tmorl_application.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless_platform.h"
#include "host/test/test_host.h"
#include "host/test/test_host_config.h"
#include "support/recording_sound_player.h"

namespace gt_testing {

// The launch tests' names for the effect counters of the recorder.
class CountingSoundPlayer : public RecordingSoundPlayer {
public:
  int& pauses = effectPauses;
  int& resumes = effectResumes;
  int& preloads = effectPreloads;
};

class LaunchTest : public ::testing::Test {
public:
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
  // Ends the run as the program does; the data directory stays.
  void shutDown();

  // Steps `count` frames of 1/60 s through the frame loop.
  void frames(int count);
  void seconds(double duration);

  QvortalisScene& base() const { return *QvortalisScene::existingBaseScene(); }
  engine::FrameLoop& loop() const { return *loop_; }
  engine::HeadlessPlatform& platform() const { return *platform_; }
  host::TestHost& hostCalls() const { return *host_; }
  // The names of every analytics event sent so far, in order.
  std::vector<std::string> analyticsEvents() const;
  const std::string& dataDirectory() const { return folder_.path(); }

  // A host whose one answer is the notice tag of this launch.
  static host::TestHostConfig openedByNotice(int tag);

  CountingSoundPlayer sound;

private:
  TempDir folder_;
  std::unique_ptr<host::TestHost> host_;
  std::unique_ptr<engine::HeadlessPlatform> platform_;
  std::unique_ptr<TMorlApplication> application_;
  std::unique_ptr<engine::FrameLoop> loop_;
};

}  // namespace gt_testing
