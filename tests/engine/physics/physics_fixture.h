#pragma once
// A running scene with a physics world and a recording contact listener, for the physics tests.
//
// Frames go through the director, so the world runs as its frame hook exactly as in the game.
// Every body node is a `TrackedNode`: the recorder notes any report that names a node which has
// already been destroyed (which must never happen).

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/physics_body.h"
#include "engine/physics/physics_contact_listener.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine::testing {

// A node that knows whether it is still alive.
class TrackedNode : public Node {
public:
  static TrackedNode* create(const std::string& name);
  static bool isAlive(const Node* node) { return live().count(node) != 0; }

protected:
  ~TrackedNode() override { live().erase(this); }

private:
  TrackedNode() { live().insert(this); }
  static std::set<const Node*>& live();
};

// One report as the listener saw it; the two names come sorted (Chipmunk picks A and B).
struct ContactEvent {
  PhysicsContact::EventCode code;
  std::string first, second;
};

class PhysicsTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  // Runs `count` director frames of `dt` seconds.
  void frames(int count, float dt = kFrame);
  // A tracked node named `name` carrying `body`, placed at `position` in `parent` (the scene when
  // null). Anchor (0, 0), no size: the body sits on the node's position.
  Node* place(const std::string& name, PhysicsBody* body, Vec2 position, Node* parent = nullptr);
  // A circle body of radius 10 with the given masks (and mass, when given).
  static PhysicsBody* circle(std::uint32_t category, std::uint32_t contactTest,
                             std::uint32_t collision, float mass = 1);

  // Reports of `code` for the pair (in either order); with an empty `b`, every pair naming `a`.
  int count(PhysicsContact::EventCode code, const std::string& a, const std::string& b = "") const;
  void clearEvents() { events_.clear(); }
  // The pairs Chipmunk keeps a record of (touching now, or lately): those its filters let through
  // to the narrow phase. A pair they drop costs no collision check and reaches no handler.
  int pairsChipmunkHolds() const;

  // What the listener answers; set by a test to act inside callbacks.
  std::function<bool(const PhysicsContact&)> onBegin;
  std::function<bool(const PhysicsContact&)> onPreSolve;
  std::function<void(const PhysicsContact&)> onSeparate;

  Scene* scene_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  std::vector<ContactEvent> events_;
  bool deadNodeReported_ = false;

private:
  void record(PhysicsContact::EventCode code, const PhysicsContact& contact);
};

}  // namespace engine::testing
