#pragma once
// A stage for the main menu's tests: the launched game (support/game/launched_game.h) stepped
// until the main menu stands ready, and the menu's stored free-coin countdown.
//
// `launchToMenu()` steps the frames of the launch until the main menu stands ready (splash over,
// buttons in). `restart()` ends the run and launches again over the same store and wall clock.

#include <string>

#include "game/menus/qvortalis_main_menu_scene.h"
#include "support/game/launched_game.h"

namespace gt_testing {

class MainMenuTest : public LaunchedGameTest {
protected:
  // Launches the game on a headless frame of `frame` pixels and steps until the menu stands ready.
  void launchToMenu(engine::Size frame = {1024, 768});
  // Ends the run as the program does and launches again over the same store and clock.
  void restart(engine::Size frame = {1024, 768});

  // The main menu on show (null when another display scene is current).
  QvortalisMainMenuScene* menu() const;
  // The stored free-coin keys.
  int storedStartTime() const;
  int storedRemaining() const;
  // Plants a running countdown of `remainingSeconds`, stored now (before the menu is built).
  void plantCountdown(int remainingSeconds);
};

}  // namespace gt_testing
