#pragma once
// Where the zombies' calls to the special zombies and their projectiles land: bosses, pit zombies
// and thrown projectiles.
//
// Each is a `TMorlSeam` (game/play/tmorl_seam.h) over its interface, filled once at launch by the
// game's wiring; before that the fallbacks are the neutral ones: no bosses, no pit zombies, and
// throws that send nothing flying. Main thread only.

#include "game/play/tmorl_seam.h"
#include "game/zombies/tmorl_boss_zombies.h"
#include "game/zombies/tmorl_pit_zombies.h"
#include "game/zombies/tmorl_projectile_launcher.h"

namespace TMorlZombieSeams {

TMorlSeam<TMorlBossZombies>& bosses();
TMorlSeam<TMorlPitZombies>& pitZombies();
TMorlSeam<TMorlProjectileLauncher>& projectiles();

// Empties every seam above (shutdown, tests).
void clear();

}  // namespace TMorlZombieSeams
