/*
 * Refuses pit zombies with false or null, both answers sharing one log key so the message appears
 * once.
 */
#include "game/zombies/tmorl_no_pit_zombies.h"

#include "engine/base/log.h"

namespace {
void noteOnce() { engine::logOnce("no-pit-zombies", "zombies: no pit zombies rise, the sub-waves come instead"); }
}  // namespace

bool TMorlNoPitZombies::makesPitZombies() const {
  noteOnce();
  return false;
}

engine::Node* TMorlNoPitZombies::createPitZombie() {
  noteOnce();
  return nullptr;
}
