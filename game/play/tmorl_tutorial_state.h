#pragma once
// Where the old man's lessons stand: the guided first game and the power-up lessons.
//
// The guided game (`hasTutorial`) runs its lessons as numbered steps (-1: no lesson runs); its
// popup lives in the in-game menu while it runs, and a touch right after a lesson appears is held
// back for 0.5 s (`delayTouch`). A failure in the guided game sends it back one lesson, with the
// kill count that lesson starts from (`stepBackOneLesson`).
//
// A power-up lesson is taught from stage 2 on, once per power-up, in this order: the shock wave;
// the thunder strike from rank 1; the nuke from rank 3 (`choosePowerupLesson`). It waits for a
// crowd at the barrel (5 zombies, 8 for the nuke), then points at that power-up's button (steps
// 101 to 103). Main thread only.

#include "engine/base/geometry.h"
#include "framework/qvortalis_hud_types.h"

namespace engine {
class Node;
}

class TMorlTutorialState {
public:
  static constexpr int kNoStep = -1;

  bool hasTutorial() const { return hasTutorial_; }
  void setHasTutorial(bool tutorial) { hasTutorial_ = tutorial; }
  int getStep() const { return step_; }
  void setStep(int step) { step_ = step; }
  bool getDelayTouch() const { return delayTouch_; }
  void setDelayTouch(bool delay) { delayTouch_ = delay; }
  // The lesson popup on screen (in the in-game menu), or null; not owned.
  engine::Node* getPopup() const { return popup_; }
  void setPopup(engine::Node* popup) { popup_ = popup; }
  engine::Node* getPowerupPopup() const { return powerupPopup_; }
  void setPowerupPopup(engine::Node* popup) { powerupPopup_ = popup; }

  // The guided game is over: no step, no tutorial, no popup (the caller takes it off screen).
  void finish();
  // Back one lesson after a failure (3 -> 2, 9 to 12 -> 8, 13 to 16 -> 12, 17 -> 16; 4 stays);
  // the kill count the lesson starts from, or -1 where the count stays.
  int stepBackOneLesson();

  // --- power-up lessons ---------------------------------------------------------------------------
  enumHUDTypes getPowerupLesson() const { return powerupLesson_; }
  // Picks the next power-up to teach from the lessons already played and the player's rank;
  // true when it is to be taught now.
  bool choosePowerupLesson(bool shockWavePlayed, bool thunderPlayed, int rank);
  // Zombies near the barrel that the lesson waits for.
  int zombiesNeededForLesson() const;
  // The lesson's tutorial step (101 shock wave, 102 thunder, 103 nuke).
  int powerupLessonStep() const;
  // Where the lesson points: the power-up's button, in screen fractions.
  engine::Vec2 powerupLessonPoint() const;

private:
  bool hasTutorial_ = false;
  int step_ = kNoStep;
  bool delayTouch_ = false;
  engine::Node* popup_ = nullptr;
  engine::Node* powerupPopup_ = nullptr;
  enumHUDTypes powerupLesson_ = HUD_SHOCKWAVE_POWERUP;
};
