#pragma once
// Throws that send nothing flying: the zombie plays its throw and its sound, and nothing follows.
// It logs once, at its first throw, that nothing flies.

#include "game/zombies/tmorl_projectile_launcher.h"

class TMorlNoProjectiles final : public TMorlProjectileLauncher {
public:
  void addProjectile(engine::Vec2 point, enumZombieProjectileType type, float damage) override;
};
