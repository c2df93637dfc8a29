#pragma once
// What a game object with a physics body says about its contacts.
//
// Every node of the play field that carries a physics body (the player, the barrel, bullets,
// beer energy, zombies, the pit zombie's tomb, zombie projectiles and the two aiming indicators)
// derives from its engine node class first and from `TMorlCollisionDelegate` second. The
// collision manager (tmorl_collision_manager.h) finds the delegate of each node in a contact
// with `TMorlCollisionDelegate::of(node)` (a dynamic_cast across the two bases the first time a
// body is asked about, so no node needs to know its own delegate; the answer is left on the body
// for every later contact) and asks both sides:
//
//   contactBegin(other) -> bool      the two start touching; false ignores the pair until it
//                                    separates (no pre-solve, post-solve or push). Default true.
//   contactEnd(other)                they stopped touching, or one left the world. Default nothing.
//   contactPreSolve(other, data)     every physics step while they touch; false: no push this
//     -> bool                        step. Default true.
//   contactPostSolve(other, data)    after each step's push. Default nothing.
//
// The engine hands its pre- and post-solve steps the contact alone, so `data` is that contact.
// Begin and pre-solve ask the second side only when the first accepts: a handler that must run
// whatever its partner says is written so that its partner accepts in that pairing, does its
// work, and answers false. Handlers never change the scene graph inside the callback: they queue
// a call action on their object and react at the next action step.

namespace engine {
class Node;
class PhysicsContact;
}  // namespace engine

class TMorlAimTarget;

class TMorlCollisionDelegate {
public:
  virtual ~TMorlCollisionDelegate() = default;

  virtual bool contactBegin(engine::Node* other);
  virtual void contactEnd(engine::Node* other);
  virtual bool contactPreSolve(engine::Node* other, const engine::PhysicsContact& data);
  virtual void contactPostSolve(engine::Node* other, const engine::PhysicsContact& data);

  // The zombie this object is to the old man's aim (tmorl_aim_target.h), or null (the default).
  // The aiming sensors ask it in their pre-solve, every step, of each object they cover.
  virtual TMorlAimTarget* aimTarget() { return nullptr; }

  // The delegate side of `node`. A body node that is not a delegate breaks the play field's rule;
  // it is logged once and answered by a delegate with the defaults, so the contact goes on as if
  // the object had no opinion. Null for a null node.
  static TMorlCollisionDelegate* of(engine::Node* node);

protected:
  TMorlCollisionDelegate() = default;
  TMorlCollisionDelegate(const TMorlCollisionDelegate&) = default;
  TMorlCollisionDelegate& operator=(const TMorlCollisionDelegate&) = default;
};
