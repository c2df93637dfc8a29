#pragma once
// A stage for the in-game menu's tests: the launched game (support/game/launched_game.h) with a
// game entered from the main menu as its Play button enters it, and a recorder of the power-ups
// the field fires.

#include <functional>
#include <vector>

#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/play/field_seam_doubles.h"
#include "game/play/tmorl_game_play_base.h"
#include "support/game/launched_game.h"

namespace gt_testing {

class GameMenuTest : public LaunchedGameTest {
protected:
  // Launches the game and runs its frames until the main menu takes touches. Values planted in
  // the store by `beforeLaunch` are read by the launch as a later start would read them; the test
  // host answers as `host` says.
  void launch(const std::function<void()>& beforeLaunch = nullptr, const host::TestHostConfig& host = {});
  // From the main menu into a game on `stage`, as Play does (the progress manager restarts the
  // game, the base scene brings in the in-game menu), then the frames until the stage runs (the
  // game started and not paused). The guided first game counts as played (a game play count of
  // -1 becomes 0), and the power-up lessons unless told otherwise.
  void enterGame(int stage = 1, bool lessonsPlayed = true);

  QvortalisGameMenuScene* menu() const;
  TMorlGamePlayBase& field() const { return *TMorlGamePlayBase::getGamePlayLayer(); }
  engine::Vec2 screen(float fx, float fy) const { return manager().getScreenPosition(fx, fy); }

  // Power-ups that fire: the type of every activatePowerup the field made (none makes a node).
  RecordingPowerups powerups;
  std::vector<int>& powerupsFired = powerups.fired;
};

}  // namespace gt_testing
