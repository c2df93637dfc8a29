/*
 * Refuses every power-up: both overrides log the shared note, then answer false or null whatever
 * the type.
 */
#include "game/play/tmorl_no_powerups.h"

#include "engine/base/log.h"

namespace {
void noteOnce() { engine::logOnce("no-powerups", "power-ups: none can be fired, the boosters are kept"); }
}  // namespace

bool TMorlNoPowerups::canActivatePowerups() const {
  noteOnce();
  return false;
}

engine::Node* TMorlNoPowerups::activatePowerup(int) {
  noteOnce();
  return nullptr;
}
