#pragma once
// A physics body: the solid that stands for a node in its scene's physics world.
//
// A body is made of shapes (circles and convex polygons, see physics_shape.h) laid out in the
// node's units around its anchor point, and is attached to one node with `Node::setPhysicsBody`.
// It is in the world exactly while its node is in the running scene: attaching it to a node that
// is already there adds it at once, removing the node (or an ancestor) from its parent takes it
// out, and re-entering brings it back. `PhysicsWorld::removeAllBodies` takes it out too.
//
// Node and body stay in step (see physics_world.h): before each step the body takes its node's
// world position (of the anchor point), world rotation and world scale; after the step a body
// that moved hands its position back to the node, converted into the parent's space. Rotation is
// never written back: the body's angle always follows its node.
//
// Mass:
//  - finite (the default) -> a dynamic body that contacts push around. The default mass is the sum
//    of density x area over the shapes (node units), or 1 when that is 0 (zero density).
//  - `kPhysicsInfinity`, or `setDynamic(false)` -> a kinematic body: nothing pushes it, it goes
//    where its node goes (or by its own velocity).
//  `setRotationEnable(false)` gives an infinite moment: contacts never spin the body. With rotation
//  enabled the moment comes from the shapes, but the angle is still reset from the node each frame.
//  Mass, type and velocity may change at any time, also while touching and inside contact
//  callbacks (a type change made during a step takes effect right after it).
//
// Masks (32-bit): a contact between A and B is reported only when (A.category & B.contactTest)
// and (B.category & A.contactTest) are both non-zero; they push each other only when the same
// holds for the collision masks and the contact listeners accept. Masks are read at the moment of
// each decision, so a change made inside a callback filters every later decision, even in the
// same step. A new body has every bit set in all three masks.
//
// Chipmunk drops, before its narrow phase, every pair that could never be reported nor pushed:
// each shape carries a Chipmunk filter with categories = the category mask and mask = contact-test
// | collision mask, so only pairs that pass it cost a collision check and reach the listeners,
// where the masks above decide. The filter is taken from the masks as the body joins a world and
// until its first step there; after that it only ever widens (a change that narrows the masks
// keeps the wider filter, and the listeners' decisions are exactly those of the masks). Masks
// widened beyond anything the body had since it joined reach Chipmunk at once: a pair they newly
// admit that already overlaps then meets as if it had just started touching.
//
// Lifetime: the node keeps its body. While a body is in the world the world keeps it too, so a
// body whose node is destroyed lives on until Chipmunk has let go of its shapes. Detaching a body
// clears both links at once: reports that come later for it find no node and are dropped.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/physics_shape.h"
#include "engine/scene/node.h"

struct cpBody;

namespace engine {

class PhysicsWorld;

inline constexpr float kPhysicsInfinity = std::numeric_limits<float>::infinity();

class PhysicsBody : public NodeAttachment {
public:
  // All autoreleased. `offset` moves the first shape away from the node's anchor point.
  static PhysicsBody* create();  // no shapes yet
  static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {},
                                   Vec2 offset = {});
  static PhysicsBody* createBox(Size size, const PhysicsMaterial& material = {}, Vec2 offset = {});
  static PhysicsBody* createPolygon(const std::vector<Vec2>& points,
                                    const PhysicsMaterial& material = {}, Vec2 offset = {});

  // --- shapes ------------------------------------------------------------------------------------
  // Adds a piece (several pieces make one solid). Returns the shape, or null when it already
  // belongs to a body.
  PhysicsShape* addShape(PhysicsShape* shape);
  void removeShape(PhysicsShape* shape);
  void removeAllShapes();
  std::vector<PhysicsShape*> getShapes() const;

  // --- links -------------------------------------------------------------------------------------
  Node* getNode() const { return node_; }
  // The world the body is in (or is joining right after the current step); null when out.
  PhysicsWorld* getWorld() const { return wanted_ ? world_ : nullptr; }

  // --- motion ------------------------------------------------------------------------------------
  // Mass in mass units, > 0; `kPhysicsInfinity` makes the body kinematic.
  void setMass(float mass);
  float getMass() const { return mass_; }
  void setDynamic(bool dynamic);
  bool isDynamic() const { return dynamic_; }
  void setRotationEnable(bool enable);
  bool isRotationEnabled() const { return rotationEnabled_; }
  void setVelocity(Vec2 velocity);  // world units per second
  Vec2 getVelocity() const;
  // World position of the body (its node's anchor point) as of the last sync or step.
  Vec2 getPosition() const;

  // --- masks -------------------------------------------------------------------------------------
  void setCategoryBitmask(std::uint32_t mask);
  std::uint32_t getCategoryBitmask() const { return category_; }
  void setContactTestBitmask(std::uint32_t mask);
  std::uint32_t getContactTestBitmask() const { return contactTest_; }
  void setCollisionBitmask(std::uint32_t mask);
  std::uint32_t getCollisionBitmask() const { return collision_; }
  void setBitmasks(std::uint32_t category, std::uint32_t contactTest, std::uint32_t collision);

  // --- user data ---------------------------------------------------------------------------------
  // One pointer the body's owner may leave on it for its own lookups (from a contact's body back to
  // what the owner knows it as). The engine never reads it, and forgets it whenever the body is
  // attached to a node or detached from one, so a pointer left for one node never reaches another.
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

  // --- node hooks (called by Node) -----------------------------------------------------------------
  void attachedTo(Node* node) override;
  void detachedFrom(Node* node) override;
  void nodeEntered(Node* node) override;
  void nodeExited(Node* node) override;

  cpBody* getChipmunkBody() const { return body_; }

private:
  friend class PhysicsWorld;

  PhysicsBody();
  ~PhysicsBody() override;

  bool isKinematic() const { return !dynamic_ || mass_ == kPhysicsInfinity; }
  void recomputeDefaultMass();
  float momentOfInertia() const;
  // Brings Chipmunk's body type, mass and moment in line with ours. Needs an unlocked space.
  void applyBodyType();
  // Applies mass or type changes now when allowed, or asks the world to do it after the step.
  void motionChanged();
  void joinWorld(PhysicsWorld* world);
  void leaveWorld();
  // Brings the shapes' Chipmunk filter in line with the masks (see "Masks" above).
  void refreshFilter();
  // Node -> body before a step, given the parent's node-to-world transform; body -> node after
  // it, given the parent's world-to-node transform. The world passes transforms it computed once
  // for all siblings. syncToNode answers whether it moved the node.
  void syncFromNode(const AffineTransform& parentToWorld);
  void syncFromNode();
  bool syncToNode(const AffineTransform& worldToParent);

  cpBody* body_ = nullptr;
  Node* node_ = nullptr;          // the node that keeps this body (weak: the node owns us)
  PhysicsWorld* world_ = nullptr;       // the world we belong in (meaningful while wanted_)
  bool wanted_ = false;                // true while the body belongs in world_ (reports allowed)
  PhysicsWorld* spaceWorld_ = nullptr;  // the world whose Chipmunk space holds us now

  void* userData_ = nullptr;

  std::vector<RefPtr<PhysicsShape>> shapes_;
  std::vector<RefPtr<PhysicsShape>> retired_;  // removed from the body, still in the space

  float mass_ = 1;
  bool massExplicit_ = false;
  bool dynamic_ = true;
  bool rotationEnabled_ = true;

  std::uint32_t category_ = 0xFFFFFFFFu;
  std::uint32_t contactTest_ = 0xFFFFFFFFu;
  std::uint32_t collision_ = 0xFFFFFFFFu;
  // What the shapes' Chipmunk filter lets through, and whether the body has been in a step of the
  // space it is in (from then on the filter only widens).
  std::uint32_t filterCategories_ = 0xFFFFFFFFu;
  std::uint32_t filterMask_ = 0xFFFFFFFFu;
  bool filterSettled_ = false;

  // Sync cache: the linear part of the node's world transform seen last (angle and shapes are
  // redone only when it changes), and where the body was before the step (to tell whether the
  // step moved it).
  float linear_[4] = {0, 0, 0, 0};
  bool frameValid_ = false;
  float angle_ = 0;  // radians, counter-clockwise, as given to Chipmunk
  double syncedX_ = 0, syncedY_ = 0;
};

}  // namespace engine
