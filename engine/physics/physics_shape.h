#pragma once
// A physics shape: one convex piece of a body's outline, a circle or a convex polygon.
//
// Geometry is given in the node's own units (before any scale), measured from the node's anchor
// point, exactly as the art is laid out. Before every step the body maps it into the world with
// the node's world transform: polygon points and circle centres go through the full transform
// (rotation, scales, skews), so a hit area always lies on top of its art. A circle stays a circle,
// so its radius uses one factor: the mean of the world lengths of the node's two unit axes
// (exact under uniform scale; under (0.3, 0.5) a radius of 10 becomes 4).
//
// A polygon's points may come in either winding; the convex hull of them is used. Each shape has
// its own material (the body's default mass adds up density x area over its shapes).
//
// A shape belongs to at most one body, for life: adding it to a second body is refused.
//
// Every shape has a serial number, counted up as shapes are made. Where the world has to put
// several reports in an order of its own, it goes by these numbers, so that order is the same in
// every run of the same game (never by where the shapes happen to lie in memory).

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/physics/physics_material.h"

struct cpShape;
struct cpBody;

namespace engine {

class PhysicsBody;

class PhysicsShape : public Ref {
public:
  enum class Type { Circle, Polygon };

  // All autoreleased. `offset` moves the piece away from the anchor point (node units).
  static PhysicsShape* createCircle(float radius, const PhysicsMaterial& material = {},
                                    Vec2 offset = {});
  static PhysicsShape* createBox(Size size, const PhysicsMaterial& material = {}, Vec2 offset = {});
  // At least three points that are not all on one line.
  static PhysicsShape* createPolygon(const std::vector<Vec2>& points,
                                     const PhysicsMaterial& material = {}, Vec2 offset = {});

  Type getType() const { return type_; }
  std::uint64_t getSerial() const { return serial_; }  // counts up from 1 as shapes are made
  const PhysicsMaterial& getMaterial() const { return material_; }
  PhysicsBody* getBody() const { return body_; }  // null until added, and after removal
  // In node units, as created.
  float getArea() const;
  float getRadius() const { return radius_; }    // circles
  Vec2 getOffset() const { return offset_; }     // circles: the centre; polygons: the shift applied
  const std::vector<Vec2>& getPoints() const { return points_; }  // polygons, offset included

  // Where the piece lies in the world as of the last node->body sync (or the last step for a body
  // that moved). Off a body everything is zero.
  Vec2 getWorldCenter() const;           // circle centre, polygon centroid
  float getWorldRadius() const;          // circles; 0 for polygons
  std::vector<Vec2> getWorldPoints() const;  // polygons, convex hull order; empty for circles
  Rect getWorldBounds() const;

  cpShape* getChipmunkShape() const { return shape_; }

private:
  friend class PhysicsBody;

  PhysicsShape(Type type, const PhysicsMaterial& material);
  ~PhysicsShape() override;

  // Called by the body: makes the Chipmunk shape on `body` (once).
  void bindTo(PhysicsBody* owner, cpBody* body);
  void unbind() { body_ = nullptr; }
  // Moment of inertia of this piece about the anchor point for `mass`, in node units.
  float momentFor(float mass) const;
  // Places the geometry in the body's frame: `m` = {a, b, c, d} maps node units to body units,
  // `radiusScale` scales circle radii.
  void applyFrame(const float m[4], float radiusScale);

  Type type_;
  std::uint64_t serial_;
  PhysicsMaterial material_;
  float radius_ = 0;
  Vec2 offset_;
  std::vector<Vec2> points_;
  PhysicsBody* body_ = nullptr;
  cpShape* shape_ = nullptr;
};

}  // namespace engine
