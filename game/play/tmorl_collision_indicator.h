#pragma once
// The short-range aiming sensor: a wedge just ahead of the running old man that makes him glance
// at a zombie he is about to run into.
//
// `TMorlCollisionIndicator` is an invisible node (tag 50006, anchor (0.5, 0.5)) that the player
// puts on its track spot, as a child of the rotating player node, so the wedge turns with the run
// round the barrel (not with the man's facing). Made with the body sprite's size (w, h), its body
// is the polygon through (0.5w, -0.5h), (0.3w, -0.9h), (-0.5w, -0.8h), (-0.8w, -0.65h),
// (-0.8w, -0.5h): at player rotation 0 the man stands right of the barrel and runs downwards,
// and the wedge lies below him. The engine's default material and mass, no rotation, and the
// indicator masks of the collision table (category 0x10, contact test and collision 0x01: it
// meets zombies only).
//
// Every physics step while it overlaps a zombie (pre-solve) it answers false, so nothing
// bounces, and queues a call action on itself: if the zombie is active then, its player turns to
// it as about to collide (TMorlPlayer::turnForAboutToCollide). What is no zombie (its collision
// delegate's aimTarget() is null) is ignored.

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_collision_delegate.h"

class TMorlPlayer;

class TMorlCollisionIndicator : public engine::Node, public TMorlCollisionDelegate {
public:
  static constexpr int kTag = 50006;

  // A new, autoreleased sensor for a body sprite of `bodySize`.
  static TMorlCollisionIndicator* getCollisionIndicator(engine::Size bodySize);

  bool contactPreSolve(engine::Node* other, const engine::PhysicsContact& data) override;

protected:
  TMorlCollisionIndicator() = default;
  ~TMorlCollisionIndicator() override = default;

private:
  bool init(engine::Size bodySize);
  // The player this sensor rides on (its parent), or null.
  TMorlPlayer* owner() const;
};
