#pragma once
// The long-range aiming sensor: the cone of sight in front of the old man's spot on the track,
// which fills the aim's list of zombies he could shoot at.
//
// `TMorlLongFocusIndicator` is an invisible node (tag 50005, content size (1, 1), anchor
// (0.5, 0.5)) that the player puts on its track spot, as a child of the rotating player node, so
// the cone turns with the run round the barrel (not with the man's facing). Made with the body
// sprite's size (w, h) and with r = 0.95 x the visible width, its body has two shapes of density 1,
// restitution 0, friction 1:
//   - the polygon through (-0.3w, -1.5h), (-0.3w, 1.5h) and the points at 42.5 and -42.5 degrees
//     on the circle of radius r round the node: a cone 85 degrees wide opening outwards from the
//     barrel, almost a screen width long;
//   - a circle of radius 0.12 x the visible width round the node (the zombies all round him).
// Engine default mass, no rotation, the indicator masks of the collision table (category 0x10,
// contact test and collision 0x01: it meets zombies only).
//
// Every physics step while it overlaps a zombie (pre-solve) it answers false and queues a call
// action on itself that adds the zombie to the aim's moving list if it is active then
// (TMorlAutoFocusShoot::addMovingZombie). When the overlap ends (contactEnd, also when the zombie's
// body leaves the world) it queues: the aim loses sight of the zombie (TMorlAutoFocusShoot::
// loseSight: out of the lists unless it is still attacking) and the player picks its focus again
// (TMorlPlayer::forceCheckAutoFocus). What is no zombie (its collision delegate's aimTarget() is
// null: the pit zombie's tomb, whose end reports arrive too) is ignored.

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_collision_delegate.h"

class TMorlPlayer;

class TMorlLongFocusIndicator : public engine::Node, public TMorlCollisionDelegate {
public:
  static constexpr int kTag = 50005;
  static constexpr float kReachRatio = 0.95f;        // cone length, of the visible width
  static constexpr float kHalfAngle = 42.5f;         // degrees either side of straight out
  static constexpr float kNearRadiusRatio = 0.12f;   // the circle, of the visible width

  // A new, autoreleased sensor for a body sprite of `bodySize`.
  static TMorlLongFocusIndicator* getLongFocusIndicator(engine::Size bodySize);

  bool contactPreSolve(engine::Node* other, const engine::PhysicsContact& data) override;
  void contactEnd(engine::Node* other) override;

protected:
  TMorlLongFocusIndicator() = default;
  ~TMorlLongFocusIndicator() override = default;

private:
  bool init(engine::Size bodySize);
  // The player this sensor rides on (its parent), or null.
  TMorlPlayer* owner() const;
};
