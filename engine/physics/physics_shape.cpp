/*
 * Keeps a circle or convex polygon in node units and mirrors it into a Chipmunk shape. The
 * factories only store geometry; the Chipmunk shape appears when a body binds the piece, so
 * binding has to come before any frame is applied. Each applied frame rewrites the Chipmunk
 * geometry from the stored points, so repeated scaling never compounds. Area and moment come from
 * the stored geometry, while the world queries read Chipmunk's copy.
 */
#include "engine/physics/physics_shape.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <cmath>
#include <numbers>

#include "engine/base/log.h"

namespace engine {
namespace {

cpVect toCp(Vec2 v) { return cpv(v.x, v.y); }
Vec2 fromCp(cpVect v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

// Needs at least one point, which createPolygon guarantees. The hull can't have more points than
// the input, so the buffer starts at that size and is cut to the count returned; points all on one
// line leave fewer than three.
std::vector<cpVect> convexHull(const std::vector<Vec2>& points) {
  std::vector<cpVect> in;
  in.reserve(points.size());
  for (Vec2 p : points) in.push_back(toCp(p));
  std::vector<cpVect> hull(in.size());
  int count = cpConvexHull(static_cast<int>(in.size()), in.data(), hull.data(), nullptr, 0);
  hull.resize(static_cast<std::size_t>(count));
  return hull;
}

std::uint64_t lastSerial = 0;

}  // namespace

PhysicsShape::PhysicsShape(Type type, const PhysicsMaterial& material)
    : type_(type), serial_(++lastSerial), material_(material) {}

// Unbinding only clears the owner; the Chipmunk shape lives until here, so the world can still
// take a retired shape out of its space.
PhysicsShape::~PhysicsShape() {
  if (shape_) cpShapeFree(shape_);
}

PhysicsShape* PhysicsShape::createCircle(float radius, const PhysicsMaterial& material,
                                         Vec2 offset) {
  auto* shape = new PhysicsShape(Type::Circle, material);
  shape->radius_ = radius;
  shape->offset_ = offset;
  return autoreleased(shape);
}

PhysicsShape* PhysicsShape::createBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
  float hw = size.width / 2, hh = size.height / 2;
  return createPolygon({{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}, material, offset);
}

PhysicsShape* PhysicsShape::createPolygon(const std::vector<Vec2>& points,
                                          const PhysicsMaterial& material, Vec2 offset) {
  auto* shape = new PhysicsShape(Type::Polygon, material);
  shape->offset_ = offset;
  shape->points_.reserve(points.size());
  // The offset is baked into the points, so code reading them must not add it again.
  for (Vec2 p : points) shape->points_.push_back(p + offset);
  if (shape->points_.empty()) shape->points_.push_back(offset);  // Chipmunk needs one vertex
  if (convexHull(shape->points_).size() < 3) {
    log("PhysicsShape: a polygon of %zu points has no area; it will touch nothing", points.size());
  }
  return autoreleased(shape);
}

float PhysicsShape::getArea() const {
  if (type_ == Type::Circle) return std::numbers::pi_v<float> * radius_ * radius_;
  std::vector<cpVect> hull = convexHull(points_);
  if (hull.size() < 3) return 0;
  // The sign of the polygon area depends on winding, hence the absolute value.
  return std::fabs(static_cast<float>(cpAreaForPoly(static_cast<int>(hull.size()), hull.data(), 0)));
}

// Taken about the anchor point, not the piece's own centre, so the offset counts: mass 2, radius
// 3, offset (4, 0) gives 2 x (9/2 + 16) = 41.
float PhysicsShape::momentFor(float mass) const {
  if (type_ == Type::Circle) return static_cast<float>(cpMomentForCircle(mass, 0, radius_, toCp(offset_)));
  std::vector<cpVect> hull = convexHull(points_);
  if (hull.size() < 3) return 0;
  return static_cast<float>(cpMomentForPoly(mass, static_cast<int>(hull.size()), hull.data(), cpvzero, 0));
}

void PhysicsShape::bindTo(PhysicsBody* owner, cpBody* body) {
  body_ = owner;
  // A piece bound again keeps its first Chipmunk shape, which stays tied to the cpBody it was made
  // on.
  if (shape_) return;
  if (type_ == Type::Circle) {
    shape_ = cpCircleShapeNew(body, radius_, toCp(offset_));
  } else {
    std::vector<cpVect> verts;
    for (Vec2 p : points_) verts.push_back(toCp(p));
    shape_ = cpPolyShapeNew(body, static_cast<int>(verts.size()), verts.data(),
                            cpTransformIdentity, 0);
  }
  cpShapeSetElasticity(shape_, material_.restitution);
  cpShapeSetFriction(shape_, material_.friction);
  cpShapeSetUserData(shape_, this);
}

void PhysicsShape::applyFrame(const float m[4], float radiusScale) {
  // The matrix is stored by columns and has no translation: {0, 2, -2, 0} takes (3, 1) to (-2, 6).
  auto map = [m](Vec2 p) { return cpv(m[0] * p.x + m[2] * p.y, m[1] * p.x + m[3] * p.y); };
  if (type_ == Type::Circle) {
    cpCircleShapeSetRadius(shape_, radius_ * radiusScale);
    cpCircleShapeSetOffset(shape_, map(offset_));
    return;
  }
  std::vector<cpVect> verts;
  verts.reserve(points_.size());
  for (Vec2 p : points_) verts.push_back(map(p));
  // The hull is taken again: a mirrored node reverses the winding.
  cpPolyShapeSetVerts(shape_, static_cast<int>(verts.size()), verts.data(), cpTransformIdentity);
}

Vec2 PhysicsShape::getWorldCenter() const {
  // A set owner implies a Chipmunk shape, since bindTo provides both.
  if (!body_) return {};
  cpBody* body = cpShapeGetBody(shape_);
  if (type_ == Type::Circle) return fromCp(cpBodyLocalToWorld(body, cpCircleShapeGetOffset(shape_)));
  int count = cpPolyShapeGetCount(shape_);
  std::vector<cpVect> verts;
  for (int i = 0; i < count; ++i) verts.push_back(cpPolyShapeGetVert(shape_, i));
  return fromCp(cpBodyLocalToWorld(body, cpCentroidForPoly(count, verts.data())));
}

float PhysicsShape::getWorldRadius() const {
  if (!body_ || type_ != Type::Circle) return 0;
  return static_cast<float>(cpCircleShapeGetRadius(shape_));
}

std::vector<Vec2> PhysicsShape::getWorldPoints() const {
  std::vector<Vec2> out;
  if (!body_ || type_ != Type::Polygon) return out;
  cpBody* body = cpShapeGetBody(shape_);
  int count = cpPolyShapeGetCount(shape_);
  for (int i = 0; i < count; ++i) out.push_back(fromCp(cpBodyLocalToWorld(body, cpPolyShapeGetVert(shape_, i))));
  return out;
}

// The box is recomputed from the body's current transform, then turned from edges into origin and
// size: left 10, right 30 gives x 10, width 20.
Rect PhysicsShape::getWorldBounds() const {
  if (!body_) return {};
  cpBB bb = cpShapeCacheBB(shape_);
  return {static_cast<float>(bb.l), static_cast<float>(bb.b), static_cast<float>(bb.r - bb.l),
          static_cast<float>(bb.t - bb.b)};
}

}  // namespace engine
