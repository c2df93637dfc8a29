#pragma once
// A physics-contact listener: four callbacks the world calls for every reported contact.
//
//  - onContactBegin, once when two shapes start touching. Answering false ignores the pair until
//    it separates: no pre-solve and no post-solve for it, no push. Its separation still comes.
//  - onContactPreSolve, every step while they touch (after an accepted begin, starting in the same
//    step). False: no push for this step only.
//  - onContactPostSolve, every step after the push was worked out.
//  - onContactSeparate, once when they stop touching, or when either body leaves the world while
//    they touch (as long as both nodes still carry their bodies).
// Missing callbacks accept. With several listeners all are called, in the order they were added,
// and a pair goes ahead only when all accept.
//
// A listener is bound to a node when it is added to the world (PhysicsWorld::addContactListener):
// it is called only while that node is in the running scene and not paused. The world keeps the
// node alive while the listener is there; when nothing else keeps the node any more the world
// drops the listener and lets the node go (at the start of its next frame).

#include <functional>

#include "engine/base/ref.h"
#include "engine/physics/physics_contact.h"

namespace engine {

class EventListenerPhysicsContact : public Ref {
public:
  static EventListenerPhysicsContact* create();  // autoreleased, no callbacks set

  std::function<bool(const PhysicsContact& contact)> onContactBegin;
  std::function<bool(const PhysicsContact& contact)> onContactPreSolve;
  std::function<void(const PhysicsContact& contact)> onContactPostSolve;
  std::function<void(const PhysicsContact& contact)> onContactSeparate;

private:
  EventListenerPhysicsContact() = default;
};

}  // namespace engine
