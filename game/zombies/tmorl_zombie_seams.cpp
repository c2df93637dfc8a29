#include "game/zombies/tmorl_zombie_seams.h"


namespace {

// No bosses: no stage reserves a place for one.
class NoBossZombies final : public TMorlBossZombies {
public:
  bool makesBosses() const override { return false; }
  engine::Node* createBossZombie(enumZombieType, float) override { return nullptr; }
  void updateBossHealth(engine::Node*, float) override {}
};

// No pit zombies: the sub-waves come instead.
class NoPitZombies final : public TMorlPitZombies {
public:
  bool makesPitZombies() const override { return false; }
  engine::Node* createPitZombie() override { return nullptr; }
};

// Throws that send nothing flying.
class NoProjectiles final : public TMorlProjectileLauncher {
public:
  void addProjectile(engine::Vec2, enumZombieProjectileType, float) override {}
};

}  // namespace

namespace TMorlZombieSeams {

TMorlSeam<TMorlBossZombies>& bosses() { return seamWithFallback<TMorlBossZombies, NoBossZombies>(); }
TMorlSeam<TMorlPitZombies>& pitZombies() { return seamWithFallback<TMorlPitZombies, NoPitZombies>(); }
TMorlSeam<TMorlProjectileLauncher>& projectiles() { return seamWithFallback<TMorlProjectileLauncher, NoProjectiles>(); }

void clear() {
  bosses().fill(nullptr);
  pitZombies().fill(nullptr);
  projectiles().fill(nullptr);
}

}  // namespace TMorlZombieSeams
