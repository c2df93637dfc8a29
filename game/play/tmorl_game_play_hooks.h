#pragma once
// The play layer's calls into the parts of the game that are built after it: the zombie layer,
// the in-game menu, the HUD, the popup manager, the power-ups, the intro run and the tutorial.
//
// `TMorlGamePlayBase` (tmorl_game_play_base.h) makes each of these calls at its moment in the
// stage flow through the matching member of `TMorlFieldHooks`, named after the receiver's own
// operation. Each receiver fills its members when it exists (`TMorlGamePlayBase::setFieldHooks`);
// an empty member is skipped, as a receiver that is not there yet does nothing. Four kinds of
// call change the flow when they are missing, and say so at their member:
//   - the zombie layer's counts: without them a stage counts as running until the layer's
//     gameCompletedAction() has been called, and zombie counts read 0;
//   - the intro run and the stage-change jump: without them the flow goes on without the
//     animation (at once for the entry, after the jump's duration for the stage change);
//   - the zombie layer itself: without a maker a plain layer holds its place (z 20), so the
//     energy-release effect and the clearing of the layer still work;
//   - the power-up lesson's popup: without it no lesson is given.
// Main thread only.

#include <functional>

#include "engine/base/geometry.h"
#include "framework/qvortalis_hud_types.h"
#include "game/tmorl_gun_types.h"

namespace engine {
class Node;
}

struct TMorlFieldHooks {
  // --- the zombie layer (TMorlZombieControlLayer) -----------------------------------------------
  // Makes the zombie layer (autoreleased); the play layer adds it at z 20.
  std::function<engine::Node*()> createZombieLayer;
  std::function<void()> createIntroZombie;  // the main menu's intro zombies
  std::function<void()> pushIntroZombie;    // the intro zombies are pushed away at the game's entry
  std::function<void()> createGameZombie;   // the stage's zombies
  std::function<void()> backToMainmenu;
  std::function<void()> gamePaused;
  std::function<void()> gameResume;
  std::function<void()> gameCompleted;  // the game is over (revive declined)
  std::function<int()> getKilledCount;   // zombies killed in this stage
  std::function<int()> getTotalCount;    // zombies of this stage
  // Zombies within `radius` (the layer's radius measure) of the screen centre.
  std::function<int(float radius)> countZombiesNearCentre;

  // --- the in-game menu (QvortalisGameMenuScene) ------------------------------------------------
  std::function<engine::Node*()> getGameMenu;  // where tutorial popups are added (z 45)
  std::function<void()> showUIForGame;
  std::function<void()> hideUIForGame;
  std::function<void()> updateWave;
  std::function<void()> updateZombieGravetally;
  std::function<void(enumGunType gun, int bullets, bool visible)> addUIForBonusGun;
  std::function<void(int bullets)> updateBullectCount;
  std::function<void(int count, enumHUDTypes type)> playPowerupAddAnimation;
  std::function<void()> playHandAnimation;
  std::function<void(enumHUDTypes type)> showUIForTutorial;
  std::function<void()> showRevivePopup;

  // --- the HUD (QvortalisHUDManager) ------------------------------------------------------------
  std::function<void(float percent)> updateEnergy;
  std::function<void()> resetEnergy;

  // --- the popup manager ------------------------------------------------------------------------
  std::function<void(int popupType)> showPopup;  // 9: the gun selection

  // --- the power-ups (TMorlGamePowerup::activatePowerup) ----------------------------------------
  // The power-up node of type 1 shock wave, 2 thunder, 3 nuke (autoreleased); added at z 31.
  std::function<engine::Node*(int powerupType)> activatePowerup;

  // --- the intro run (TMorlInGameIntro, added to `parent`, which it leaves when done) -----------
  // The entry run from `from` to `to`; `mid` halfway, `end` when he stands on the track.
  // Missing: mid and end are called at once.
  std::function<void(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, std::function<void()> mid,
                     std::function<void()> end)>
      playPlayerIntroAnimation;
  // The jump to the next background in `duration` seconds with the speed streaks, then `done`.
  // Missing: `done` is called after `duration`.
  std::function<void(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, float duration,
                     std::function<void()> done)>
      playPlayerJumpAniamtion;

  // --- the tutorial (TMorlTutorial) -------------------------------------------------------------
  // The guided stage's popup (getTutorialForGamePlay) shown at `position`; returned for removal.
  std::function<engine::Node*(engine::Vec2 position)> showGamePlayTutorial;
  // The power-up lesson's popup (getTutorialForPopup), made hidden; showTutorialForPowerup later.
  // Missing: no power-up lesson is given (a lesson pauses the stage until the tutorial resumes it).
  std::function<engine::Node*()> createPowerupTutorial;
  std::function<void(engine::Node* popup, enumHUDTypes type, engine::Vec2 position)> showTutorialForPowerup;
  // Guided-stage operations that belong to the tutorial: resumeFromTutorial after a failure.
  std::function<void()> resumeFromTutorial;
};
