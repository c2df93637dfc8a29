#include "game/zombies/tmorl_zombie_seams.h"

#include "game/zombies/tmorl_no_boss_zombies.h"
#include "game/zombies/tmorl_no_pit_zombies.h"
#include "game/zombies/tmorl_no_projectiles.h"

namespace TMorlZombieSeams {

TMorlSeam<TMorlBossZombies>& bosses() { return seamWithFallback<TMorlBossZombies, TMorlNoBossZombies>(); }
TMorlSeam<TMorlPitZombies>& pitZombies() { return seamWithFallback<TMorlPitZombies, TMorlNoPitZombies>(); }
TMorlSeam<TMorlProjectileLauncher>& projectiles() { return seamWithFallback<TMorlProjectileLauncher, TMorlNoProjectiles>(); }

void clear() {
  bosses().fill(nullptr);
  pitZombies().fill(nullptr);
  projectiles().fill(nullptr);
}

}  // namespace TMorlZombieSeams
