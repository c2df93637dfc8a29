/*
 * Drops every projectile it is handed and only logs that, once.
 */
#include "game/zombies/tmorl_no_projectiles.h"

#include "engine/base/log.h"

void TMorlNoProjectiles::addProjectile(engine::Vec2, enumZombieProjectileType, float) {
  engine::logOnce("no-projectiles", "zombies: thrown things do not fly, the throw is only shown");
}
