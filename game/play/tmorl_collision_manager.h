#pragma once
// Routes the physics world's contact reports to the two game objects involved, so that each
// object decides for itself what a touch means.
//
// `TMorlCollisionManager` is a layer with no visible content that owns one physics-contact
// listener. The play field makes one with `getInstance()` (a factory: a new manager each call)
// and adds it as a child; the listener is in the world of the manager's scene exactly while the
// manager is in that scene, and goes with the manager.
//
// For every report the manager takes the nodes of shape A's and shape B's bodies. When either is
// missing, or no longer carries the body of its shape (it has left the world), the report is
// ignored: begin and pre-solve answer false. Otherwise, through each node's
// TMorlCollisionDelegate (tmorl_collision_delegate.h):
//   begin      A.contactBegin(B); only if true, B.contactBegin(A), whose answer is the answer
//   pre-solve  the same short-circuit with contactPreSolve
//   post-solve A.contactPostSolve(B), then B.contactPostSolve(A): both are always told
//   end        A.contactEnd(B), then B.contactEnd(A)
// Which body is A is the engine's choice; handlers rely on nothing but the rule above.
//
// Objects leaving the world (a killed zombie, a spent bullet, collected energy) take their bodies
// off first, which is what makes late reports harmless. Main thread only, inside the physics step.

#include "engine/base/ref.h"
#include "engine/scene/layer.h"

namespace engine {
class EventListenerPhysicsContact;
class PhysicsContact;
class PhysicsWorld;
}  // namespace engine

class TMorlCollisionManager : public engine::Layer {
public:
  // A new, autoreleased manager.
  static TMorlCollisionManager* getInstance();

  bool onContactBegin(const engine::PhysicsContact& contact);
  bool onContactPreSolve(const engine::PhysicsContact& contact);
  void onContactPostSolve(const engine::PhysicsContact& contact);
  void onContactEnd(const engine::PhysicsContact& contact);

  // Joining a scene puts the listener into its physics world; leaving takes it out.
  void onEnter() override;
  void onExit() override;

protected:
  TMorlCollisionManager();
  ~TMorlCollisionManager() override;

private:
  engine::RefPtr<engine::EventListenerPhysicsContact> listener_;
  engine::RefPtr<engine::PhysicsWorld> world_;  // the world the listener is in, while it is
};
