/*
 * Finds a node's zombie side by a run-time cast and names the projectile-throwing kinds.
 */
#include "game/play/tmorl_aim_target.h"

#include "engine/scene/node.h"

TMorlAimTarget* TMorlAimTarget::of(engine::Node* node) { return dynamic_cast<TMorlAimTarget*>(node); }

bool TMorlAimTarget::isProjectileKind(enumZombieType type) {
  return type == ZOMBIE_PAPERBOY || type == ZOMBIE_TOMATO || type == ZOMBIE_PIT;
}
