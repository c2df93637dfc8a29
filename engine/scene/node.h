#pragma once
// The node: the base of everything on screen.
//
// A node has a position in its parent's space (where its anchor point lies), a content size, an
// anchor point (fractions of the content size), scales (separate, may be negative), rotation as two
// rotation skews (degrees, clockwise positive), visibility, opacity and colour that can cascade
// to its children, a local z-order and a tag. Children are kept ordered by (local z, arrival);
// drawing visits children with z < 0, then the node, then the others. The last drawn is the
// front-most, and touch priority follows that order.
//
// A node runs actions and timers. They advance only while the node is in the running scene and
// not paused. Pause is a flag of this node alone: it is not inherited, and a child added to a paused
// parent runs. Removing a node with clean-up stops the actions and timers of it and of all its
// descendants; `stopAllActions` and `unscheduleAllCallbacks` touch this node only.
//
// Transform (p in content space, A the anchor in points, S the scales, R the rotation skews):
//   anchor honoured:          parent = position + R*S*(p - A)
//   anchor ignored (layers):  parent = position + A + R*S*(p - A)
// Rotation skew Y turns the local x axis clockwise; skew X turns the local y axis clockwise.
// With the anchor ignored the unscaled, unrotated node has its bottom-left corner at `position`,
// and scale and rotation still pivot around the anchor: a window-sized layer at (0, 0) with the
// anchor in the middle shrinks towards the screen centre when scaled.
//
// Lifetime: nodes are `Ref`s. `create()` factories return autoreleased objects; the parent keeps
// its children. A node being destroyed is first detached from its physics body, listeners,
// observers, timers and actions.
//
// Choices:
// - Setting the z-order a node already has changes nothing (it keeps its place among equals).
// - `unscheduleAllCallbacks` cancels the per-frame update too, not only the keyed timers.
// - Removing a child resets its displayed opacity and colour to its own values.
// - A node destroyed while it still has children lets them go without an exit or clean-up (a
//   node is destroyed only once it is out of the running scene, so they are not running).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/renderer.h"

namespace engine {

class Action;
class Renderer;
class Scene;
class PhysicsBody;

// Something attached to a node that must follow its life (the physics body). The node calls these
// hooks; the attachment never outlives the link without being told.
class NodeAttachment : public Ref {
public:
  virtual void attachedTo(class Node* node) = 0;
  virtual void detachedFrom(class Node* node) = 0;
  virtual void nodeEntered(class Node* node) = 0;  // the node joined the running scene
  virtual void nodeExited(class Node* node) = 0;   // the node left the running scene
};

// What cascades down the tree while drawing.
struct DrawContext {
  AffineTransform world;           // node content space -> world (design points)
  std::uint8_t opacity = 255;      // displayed opacity of this node
  Color3B color = colors::white;   // displayed colour of this node
};

class Node : public Ref {
public:
  static constexpr int kInvalidTag = -1;

  static Node* create();  // autoreleased; anchor (0, 0), size (0, 0)

  // --- tree -------------------------------------------------------------------------------------
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  void removeFromParent();                          // with clean-up
  void removeFromParentAndCleanup(bool cleanup);
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren();                         // with clean-up
  void removeAllChildrenWithCleanup(bool cleanup);
  Node* getChildByTag(int tag) const;               // the first child with that tag, or null
  Node* getChildByName(const std::string& name) const;
  // A snapshot, in (z, arrival) order: safe to iterate while callbacks change the tree.
  std::vector<Node*> getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // The scene at the root, when the node is in a tree that has one.
  Scene* getScene() const;

  int getLocalZOrder() const { return localZOrder_; }
  // Takes effect at once for drawing and touch priority; the node becomes the last of the
  // siblings with the same z.
  void setLocalZOrder(int z);
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }

  // --- geometry ---------------------------------------------------------------------------------
  Vec2 getPosition() const { return position_; }
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
  void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
  Vec2 getAnchorPoint() const { return anchorPoint_; }
  void setAnchorPoint(Vec2 anchor);
  Vec2 getAnchorPointInPoints() const;
  Size getContentSize() const { return contentSize_; }
  virtual void setContentSize(Size size);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
  void setIgnoreAnchorPointForPosition(bool ignore);

  float getScale() const { return scaleX_; }  // the x scale
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setScale(float s);
  void setScale(float sx, float sy);
  void setScaleX(float sx);
  void setScaleY(float sy);
  float getRotation() const { return rotationSkewX_; }  // reading gives skew X
  void setRotation(float degreesClockwise);             // sets both skews
  float getRotationSkewX() const { return rotationSkewX_; }
  float getRotationSkewY() const { return rotationSkewY_; }
  void setRotationSkewX(float degrees);
  void setRotationSkewY(float degrees);

  AffineTransform getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  // Anchor-relative forms: node points measured from the anchor point.
  Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
  Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
  // Axis-aligned box of the content rectangle in the parent's space.
  Rect getBoundingBox() const;

  // --- look -------------------------------------------------------------------------------------
  bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  std::uint8_t getOpacity() const { return opacity_; }
  virtual void setOpacity(std::uint8_t opacity);
  std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  const Color3B& getColor() const { return color_; }
  virtual void setColor(const Color3B& color);
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  void setCascadeColorEnabled(bool enabled);

  // --- life -------------------------------------------------------------------------------------
  bool isRunning() const { return running_; }
  // Entering the running scene resumes actions, timers and listeners; leaving pauses them.
  virtual void onEnter();
  virtual void onExit();
  // Stops all actions and cancels all timers of this node and of every descendant.
  virtual void cleanup();
  // Pause flag of this node only (children are not touched).
  void pause();
  void resume();
  bool isPaused() const { return paused_; }

  // --- actions ----------------------------------------------------------------------------------
  // Starts the action on this node (it takes its first step at the next action step) and returns it.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  Action* getActionByTag(int tag) const;  // a running action with that tag, or null
  std::size_t getNumberOfRunningActions() const;

  // --- timers -----------------------------------------------------------------------------------
  using TimerCallback = std::function<void(float dt)>;
  static constexpr unsigned kRepeatForever = 0xffffffffu;
  // Per-frame `update(dt)`, after the action step, in registration order.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt);
  // A timer identified by `key` on this node: first call after `delay` (0 = the first tick after
  // scheduling), then one call every `interval` (0 = every frame); `repeat` n gives n + 1 calls.
  // Scheduling a key that is already scheduled replaces it.
  void schedule(TimerCallback callback, const std::string& key, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  void scheduleOnce(TimerCallback callback, const std::string& key, float delay);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

  // --- physics ----------------------------------------------------------------------------------
  // The body attached to this node, if any (see engine/physics/physics_body.h). Setting a new one
  // detaches the old one; null detaches.
  void setPhysicsBody(NodeAttachment* body);
  template <class Body = PhysicsBody>
  Body* getPhysicsBody() const { return static_cast<Body*>(physicsBody_.get()); }

  // --- drawing ----------------------------------------------------------------------------------
  // Draws this node's own content (not its children) with `context.world` mapping content space to
  // world space. Plain nodes draw nothing.
  virtual void draw(Renderer& renderer, const DrawContext& context);
  // Visits the visible subtree in draw order: children with z < 0, this node, the others.
  virtual void visit(Renderer& renderer, const DrawContext& parentContext);
  // How the subtree reaches the frame (the renderer decides what to make of it, see
  // engine/render/renderer.h): drawn directly (the default); as a soft layer, a full-screen haze
  // that may be drawn at reduced resolution; or baked, a subtree that seldom changes and may be
  // drawn from a kept picture of it, opaque when it covers what it draws with opaque pixels.
  enum class Composition { Direct, Soft, Baked, BakedOpaque };
  Composition getComposition() const { return composition_; }
  void setComposition(Composition composition);
  // Order of arrival among siblings (used for sorting and for front-most-first touch priority).
  std::uint64_t getOrderOfArrival() const { return orderOfArrival_; }
  // Global draw order of this node from the last tree walk; larger = drawn later (front-most).
  std::uint64_t getGlobalDrawOrder() const { return globalDrawOrder_; }
  // Assigns global draw orders to the whole visible and invisible subtree without drawing.
  void assignDrawOrder(std::uint64_t& counter);

protected:
  Node();
  ~Node() override;

  // Lets subclasses react to cascading changes (sprites refresh their vertex colours).
  virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
  virtual void updateDisplayedColor(const Color3B& parentColor);
  void sortChildrenIfNeeded() const;
  DrawContext childContext(const DrawContext& parentContext) const;
  // Draws the node and its children in draw order with `context`, whatever the composition.
  void visitContent(Renderer& renderer, const DrawContext& context);

private:
  void insertChild(Node* child, int z);
  void detachChild(Node* child, bool cleanup);

  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;  // retained
  mutable bool childrenNeedSort_ = false;
  int localZOrder_ = 0;
  std::uint64_t orderOfArrival_ = 0;
  std::uint64_t globalDrawOrder_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotationSkewX_ = 0, rotationSkewY_ = 0;
  bool ignoreAnchorForPosition_ = false;
  mutable AffineTransform transform_;
  mutable bool transformDirty_ = true;
  // The rotation and scale part of the transform (a, b, c, d), kept apart so that a position,
  // anchor or size change costs no trigonometry.
  mutable float linearA_ = 1, linearB_ = 0, linearC_ = 0, linearD_ = 1;
  mutable bool linearDirty_ = false;

  bool visible_ = true;
  Composition composition_ = Composition::Direct;
  std::unique_ptr<BakedPicture> bakedPicture_;  // the renderer's, for baked subtrees
  std::uint8_t opacity_ = 255, displayedOpacity_ = 255;
  Color3B color_ = colors::white, displayedColor_ = colors::white;
  bool cascadeOpacity_ = false, cascadeColor_ = false;

  bool running_ = false;
  bool paused_ = false;

  RefPtr<NodeAttachment> physicsBody_;
};

}  // namespace engine
