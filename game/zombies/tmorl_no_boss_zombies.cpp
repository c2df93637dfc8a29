/*
 * Answers each boss request with false, null or nothing; all three go through one log key, so the
 * message appears once.
 */
#include "game/zombies/tmorl_no_boss_zombies.h"

#include "engine/base/log.h"

namespace {
void noteOnce() { engine::logOnce("no-boss-zombies", "zombies: the stages have no bosses"); }
}  // namespace

bool TMorlNoBossZombies::makesBosses() const {
  noteOnce();
  return false;
}

engine::Node* TMorlNoBossZombies::createBossZombie(enumZombieType, float) {
  noteOnce();
  return nullptr;
}

void TMorlNoBossZombies::updateBossHealth(engine::Node*, float) { noteOnce(); }
