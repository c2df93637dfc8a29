#include "engine/physics/physics_world.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/physics/chipmunk_space.h"
#include "engine/scene/scene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Scene* scene) : scene_(scene), space_(physics_detail::newQuietSpace()) {
  cpSpaceSetUserData(space_, this);
  installCollisionHandler();
}

PhysicsWorld::~PhysicsWorld() {
  // Never brings a director back to life; a director made after ours does not know our hook.
  Director* director = existingDirector();
  if (director && director == hookDirector_) director->removeFrameHook(frameHook_);
  // Nothing is reported while the world goes, and nothing re-enters it: what is released below
  // (bodies, listener nodes) may run destructors that call back in.
  silent_ = true;
  ++busy_;
  auto bodies = std::exchange(bodies_, {});
  auto pending = std::exchange(pending_, {});
  auto listeners = std::exchange(listeners_, {});
  for (auto& body : bodies) {
    for (auto* list : {&body->shapes_, &body->retired_}) {
      for (auto& shape : *list) {
        if (cpShapeGetSpace(shape->getChipmunkShape())) cpSpaceRemoveShape(space_, shape->getChipmunkShape());
      }
    }
    body->retired_.clear();
    cpSpaceRemoveBody(space_, body->body_);
    body->spaceWorld_ = nullptr;
  }
  for (auto* list : {&bodies, &pending}) {
    for (auto& body : *list) {
      if (body->world_ == this) {
        body->wanted_ = false;
        body->world_ = nullptr;
      }
    }
  }
  cpSpaceFree(space_);
}

PhysicsWorld* PhysicsWorld::createFor(Scene* scene) {
  auto* world = new PhysicsWorld(scene);
  scene->setPhysicsWorld(world);
  world->hookDirector_ = Director::getInstance();
  world->frameHook_ = world->hookDirector_->addFrameHook([world](float dt) {
    if (world->hookDirector_->getRunningScene() == world->scene_) world->update(dt);
  });
  if (scene->isRunning()) world->adopt(scene);
  return autoreleased(world);
}

void PhysicsWorld::adopt(Node* node) {
  if (auto* body = node->getPhysicsBody()) body->joinWorld(this);
  for (Node* child : node->getChildren()) adopt(child);
}

PhysicsWorld* PhysicsWorld::of(const Node* node) {
  Scene* scene = node ? node->getScene() : nullptr;
  return scene ? scene->getPhysicsWorld() : nullptr;
}

void PhysicsWorld::setGravity(Vec2 gravity) { cpSpaceSetGravity(space_, cpv(gravity.x, gravity.y)); }

Vec2 PhysicsWorld::getGravity() const {
  cpVect g = cpSpaceGetGravity(space_);
  return {static_cast<float>(g.x), static_cast<float>(g.y)};
}

// --- bodies --------------------------------------------------------------------------------------

void PhysicsWorld::schedule(PhysicsBody* body) {
  if (isBusy()) {
    pending_.emplace_back(body);
    return;
  }
  reconcile(body);
  drainPending();
}

void PhysicsWorld::drainPending() {
  // Each reconcile may report ends whose handlers ask for more changes; those queue up behind.
  while (!pending_.empty() && !isBusy()) {
    RefPtr<PhysicsBody> body = pending_.front();
    pending_.erase(pending_.begin());
    reconcile(body.get());
  }
}

void PhysicsWorld::reconcile(PhysicsBody* body) {
  RefPtr<PhysicsBody> keep(body);
  ++busy_;
  bool belongs = body->wanted_ && body->world_ == this;
  if (body->spaceWorld_ == this) {
    if (!belongs) {
      removeFromSpace(body);
    } else {
      // Shapes that left the body go; new ones come in (placed by the next frame's sync).
      auto retired = std::exchange(body->retired_, {});
      for (auto& shape : retired) {
        if (cpShapeGetSpace(shape->getChipmunkShape())) cpSpaceRemoveShape(space_, shape->getChipmunkShape());
      }
      auto shapes = body->shapes_;
      for (auto& shape : shapes) {
        if (!cpShapeGetSpace(shape->getChipmunkShape())) cpSpaceAddShape(space_, shape->getChipmunkShape());
      }
      body->applyBodyType();
    }
  } else if (belongs && !body->spaceWorld_) {
    addToSpace(body);
  }
  reportSeparations();  // the ends of the shapes that left
  --busy_;
  // A body that moved to another scene's world while we still held it goes there now.
  if (body->wanted_ && body->world_ && body->world_ != this && !body->spaceWorld_) {
    body->world_->schedule(body);
  }
}

void PhysicsWorld::addToSpace(PhysicsBody* body) {
  body->applyBodyType();
  cpSpaceAddBody(space_, body->body_);
  body->spaceWorld_ = this;
  body->filterSettled_ = false;
  body->refreshFilter();  // what the masks say now, the wider filter of an earlier stay forgotten
  body->syncFromNode();  // placed before its shapes meet anything
  for (auto& shape : body->shapes_) cpSpaceAddShape(space_, shape->getChipmunkShape());
  bodies_.emplace_back(body);
}

void PhysicsWorld::removeFromSpace(PhysicsBody* body) {
  // Removing a shape reports the end of its contacts, and those handlers may change the body.
  std::vector<RefPtr<PhysicsShape>> shapes = body->shapes_;
  shapes.insert(shapes.end(), body->retired_.begin(), body->retired_.end());
  for (auto& shape : shapes) {
    if (cpShapeGetSpace(shape->getChipmunkShape())) cpSpaceRemoveShape(space_, shape->getChipmunkShape());
  }
  body->retired_.clear();
  cpSpaceRemoveBody(space_, body->body_);
  body->spaceWorld_ = nullptr;
  auto it = std::find(bodies_.begin(), bodies_.end(), body);
  if (it != bodies_.end()) bodies_.erase(it);
}

void PhysicsWorld::removeAllBodies() {
  for (PhysicsBody* body : getAllBodies()) {
    RefPtr<PhysicsBody> keep(body);
    body->leaveWorld();
  }
}

std::vector<PhysicsBody*> PhysicsWorld::getAllBodies() const {
  std::vector<PhysicsBody*> out;
  auto consider = [&](PhysicsBody* body) {
    if (body->wanted_ && body->world_ == this && std::find(out.begin(), out.end(), body) == out.end()) {
      out.push_back(body);
    }
  };
  for (const auto& body : bodies_) consider(body.get());
  for (const auto& body : pending_) consider(body.get());
  return out;
}

// --- listeners -----------------------------------------------------------------------------------

void PhysicsWorld::addContactListener(EventListenerPhysicsContact* listener, Node* node) {
  if (!listener || !node) return;
  for (const auto& entry : listeners_) {
    if (entry.listener.get() == listener) return;
  }
  listeners_.push_back({listener, node});
}

void PhysicsWorld::removeContactListener(EventListenerPhysicsContact* listener) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [listener](const ListenerEntry& e) { return e.listener.get() == listener; });
  if (it == listeners_.end()) return;
  if (dispatching_ > 0) {
    it->listener.reset();  // the running report skips it; the entry goes at the next frame
    return;
  }
  ListenerEntry gone = std::move(*it);  // released after the list is consistent again
  listeners_.erase(it);
}

void PhysicsWorld::pruneListeners() {
  std::vector<ListenerEntry> gone;
  for (auto it = listeners_.begin(); it != listeners_.end();) {
    // A node only we keep would have been destroyed: its listener goes with it.
    if (!it->listener || it->node->getReferenceCount() == 1) {
      gone.push_back(std::move(*it));
      it = listeners_.erase(it);
    } else {
      ++it;
    }
  }
}

// --- the frame -----------------------------------------------------------------------------------

void PhysicsWorld::update(float dt) {
  pruneListeners();
  float step = dt * speed_;
  if (!(step > 0)) return;

  // Siblings share their parent's transform: it is worked out once per run of them.
  const Node* parent = nullptr;
  bool known = false;
  AffineTransform transform;
  auto parentToWorld = [&](const Node* p) {
    if (!known || p != parent) {
      parent = p;
      known = true;
      transform = p ? p->getNodeToWorldTransform() : AffineTransform::identity();
    }
    return transform;
  };
  for (auto& body : bodies_) {
    if (body->node_) body->syncFromNode(parentToWorld(body->node_->getParent()));
    body->filterSettled_ = true;  // this step may meet pairs: from here the filter only widens
  }

  ++busy_;
  cpSpaceStep(space_, step);
  reportSeparations();  // a step without post-solves still owes its ends
  --busy_;
  drainPending();

  // Written back through the inverse of the same shared transforms.
  known = false;
  AffineTransform toParent;
  bool usable = false;
  for (auto& body : bodies_) {
    Node* node = body->node_;
    if (!node) continue;
    if (!known || node->getParent() != parent) {
      AffineTransform toWorld = parentToWorld(node->getParent());
      usable = std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) >= 1e-12f;
      toParent = toWorld.inverse();
    }
    if (!usable) continue;
    // Moving a node that has children moves other bodies' parents: look again.
    if (body->syncToNode(toParent) && node->getChildrenCount() > 0) known = false;
  }
}

}  // namespace engine
