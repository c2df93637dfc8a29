#pragma once
// The dump section "combat": what fights on the play field besides the walkers.
//
//   {"bosses": [{"kind": int, "health": float, "barScale": float (3 full .. 0 empty),
//                "following": bool (the Rugby circling the track), "speedFactor": float}],
//    "pitZombies": [{"quadrant": 0..3, "handsUp": bool, "throwArmed": bool}],
//    "projectiles": [{"type": enumZombieProjectileType, "position": [x, y], "target": [x, y],
//                     "damage": float}]   (in flight; world points),
//    "powerup": {"type": enumPowerupTypes, "timeLeft": s} or null}
// or null while there is no play layer. Registered once by the launch wiring. Main thread only.

namespace tmorl_combat_dump {

void registerDumpSection();
void unregisterDumpSection();

}  // namespace tmorl_combat_dump
