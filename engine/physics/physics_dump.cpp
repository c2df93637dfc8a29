/*
 * Copies the state of each body the world lists into plain values that stay readable after the
 * body is gone.
 */
#include "engine/physics/physics_dump.h"

#include "engine/physics/physics_world.h"

namespace engine {

std::vector<PhysicsBodyInfo> listPhysicsBodies(const PhysicsWorld& world) {
  std::vector<PhysicsBodyInfo> out;
  for (PhysicsBody* body : world.getAllBodies()) {
    PhysicsBodyInfo info;
    // A detached body keeps the default empty name and tag -1.
    if (Node* node = body->getNode()) {
      info.nodeName = node->getName();
      info.nodeTag = node->getTag();
    }
    info.position = body->getPosition();
    info.category = body->getCategoryBitmask();
    info.contactTest = body->getContactTestBitmask();
    info.collision = body->getCollisionBitmask();
    info.mass = body->getMass();
    // Infinite mass makes a body kinematic whatever its flag says.
    info.dynamic = body->isDynamic() && body->getMass() != kPhysicsInfinity;
    out.push_back(info);
  }
  return out;
}

}  // namespace engine
