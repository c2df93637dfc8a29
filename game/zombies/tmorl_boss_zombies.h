#pragma once
// The boss zombies as the zombie layer and the zombie base see them: whether a stage gets a boss,
// the boss itself, and its health bar.
//
// A stage reserves the boss's place in its total only while `makesBosses()` is true, so a stage
// without bosses gives every place to a walker and can be cleared. Reached through
// `TMorlZombieSeams::bosses()`.

#include "game/zombies/tmorl_zombie_types.h"

namespace engine {
class Node;
}

class TMorlBossZombies {
public:
  virtual ~TMorlBossZombies() = default;

  virtual bool makesBosses() const = 0;
  // A new autoreleased boss of `kind` at the spawn angle (degrees); null when none can be made.
  virtual engine::Node* createBossZombie(enumZombieType kind, float angle) = 0;
  // The boss's health bar loses `amount` (kinds 12-15).
  virtual void updateBossHealth(engine::Node* boss, float amount) = 0;

protected:
  TMorlBossZombies() = default;
  TMorlBossZombies(const TMorlBossZombies&) = default;
  TMorlBossZombies& operator=(const TMorlBossZombies&) = default;
};
