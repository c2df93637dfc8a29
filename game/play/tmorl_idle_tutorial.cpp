/*
 * Stands in for a tutorial guide that has nothing to show: every override logs the one shared
 * note, and those with a result then return null or false. The arguments are ignored, so a caller
 * may pass a null node but must also be ready to get one.
 */
#include "game/play/tmorl_idle_tutorial.h"

#include "engine/base/log.h"

namespace {
// One key serves all the methods, so whichever is called first uses up the single log line.
void noteOnce() { engine::logOnce("idle-tutorial", "tutorial: no guided game and no power-up lessons are given"); }
}  // namespace

engine::Node* TMorlIdleTutorial::showGamePlayTutorial(engine::Vec2) {
  noteOnce();
  return nullptr;
}

void TMorlIdleTutorial::showTutorialStep(engine::Vec2) { noteOnce(); }

void TMorlIdleTutorial::tutorialComplete() { noteOnce(); }

void TMorlIdleTutorial::resumeFromTutorial() { noteOnce(); }

bool TMorlIdleTutorial::canTeachPowerups() const {
  noteOnce();
  return false;
}

engine::Node* TMorlIdleTutorial::createPowerupTutorial() {
  noteOnce();
  return nullptr;
}

void TMorlIdleTutorial::showTutorialForPowerup(engine::Node*, enumHUDTypes, engine::Vec2) { noteOnce(); }

engine::Node* TMorlIdleTutorial::getTutorialForPopup() {
  noteOnce();
  return nullptr;
}

void TMorlIdleTutorial::showRentGunTutorial(engine::Node*) { noteOnce(); }
