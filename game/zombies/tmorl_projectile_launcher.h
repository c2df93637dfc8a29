#pragma once
// The thrown projectiles as a throwing zombie sees them: one leaves a point towards the old man.
//
// Reached through `TMorlZombieSeams::projectiles()`.

#include "engine/base/geometry.h"
#include "game/zombies/tmorl_projectile_types.h"

class TMorlProjectileLauncher {
public:
  virtual ~TMorlProjectileLauncher() = default;

  // A projectile of `type` leaves the world point `point` towards the old man and hurts him by
  // `damage` when it hits.
  virtual void addProjectile(engine::Vec2 point, enumZombieProjectileType type, float damage) = 0;

protected:
  TMorlProjectileLauncher() = default;
  TMorlProjectileLauncher(const TMorlProjectileLauncher&) = default;
  TMorlProjectileLauncher& operator=(const TMorlProjectileLauncher&) = default;
};
