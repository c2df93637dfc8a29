/*
 * Supplies the neutral answers a handler inherits when it overrides nothing, and finds a node's
 * delegate side by a cross-cast.
 */
#include "game/play/tmorl_collision_delegate.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"

bool TMorlCollisionDelegate::contactBegin(engine::Node*) { return true; }

void TMorlCollisionDelegate::contactEnd(engine::Node*) {}

bool TMorlCollisionDelegate::contactPreSolve(engine::Node*, const engine::PhysicsContact&) { return true; }

void TMorlCollisionDelegate::contactPostSolve(engine::Node*, const engine::PhysicsContact&) {}

TMorlCollisionDelegate* TMorlCollisionDelegate::of(engine::Node* node) {
  if (!node) return nullptr;
  if (auto* delegate = dynamic_cast<TMorlCollisionDelegate*>(node)) return delegate;
  engine::logOnce("collision delegate missing",
                  "collision: a node with a physics body is no collision delegate; it takes the defaults");
  // One static instance answers for such nodes; sharing works because it holds no state, and
  // callers must not delete it.
  static TMorlCollisionDelegate defaults;
  return &defaults;
}
