#pragma once
// The zombies' calls into parts of the game built after them: the guided tutorial's step popup,
// the boss's health bar and the thrown projectiles.
//
// Each receiver fills its member when it exists (`TMorlZombieBase::setHooks`); an empty member
// is skipped: a tutorial zombie then enters without the step's popup, a boss loses health
// without a bar to show it, and a throw plays its animation and sound but nothing flies.
// Main thread only.

#include <functional>

#include "engine/base/geometry.h"
#include "game/zombies/tmorl_projectile_types.h"

namespace engine {
class Node;
}

struct TMorlZombieHooks {
  // The play layer's tutorial step (TMorlGamePlayBase::showTutorialStep) pointing at the screen
  // point `position`: a normal zombie's entry in tutorial steps 2, 8 and 12.
  std::function<void(engine::Vec2 position)> showTutorialStep;
  // The boss's health bar loses `amount` (TMorlBossZombie, kinds 12-15).
  std::function<void(engine::Node* boss, float amount)> updateBossHealth;
  // TMorlProjectile::addProjectile: a projectile of `type` leaves the world point `point` towards
  // the old man and hurts him by `damage`.
  std::function<void(engine::Vec2 point, enumZombieProjectileType type, float damage)> addProjectile;
};
