#pragma once
// The tutorial as the play field, its objects and the zombies see it: the guided first game's
// popups and steps, the power-up lessons of later games and the lessons over popups.
//
// Callers reach it through `TMorlFieldSeams::tutorial()` at the moments of the guided game (the
// play layer's tutorial step says which) and when a lesson ends. A power-up lesson pauses the
// stage until the tutorial resumes it, so the play layer starts one only when
// `canTeachPowerups()` says so.

#include "engine/base/geometry.h"
#include "framework/qvortalis_hud_types.h"

namespace engine {
class Node;
}

class TMorlTutorialGuide {
public:
  virtual ~TMorlTutorialGuide() = default;

  // The guided stage's popup shown at `position` (the play layer's space); returned for removal.
  virtual engine::Node* showGamePlayTutorial(engine::Vec2 position) = 0;
  // The next step of the guided game, pointing at the world point `position`.
  virtual void showTutorialStep(engine::Vec2 position) = 0;
  // The guided game's last step is done.
  virtual void tutorialComplete() = 0;
  // Play goes on after a lesson (or after a failure inside one).
  virtual void resumeFromTutorial() = 0;

  virtual bool canTeachPowerups() const = 0;
  // The power-up lesson's popup, made hidden (showTutorialForPowerup shows it).
  virtual engine::Node* createPowerupTutorial() = 0;
  virtual void showTutorialForPowerup(engine::Node* popup, enumHUDTypes type, engine::Vec2 position) = 0;

  // The lesson overlay that popups put over themselves (autoreleased), or null when lessons are
  // not given; the popup adds it, then asks for the lesson it wants on it.
  virtual engine::Node* getTutorialForPopup() = 0;
  // The premium-gun lesson of the gun-select popup on that overlay.
  virtual void showRentGunTutorial(engine::Node* lesson) = 0;

protected:
  TMorlTutorialGuide() = default;
  TMorlTutorialGuide(const TMorlTutorialGuide&) = default;
  TMorlTutorialGuide& operator=(const TMorlTutorialGuide&) = default;
};
