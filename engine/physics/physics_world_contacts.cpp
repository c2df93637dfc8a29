// Contact routing: one Chipmunk default handler for every pair that Chipmunk's filter lets through,
// filtered with the bodies' current masks and handed to the contact listeners.
//
// Per pair, Chipmunk's arbiter carries one flag of ours: whether its begin was reported. Only those
// pairs get pre-solve, post-solve and end reports. Chipmunk reuses an arbiter when two shapes touch
// again soon after parting, so begin always sets the flag afresh.

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr std::uintptr_t kReported = 1;

PhysicsShape* shapeOf(cpShape* shape) { return static_cast<PhysicsShape*>(cpShapeGetUserData(shape)); }
PhysicsWorld* worldOf(void* data) { return static_cast<PhysicsWorld*>(data); }

bool isReported(cpArbiter* arbiter) {
  return (reinterpret_cast<std::uintptr_t>(cpArbiterGetUserData(arbiter)) & kReported) != 0;
}
void setReported(cpArbiter* arbiter, bool reported) {
  cpArbiterSetUserData(arbiter, reinterpret_cast<cpDataPointer>(reported ? kReported : 0));
}

bool contactTest(const PhysicsBody& a, const PhysicsBody& b) {
  return (a.getCategoryBitmask() & b.getContactTestBitmask()) != 0 &&
         (b.getCategoryBitmask() & a.getContactTestBitmask()) != 0;
}
bool collides(const PhysicsBody& a, const PhysicsBody& b) {
  return (a.getCategoryBitmask() & b.getCollisionBitmask()) != 0 &&
         (b.getCategoryBitmask() & a.getCollisionBitmask()) != 0;
}

}  // namespace

bool PhysicsWorld::reportable(const PhysicsShape* shape) const {
  const PhysicsBody* body = shape->getBody();
  return !silent_ && body && body->wanted_ && body->world_ == this && body->node_;
}

bool PhysicsWorld::handleBegin(cpArbiter* arbiter) {
  setReported(arbiter, false);
  CP_ARBITER_GET_SHAPES(arbiter, first, second);
  PhysicsShape* a = shapeOf(first);
  PhysicsShape* b = shapeOf(second);
  if (!reportable(a) || !reportable(b)) return false;
  if (!contactTest(*a->getBody(), *b->getBody())) return collides(*a->getBody(), *b->getBody());
  setReported(arbiter, true);
  // Declined: Chipmunk ignores the pair until it separates; the end still comes.
  return dispatch(PhysicsContact::EventCode::Begin, a, b);
}

bool PhysicsWorld::handlePreSolve(cpArbiter* arbiter) {
  CP_ARBITER_GET_SHAPES(arbiter, first, second);
  PhysicsShape* a = shapeOf(first);
  PhysicsShape* b = shapeOf(second);
  if (!reportable(a) || !reportable(b)) return false;
  if (isReported(arbiter) && contactTest(*a->getBody(), *b->getBody()) &&
      !dispatch(PhysicsContact::EventCode::PreSolve, a, b)) {
    return false;
  }
  // The listeners may have changed masks or links: decide the push with what holds now.
  return reportable(a) && reportable(b) && collides(*a->getBody(), *b->getBody());
}

void PhysicsWorld::handlePostSolve(cpArbiter* arbiter) {
  // Chipmunk has found this step's ends by now: they come before any post-solve.
  reportSeparations();
  if (!isReported(arbiter)) return;
  CP_ARBITER_GET_SHAPES(arbiter, first, second);
  PhysicsShape* a = shapeOf(first);
  PhysicsShape* b = shapeOf(second);
  if (!reportable(a) || !reportable(b) || !contactTest(*a->getBody(), *b->getBody())) return;
  dispatch(PhysicsContact::EventCode::PostSolve, a, b);
}

void PhysicsWorld::handleSeparate(cpArbiter* arbiter) {
  if (!isReported(arbiter)) return;
  setReported(arbiter, false);
  if (silent_) return;
  CP_ARBITER_GET_SHAPES(arbiter, first, second);
  separations_.push_back({shapeOf(first), shapeOf(second)});
}

void PhysicsWorld::reportSeparations() {
  if (separations_.empty()) return;
  auto separations = std::exchange(separations_, {});
  auto key = [](const Separation& s) {
    const std::uint64_t a = s.a->getSerial(), b = s.b->getSerial();
    return std::pair(std::min(a, b), std::max(a, b));
  };
  // One Chipmunk arbiter per pair of shapes, so no two ends share a key.
  std::sort(separations.begin(), separations.end(),
            [&](const Separation& x, const Separation& y) { return key(x) < key(y); });
  for (const Separation& s : separations) {
    PhysicsShape* a = s.a.get();
    PhysicsShape* b = s.b.get();
    // Owed to every reported pair, also when a body is leaving the world, as long as both nodes
    // still carry their bodies (an earlier end of the same batch may have taken one away).
    if (silent_ || !a->getBody() || !a->getBody()->node_ || !b->getBody() || !b->getBody()->node_) continue;
    dispatch(PhysicsContact::EventCode::Separate, a, b);
  }
}

bool PhysicsWorld::dispatch(PhysicsContact::EventCode code, PhysicsShape* a, PhysicsShape* b) {
  PhysicsContact contact(code, a, b);
  // Both nodes live through the whole report, whatever the handlers remove.
  RefPtr<Node> keepA(contact.getNodeA()), keepB(contact.getNodeB());
  bool accepted = true;
  ++dispatching_;
  // Listeners added during the report wait for the next one.
  for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
    RefPtr<EventListenerPhysicsContact> listener = listeners_[i].listener;
    Node* owner = listeners_[i].node.get();
    if (!listener || !owner->isRunning() || owner->isPaused()) continue;
    switch (code) {
      case PhysicsContact::EventCode::Begin:
        if (listener->onContactBegin && !listener->onContactBegin(contact)) accepted = false;
        break;
      case PhysicsContact::EventCode::PreSolve:
        if (listener->onContactPreSolve && !listener->onContactPreSolve(contact)) accepted = false;
        break;
      case PhysicsContact::EventCode::PostSolve:
        if (listener->onContactPostSolve) listener->onContactPostSolve(contact);
        break;
      case PhysicsContact::EventCode::Separate:
        if (listener->onContactSeparate) listener->onContactSeparate(contact);
        break;
    }
  }
  --dispatching_;
  return accepted;
}

void PhysicsWorld::installCollisionHandler() {
  cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space_);
  handler->userData = this;
  handler->beginFunc = [](cpArbiter* arbiter, cpSpace*, cpDataPointer data) -> cpBool {
    return worldOf(data)->handleBegin(arbiter);
  };
  handler->preSolveFunc = [](cpArbiter* arbiter, cpSpace*, cpDataPointer data) -> cpBool {
    return worldOf(data)->handlePreSolve(arbiter);
  };
  handler->postSolveFunc = [](cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
    worldOf(data)->handlePostSolve(arbiter);
  };
  handler->separateFunc = [](cpArbiter* arbiter, cpSpace*, cpDataPointer data) {
    worldOf(data)->handleSeparate(arbiter);
  };
}

}  // namespace engine
