#pragma once
// A running scene with a physics world and a collision manager, and probe objects: nodes with a
// circle body that are collision delegates logging every call they get as
// "<name>.<call>(<other>)". Frames go through the director, so the world steps exactly as in the
// game.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/play/tmorl_collision_delegate.h"
#include "game/play/tmorl_collision_manager.h"
#include "game/play/tmorl_physics_categories.h"

namespace gt_testing {

using CallLog = std::vector<std::string>;

class CollisionProbe : public engine::Node, public TMorlCollisionDelegate {
public:
  static CollisionProbe* create(const std::string& name, CallLog* log);

  bool contactBegin(engine::Node* other) override;
  void contactEnd(engine::Node* other) override;
  bool contactPreSolve(engine::Node* other, const engine::PhysicsContact& data) override;
  void contactPostSolve(engine::Node* other, const engine::PhysicsContact& data) override;

  bool acceptsBegin = true;
  bool acceptsPreSolve = true;
  // Runs inside contactBegin (after logging) and gives its answer, when set.
  std::function<bool(engine::Node* other)> onBegin;

private:
  explicit CollisionProbe(CallLog* log) : log_(log) {}
  void note(const char* call, engine::Node* other);

  CallLog* log_;
};

class CollisionTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override;
  void TearDown() override;

  void frames(int count, float dt = kFrame);
  // A probe with a circle body of `radius` at `position` in the scene, with the masks of a body
  // of the game and `mass` (kPhysicsInfinity for the player, barrel and tomb).
  CollisionProbe* place(const std::string& name, const TMorlPhysicsMasks& masks, engine::Vec2 position,
                        float mass = 1, float radius = 10);
  // How many log entries equal `entry`.
  int count(const std::string& entry) const;

  engine::Scene* scene_ = nullptr;
  engine::PhysicsWorld* world_ = nullptr;
  TMorlCollisionManager* manager_ = nullptr;
  CallLog log_;
};

}  // namespace gt_testing
