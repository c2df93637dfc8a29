#pragma once
// A plain listing of a world's bodies for state dumps and debugging: one entry per body in the
// world, in the world's order (order of arrival).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class PhysicsWorld;

struct PhysicsBodyInfo {
  std::string nodeName;        // the node's name; empty when unnamed or detached
  int nodeTag = -1;            // the node's tag
  Vec2 position;               // world position of the body (its node's anchor point)
  std::uint32_t category = 0;  // masks as they are now
  std::uint32_t contactTest = 0;
  std::uint32_t collision = 0;
  float mass = 0;              // infinite for kinematic bodies made with kPhysicsInfinity
  bool dynamic = true;         // false for bodies nothing can push
};

std::vector<PhysicsBodyInfo> listPhysicsBodies(const PhysicsWorld& world);

}  // namespace engine
