#pragma once
// A contact report: which two shapes touch, and at which moment of their touch the report comes.
//
// The contact lives on the stack for the length of one callback. It keeps both shapes alive, and
// the world keeps both nodes alive while the listeners run, so a handler may remove either node
// or body safely. What a handler needs is reached from the shapes: shape -> body -> node. A body
// detached from its node during an earlier handler of the same report answers a null node.
// Which of the two is A is Chipmunk's choice and may differ from one pair to the next.

#include "engine/base/ref.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_shape.h"

namespace engine {

class PhysicsContact {
public:
  enum class EventCode { Begin, PreSolve, PostSolve, Separate };

  PhysicsContact(EventCode code, PhysicsShape* a, PhysicsShape* b) : code_(code), a_(a), b_(b) {}

  EventCode getEventCode() const { return code_; }
  PhysicsShape* getShapeA() const { return a_.get(); }
  PhysicsShape* getShapeB() const { return b_.get(); }
  // The node of each side, or null when its body has left the node (or the shape its body).
  Node* getNodeA() const { return nodeOf(a_.get()); }
  Node* getNodeB() const { return nodeOf(b_.get()); }

private:
  static Node* nodeOf(PhysicsShape* shape) {
    PhysicsBody* body = shape ? shape->getBody() : nullptr;
    return body ? body->getNode() : nullptr;
  }

  EventCode code_;
  RefPtr<PhysicsShape> a_, b_;
};

}  // namespace engine
