#include "game/play/tmorl_collision_delegate.h"

#include "engine/base/log.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/node.h"

bool TMorlCollisionDelegate::contactBegin(engine::Node*) { return true; }

void TMorlCollisionDelegate::contactEnd(engine::Node*) {}

bool TMorlCollisionDelegate::contactPreSolve(engine::Node*, const engine::PhysicsContact&) { return true; }

void TMorlCollisionDelegate::contactPostSolve(engine::Node*, const engine::PhysicsContact&) {}

TMorlCollisionDelegate* TMorlCollisionDelegate::of(engine::Node* node) {
  if (!node) return nullptr;
  // Every step asks again for each touching pair: the answer is worked out once per body and left
  // on it (the body forgets it when it moves to another node).
  engine::PhysicsBody* body = node->getPhysicsBody();
  if (void* known = body ? body->getUserData() : nullptr) return static_cast<TMorlCollisionDelegate*>(known);
  auto* delegate = dynamic_cast<TMorlCollisionDelegate*>(node);
  if (!delegate) {
    engine::logOnce("collision delegate missing",
                    "collision: a node with a physics body is no collision delegate; it takes the defaults");
    static TMorlCollisionDelegate defaults;
    delegate = &defaults;
  }
  if (body) body->setUserData(delegate);
  return delegate;
}
