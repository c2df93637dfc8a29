#include "game/play/tmorl_collision_manager.h"

#include "engine/physics/physics_contact.h"
#include "engine/physics/physics_contact_listener.h"
#include "engine/physics/physics_world.h"
#include "game/play/tmorl_collision_delegate.h"

namespace {

// The two sides of a report, or nothing when the report is to be ignored.
struct Sides {
  engine::Node* nodeA = nullptr;
  engine::Node* nodeB = nullptr;
  TMorlCollisionDelegate* a = nullptr;
  TMorlCollisionDelegate* b = nullptr;
};

// A node still carrying the body of `shape`, or null.
engine::Node* bodyNode(engine::PhysicsShape* shape) {
  engine::PhysicsBody* body = shape ? shape->getBody() : nullptr;
  engine::Node* node = body ? body->getNode() : nullptr;
  return node && node->getPhysicsBody() == body ? node : nullptr;
}

bool resolve(const engine::PhysicsContact& contact, Sides& sides) {
  sides.nodeA = bodyNode(contact.getShapeA());
  sides.nodeB = bodyNode(contact.getShapeB());
  if (!sides.nodeA || !sides.nodeB) return false;
  sides.a = TMorlCollisionDelegate::of(sides.nodeA);
  sides.b = TMorlCollisionDelegate::of(sides.nodeB);
  return true;
}

}  // namespace

TMorlCollisionManager* TMorlCollisionManager::getInstance() {
  auto* manager = new TMorlCollisionManager();
  manager->autorelease();
  return manager;
}

TMorlCollisionManager::TMorlCollisionManager() : listener_(engine::EventListenerPhysicsContact::create()) {
  // The listener lives no longer than this manager (onExit takes it out of the world first), so
  // it may call back into it.
  listener_->onContactBegin = [this](const engine::PhysicsContact& c) { return onContactBegin(c); };
  listener_->onContactPreSolve = [this](const engine::PhysicsContact& c) { return onContactPreSolve(c); };
  listener_->onContactPostSolve = [this](const engine::PhysicsContact& c) { onContactPostSolve(c); };
  listener_->onContactSeparate = [this](const engine::PhysicsContact& c) { onContactEnd(c); };
}

// While the listener is in a world the world keeps this manager, so by now it is out of any.
TMorlCollisionManager::~TMorlCollisionManager() = default;

void TMorlCollisionManager::onEnter() {
  engine::Layer::onEnter();
  engine::PhysicsWorld* world = engine::PhysicsWorld::of(this);
  if (world == world_.get()) return;
  if (world_) world_->removeContactListener(listener_.get());
  world_ = world;
  if (world_) world_->addContactListener(listener_.get(), this);
}

void TMorlCollisionManager::onExit() {
  if (world_) world_->removeContactListener(listener_.get());
  world_ = nullptr;
  engine::Layer::onExit();
}

bool TMorlCollisionManager::onContactBegin(const engine::PhysicsContact& contact) {
  Sides sides;
  if (!resolve(contact, sides)) return false;
  if (!sides.a->contactBegin(sides.nodeB)) return false;
  return sides.b->contactBegin(sides.nodeA);
}

bool TMorlCollisionManager::onContactPreSolve(const engine::PhysicsContact& contact) {
  Sides sides;
  if (!resolve(contact, sides)) return false;
  if (!sides.a->contactPreSolve(sides.nodeB, contact)) return false;
  return sides.b->contactPreSolve(sides.nodeA, contact);
}

void TMorlCollisionManager::onContactPostSolve(const engine::PhysicsContact& contact) {
  Sides sides;
  if (!resolve(contact, sides)) return;
  sides.a->contactPostSolve(sides.nodeB, contact);
  sides.b->contactPostSolve(sides.nodeA, contact);
}

void TMorlCollisionManager::onContactEnd(const engine::PhysicsContact& contact) {
  Sides sides;
  if (!resolve(contact, sides)) return;
  sides.a->contactEnd(sides.nodeB);
  sides.b->contactEnd(sides.nodeA);
}
