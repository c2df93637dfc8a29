#include "engine/physics/physics_body.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Node and body closer than this (points) are taken to be in the same place: it is far below a
// pixel and above the rounding of a position handed to the node and back.
constexpr double kSamePlace = 1e-3;

}  // namespace

PhysicsBody::PhysicsBody() : body_(cpBodyNew(1, INFINITY)) { cpBodySetUserData(body_, this); }

PhysicsBody::~PhysicsBody() {
  // The world keeps every body its space holds, so Chipmunk is done with us here.
  for (auto& shape : shapes_) shape->unbind();
  for (auto& shape : retired_) shape->unbind();
  shapes_.clear();
  retired_.clear();
  cpBodyFree(body_);
}

PhysicsBody* PhysicsBody::create() {
  return autoreleased(new PhysicsBody());
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, Vec2 offset) {
  PhysicsBody* body = create();
  body->addShape(PhysicsShape::createCircle(radius, material, offset));
  return body;
}

PhysicsBody* PhysicsBody::createBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
  PhysicsBody* body = create();
  body->addShape(PhysicsShape::createBox(size, material, offset));
  return body;
}

PhysicsBody* PhysicsBody::createPolygon(const std::vector<Vec2>& points,
                                        const PhysicsMaterial& material, Vec2 offset) {
  PhysicsBody* body = create();
  body->addShape(PhysicsShape::createPolygon(points, material, offset));
  return body;
}

// --- shapes --------------------------------------------------------------------------------------

PhysicsShape* PhysicsBody::addShape(PhysicsShape* shape) {
  if (!shape) return nullptr;
  if (shape->getChipmunkShape()) {
    log("PhysicsBody: a shape can belong to one body only; this one is refused");
    return nullptr;
  }
  shapes_.emplace_back(shape);
  shape->bindTo(this, body_);
  cpShapeSetFilter(shape->getChipmunkShape(), cpShapeFilterNew(CP_NO_GROUP, filterCategories_, filterMask_));
  frameValid_ = false;  // the new piece still has to be placed
  if (!massExplicit_) recomputeDefaultMass();
  motionChanged();
  if (spaceWorld_) spaceWorld_->schedule(this);
  return shape;
}

void PhysicsBody::removeShape(PhysicsShape* shape) {
  auto it = std::find(shapes_.begin(), shapes_.end(), shape);
  if (it == shapes_.end()) return;
  RefPtr<PhysicsShape> keep = *it;
  shapes_.erase(it);
  shape->unbind();
  if (cpShapeGetSpace(shape->getChipmunkShape())) retired_.push_back(keep);
  if (!massExplicit_) recomputeDefaultMass();
  motionChanged();
  if (spaceWorld_) spaceWorld_->schedule(this);
}

void PhysicsBody::removeAllShapes() {
  while (!shapes_.empty()) removeShape(shapes_.back().get());
}

std::vector<PhysicsShape*> PhysicsBody::getShapes() const {
  std::vector<PhysicsShape*> out;
  out.reserve(shapes_.size());
  for (const auto& shape : shapes_) out.push_back(shape.get());
  return out;
}

// --- motion --------------------------------------------------------------------------------------

void PhysicsBody::recomputeDefaultMass() {
  float total = 0;
  for (const auto& shape : shapes_) {
    if (shape->getMaterial().density > 0) total += shape->getMaterial().density * shape->getArea();
  }
  mass_ = total > 0 ? total : 1.0f;
}

float PhysicsBody::momentOfInertia() const {
  if (!rotationEnabled_ || isKinematic() || shapes_.empty()) return INFINITY;
  float area = 0;
  for (const auto& shape : shapes_) area += shape->getArea();
  float moment = 0;
  for (const auto& shape : shapes_) {
    float share = area > 0 ? shape->getArea() / area : 1.0f / static_cast<float>(shapes_.size());
    moment += shape->momentFor(mass_ * share);
  }
  return moment > 0 ? moment : INFINITY;
}

void PhysicsBody::applyBodyType() {
  cpBodyType want = isKinematic() ? CP_BODY_TYPE_KINEMATIC : CP_BODY_TYPE_DYNAMIC;
  if (cpBodyGetType(body_) != want) {
    cpBodySetType(body_, want);
    // Chipmunk stops a body it makes kinematic but keeps the overlap correction it was given in
    // its last dynamic step, which would still carry it (and shove its partners) one step on.
    body_->v_bias = cpvzero;
    body_->w_bias = 0;
  }
  if (want == CP_BODY_TYPE_DYNAMIC) {
    cpBodySetMass(body_, mass_);
    cpBodySetMoment(body_, momentOfInertia());
  }
}

void PhysicsBody::motionChanged() {
  cpBodyType want = isKinematic() ? CP_BODY_TYPE_KINEMATIC : CP_BODY_TYPE_DYNAMIC;
  // Chipmunk changes a body's type only outside a step; mass and moment it takes at any time.
  if (spaceWorld_ && spaceWorld_->isBusy() && cpBodyGetType(body_) != want) {
    spaceWorld_->schedule(this);
    return;
  }
  applyBodyType();
}

void PhysicsBody::setMass(float mass) {
  if (!(mass > 0)) {
    log("PhysicsBody: mass %g ignored (it must be above 0)", static_cast<double>(mass));
    return;
  }
  mass_ = mass;
  massExplicit_ = true;
  motionChanged();
}

void PhysicsBody::setDynamic(bool dynamic) {
  dynamic_ = dynamic;
  motionChanged();
}

void PhysicsBody::setRotationEnable(bool enable) {
  rotationEnabled_ = enable;
  if (!enable) cpBodySetAngularVelocity(body_, 0);
  motionChanged();
}

void PhysicsBody::setVelocity(Vec2 velocity) { cpBodySetVelocity(body_, cpv(velocity.x, velocity.y)); }

Vec2 PhysicsBody::getVelocity() const {
  cpVect v = cpBodyGetVelocity(body_);
  return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

Vec2 PhysicsBody::getPosition() const {
  cpVect p = cpBodyGetPosition(body_);
  return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

void PhysicsBody::setCategoryBitmask(std::uint32_t mask) {
  category_ = mask;
  refreshFilter();
}

void PhysicsBody::setContactTestBitmask(std::uint32_t mask) {
  contactTest_ = mask;
  refreshFilter();
}

void PhysicsBody::setCollisionBitmask(std::uint32_t mask) {
  collision_ = mask;
  refreshFilter();
}

void PhysicsBody::setBitmasks(std::uint32_t category, std::uint32_t contactTest,
                              std::uint32_t collision) {
  category_ = category;
  contactTest_ = contactTest;
  collision_ = collision;
  refreshFilter();
}

void PhysicsBody::refreshFilter() {
  std::uint32_t categories = category_;
  std::uint32_t mask = contactTest_ | collision_;
  // Once Chipmunk may have met a pair, narrowing would make it forget the pair: a touch the
  // listeners still follow would end early, one they declined would start again.
  if (spaceWorld_ && filterSettled_) {
    categories |= filterCategories_;
    mask |= filterMask_;
  }
  if (categories == filterCategories_ && mask == filterMask_) return;
  filterCategories_ = categories;
  filterMask_ = mask;
  const cpShapeFilter filter = cpShapeFilterNew(CP_NO_GROUP, categories, mask);
  for (auto& shape : shapes_) cpShapeSetFilter(shape->getChipmunkShape(), filter);
}

// --- links ---------------------------------------------------------------------------------------

void PhysicsBody::attachedTo(Node* node) {
  node_ = node;
  userData_ = nullptr;
  if (node->isRunning()) joinWorld(PhysicsWorld::of(node));
}

void PhysicsBody::detachedFrom(Node* node) {
  if (node_ != node) return;
  // Both links go first, so whatever the leaving reports find, it is not this node.
  node_ = nullptr;
  userData_ = nullptr;
  leaveWorld();
}

void PhysicsBody::nodeEntered(Node* node) { joinWorld(PhysicsWorld::of(node)); }

void PhysicsBody::nodeExited(Node*) { leaveWorld(); }

void PhysicsBody::joinWorld(PhysicsWorld* world) {
  if (!world || (wanted_ && world_ == world)) return;
  RefPtr<PhysicsBody> keep(this);
  leaveWorld();
  world_ = world;
  wanted_ = true;
  // Still held by another world's space: that world hands us over once it has let go.
  if (spaceWorld_ && spaceWorld_ != world) return;
  world->schedule(this);
}

void PhysicsBody::leaveWorld() {
  if (!wanted_) return;
  RefPtr<PhysicsBody> keep(this);
  wanted_ = false;
  world_ = nullptr;
  if (spaceWorld_) spaceWorld_->schedule(this);
}

// --- sync ----------------------------------------------------------------------------------------

void PhysicsBody::syncFromNode() {
  if (!node_) return;
  Node* parent = node_->getParent();
  syncFromNode(parent ? parent->getNodeToWorldTransform() : AffineTransform::identity());
}

void PhysicsBody::syncFromNode(const AffineTransform& parentToWorld) {
  if (!node_) return;
  AffineTransform w = parentToWorld * node_->getNodeToParentTransform();
  Vec2 p = w.apply(node_->getAnchorPointInPoints());
  // A body the node did not move (it only took back the body's own position) stays where it is:
  // that keeps its exact position and spares Chipmunk a transform.
  cpVect at = cpBodyGetPosition(body_);
  if (std::fabs(p.x - at.x) > kSamePlace || std::fabs(p.y - at.y) > kSamePlace) {
    cpBodySetPosition(body_, cpv(p.x, p.y));
    at = cpBodyGetPosition(body_);
  }
  syncedX_ = at.x;
  syncedY_ = at.y;

  float linear[4] = {w.a, w.b, w.c, w.d};
  // A node scaled to nothing keeps the last usable geometry.
  bool changed = !(frameValid_ && std::equal(linear, linear + 4, linear_)) &&
                 std::fabs(w.a * w.d - w.b * w.c) >= 1e-12f;
  if (changed) {
    std::copy(linear, linear + 4, linear_);
    frameValid_ = true;
    angle_ = std::atan2(w.b, w.a);  // counter-clockwise, of the node's x axis
    // Node units -> body units: the world's linear part with the body's rotation taken out.
    float c = std::cos(angle_), s = std::sin(angle_);
    float m[4] = {c * w.a + s * w.b, -s * w.a + c * w.b, c * w.c + s * w.d, -s * w.c + c * w.d};
    float radiusScale = (std::hypot(w.a, w.b) + std::hypot(w.c, w.d)) / 2;
    for (auto& shape : shapes_) shape->applyFrame(m, radiusScale);
  }
  // Also undoes any turn the solver gave a body with rotation enabled.
  if (cpBodyGetAngle(body_) != angle_) cpBodySetAngle(body_, angle_);
}

bool PhysicsBody::syncToNode(const AffineTransform& worldToParent) {
  if (!node_) return false;
  cpVect now = cpBodyGetPosition(body_);
  if (now.x == syncedX_ && now.y == syncedY_) return false;
  Vec2 target = worldToParent.apply({static_cast<float>(now.x), static_cast<float>(now.y)});
  // Where the anchor point sits in the parent now; move the node by what is missing.
  Vec2 anchorInParent = node_->getNodeToParentTransform().apply(node_->getAnchorPointInPoints());
  node_->setPosition(node_->getPosition() + (target - anchorInParent));
  return true;
}

}  // namespace engine
