#pragma once
// A stage for the main menu's tests: the game launched as the application launches it (the base
// scene with its sheets, play field, fog, HUD and popup manager, run by the director), with its
// own data directory, a virtual wall clock that the frames move, a silent sound device, and a
// host side that only records the analytics events.
//
// `launchToMenu()` steps the frames of the launch until the main menu stands ready (splash over,
// buttons in). `restart()` ends the run and launches again over the same store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tmorl_game_seams.h"
#include "app/tmorl_game_services.h"
#include "engine/platform/clock.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "support/recording_sound_player.h"
#include "support/temp_dir.h"

namespace gt_testing {

class MainMenuTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  // Starts the game (base scene, first frame) and steps until the menu stands ready.
  void launchToMenu();
  // Ends the run as the program does and launches again over the same store and clock.
  void restart();
  // Frames of 1/60 s; the wall clock moves with them, as in a headless run.
  void frames(int count);
  void seconds(double duration);
  // Time passing without frames (the app away, or another screen): the wall clock only.
  void wallClockPasses(double seconds);
  std::int64_t now() const;

  // The main menu on show (null when another display scene is current).
  QvortalisMainMenuScene* menu() const;
  // The analytics design events sent so far, in order.
  const std::vector<std::string>& analyticsEvents() const { return events_; }
  // The stored free-coin keys.
  int storedStartTime() const;
  int storedRemaining() const;
  // Plants a running countdown of `remainingSeconds`, stored now (before the menu is built).
  void plantCountdown(int remainingSeconds);

  RecordingSoundPlayer sound;

private:
  void start();
  void stop();

  TempDir folder_;
  engine::VirtualClock* clock_ = nullptr;  // owned by the clock seam
  TMorlGameServices services_;
  TMorlGameSeams seams_;
  std::vector<std::string> events_;
  bool running_ = false;
};

}  // namespace gt_testing
