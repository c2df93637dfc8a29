/*
 * Implements the scene tree: ownership, transforms, inherited look, running state and drawing
 * order. A parent holds one counted reference to each child, while the child points back with a
 * plain pointer. Local transforms and sibling order are worked out lazily behind dirty flags,
 * whereas displayed opacity and colour are pushed down the tree as soon as they change. Drawing
 * starts at visit, which builds the node's context and hands it to visitContent for the node and
 * its children. Actions, timers and events live in the Director's managers under this node's
 * pointer, so the destructor has to withdraw them.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/action.h"
#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/base/log.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/notification_center.h"
#include "engine/render/draw_recording.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"

namespace engine {

namespace {

// Arrival stamps are global, so a later stamp is always a later arrival among any siblings.
std::uint64_t nextArrival = 0;

// The product is computed as int, so it cannot overflow a byte; the division rounds down, so 200
// under a parent of 100 gives 78.
std::uint8_t scaled(std::uint8_t own, std::uint8_t parent) {
  return static_cast<std::uint8_t>(own * parent / 255);
}

Color3B scaled(const Color3B& own, const Color3B& parent) {
  return {scaled(own.r, parent.r), scaled(own.g, parent.g), scaled(own.b, parent.b)};
}

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

}  // namespace

Node* Node::create() {
  return autoreleased(new Node());
}

Node::Node() : orderOfArrival_(++nextArrival) {}

Node::~Node() {
  // Everything that names this node by a raw pointer lets go first, so no callback can reach it.
  if (physicsBody_) {
    // The local reference keeps the body alive until detachedFrom has returned, even if the node
    // held the last one.
    RefPtr<NodeAttachment> body = std::move(physicsBody_);
    body->detachedFrom(this);
  }
  // existingDirector may give null, in which case there are no managers to withdraw from.
  if (Director* director = existingDirector()) {
    if (EventDispatcher* dispatcher = director->getEventDispatcher())
      dispatcher->removeEventListenersForTarget(this);
    if (Scheduler* scheduler = director->getScheduler()) scheduler->unscheduleAllForTarget(this);
    if (ActionManager* actions = director->getActionManager()) actions->removeAllActionsFromTarget(this);
  }
  if (NotificationCenter* centre = NotificationCenter::existingInstance()) centre->removeAllObservers(this);
  for (Node* child : children_) {
    // A child that someone else still holds outlives this node, so its back pointer is cleared
    // before the parent's reference is dropped. No onExit or cleanup is called on the children
    // here.
    child->parent_ = nullptr;
    child->release();
  }
}

// --- tree -----------------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child->localZOrder_); }

void Node::addChild(Node* child, int localZOrder) {
  if (!child || child == this) return;
  // A node has at most one parent; moving it takes a removal first, otherwise two lists would hold
  // it while parent_ named only one.
  if (child->parent_) {
    log("Node: addChild: the child already has a parent; ignored");
    return;
  }
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) return;
  // The tag goes in before the insertion, because adding to a running parent calls onEnter
  // straight away and a handler may look at it.
  child->tag_ = tag;
  addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
  // This reference is given back by detachChild or by the parent's destructor.
  child->retain();
  child->parent_ = this;
  child->localZOrder_ = z;
  // A fresh stamp puts the child after its siblings of the same z, whenever the node itself was
  // created.
  child->orderOfArrival_ = ++nextArrival;
  children_.push_back(child);
  childrenNeedSort_ = true;
  child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
  child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : colors::white);
  // Entering comes last, so that onEnter finds the child linked, with its z order and displayed
  // colours in place.
  if (running_ && !child->running_) child->onEnter();
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

// The order matters: exit first, then cleanup, while the child is still linked to its parent, and
// only then the unlinking. Both calls can run code that changes the tree, so the position in the
// list is looked up afterwards.
void Node::detachChild(Node* child, bool cleanup) {
  // Keeps the child alive to the end of this function, even if a handler drops the parent's
  // reference.
  RefPtr<Node> keep(child);
  // An explicit exit before the removal leaves the child not running: no second exit.
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  // The exit may already have removed it (a handler that removes its own node).
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end() || child->parent_ != this) return;
  children_.erase(it);
  child->parent_ = nullptr;
  // Without a parent nothing is inherited: 255 and white leave the node's own opacity and colour
  // as they are.
  child->updateDisplayedOpacity(255);
  child->updateDisplayedColor(colors::white);
  // Balances the retain in insertChild. If no one else holds the child, it is destroyed when the
  // local reference goes at the end.
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // Walks a copy of the list, because each removal erases from children_.
  for (Node* child : getChildren()) removeChild(child, cleanup);
}

// Looks at direct children only. Sorting first makes the result predictable when a tag is used
// twice: the lowest z wins, then the earliest arrival.
Node* Node::getChildByTag(int tag) const {
  sortChildrenIfNeeded();
  for (Node* child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  sortChildrenIfNeeded();
  for (Node* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

// Returns a copy, so callers may change the tree while walking it. The pointers in it are not
// retained.
std::vector<Node*> Node::getChildren() const {
  sortChildrenIfNeeded();
  return children_;
}

Scene* Node::getScene() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  // Null when the topmost ancestor is not a Scene, as for a subtree that has not been added to
  // one.
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::setLocalZOrder(int z) {
  // Setting the same z again keeps the node's place among its siblings; a real change gives it a
  // new stamp. With A and B both at 0, moving A to 1 and back to 0 leaves A after B.
  if (z == localZOrder_) return;
  localZOrder_ = z;
  orderOfArrival_ = ++nextArrival;  // last among the siblings of the same z
  if (parent_) parent_->childrenNeedSort_ = true;
}

void Node::sortChildrenIfNeeded() const {
  if (!childrenNeedSort_) return;
  // Equal z values are settled by the arrival stamp. Stamps are unique, so the result is fully
  // determined although std::sort is not stable.
  std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenNeedSort_ = false;
}

// --- geometry -------------------------------------------------------------------------------------

void Node::setPosition(Vec2 p) {
  position_ = p;
  transformDirty_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
  anchorPoint_ = anchor;
  transformDirty_ = true;
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(Size size) {
  contentSize_ = size;
  // The anchor is a fraction of the size, so a new size moves the anchor in points and with it the
  // translation. The rotation and scale part stays valid.
  transformDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchorForPosition_ = ignore;
  transformDirty_ = true;
}

void Node::setScale(float s) { setScale(s, s); }

void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  linearDirty_ = true;
  transformDirty_ = true;
}

void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }

void Node::setRotation(float degreesClockwise) {
  // Equal skews on both axes make a plain rotation; setting them apart shears the node.
  rotationSkewX_ = rotationSkewY_ = degreesClockwise;
  linearDirty_ = true;
  transformDirty_ = true;
}

void Node::setRotationSkewX(float degrees) {
  rotationSkewX_ = degrees;
  linearDirty_ = true;
  transformDirty_ = true;
}

void Node::setRotationSkewY(float degrees) {
  rotationSkewY_ = degrees;
  linearDirty_ = true;
  transformDirty_ = true;
}

// Works with two flags so that moving a node does not repeat the sines and cosines. Code that
// changes scale or rotation must set both flags, since linearDirty_ is not looked at while
// transformDirty_ is false.
AffineTransform Node::getNodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  if (linearDirty_) {
    // Columns: the local x axis turned clockwise by skew Y, the local y axis turned clockwise by
    // skew X, each scaled.
    float ry = rotationSkewY_ * kRadiansPerDegree;
    float rx = rotationSkewX_ * kRadiansPerDegree;
    // At 90 degrees and scale 1 the columns are (0, -1) and (1, 0): the local x axis points down,
    // which is clockwise with y up.
    linearA_ = std::cos(ry) * scaleX_;
    linearB_ = -std::sin(ry) * scaleX_;
    linearC_ = std::sin(rx) * scaleY_;
    linearD_ = std::cos(rx) * scaleY_;
    linearDirty_ = false;
  }
  AffineTransform t;
  t.a = linearA_;
  t.b = linearB_;
  t.c = linearC_;
  t.d = linearD_;
  Vec2 anchor = getAnchorPointInPoints();
  // Normally the position names where the anchor lands; with the ignore flag it names the
  // untransformed bottom-left corner, so the anchor is added.
  Vec2 origin = ignoreAnchorForPosition_ ? position_ + anchor : position_;
  // Shifts the origin so that the anchor lands on the chosen point. A 100 x 50 node anchored at
  // its centre and placed at (200, 100) gets the translation (150, 75) unrotated, or (200, 100)
  // with the ignore flag.
  t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
  transform_ = t;
  transformDirty_ = false;
  return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Each ancestor is multiplied on the left, so the node's own transform applies first and the
  // root's last. The product is not cached, so each call walks up to the root.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
  // Takes a point measured from the anchor: in a 100 x 50 node anchored at its centre, (0, 0)
  // means the node point (50, 25).
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
  // The result is in the parent's coordinates, not in world ones.
  return getNodeToParentTransform().applyToRect(Rect{0, 0, contentSize_.width, contentSize_.height});
}

// --- look -----------------------------------------------------------------------------------------

void Node::setOpacity(std::uint8_t opacity) {
  opacity_ = opacity;
  // The parent's displayed value counts only if the parent cascades; 255 stands for no influence.
  // An own opacity of 128 under a displayed 128 shows as 64.
  updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& color) {
  color_ = color;
  updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : colors::white);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
  displayedOpacity_ = scaled(opacity_, parentOpacity);
  // A node that does not cascade stops the walk, since its children were computed against 255 and
  // do not depend on it.
  if (!cascadeOpacity_) return;
  for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
  displayedColor_ = scaled(color_, parentColor);
  if (!cascadeColor_) return;
  for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (cascadeOpacity_ == enabled) return;
  cascadeOpacity_ = enabled;
  // Switching changes what the children inherit, so they are recomputed at once, without waiting
  // for the next setOpacity.
  for (Node* child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (cascadeColor_ == enabled) return;
  cascadeColor_ = enabled;
  for (Node* child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : colors::white);
}

// --- life -----------------------------------------------------------------------------------------

void Node::onEnter() {
  // Set before the children are visited, so a child added by a handler during the walk enters
  // through insertChild. The running_ test below keeps a child from entering twice.
  running_ = true;
  if (physicsBody_) physicsBody_->nodeEntered(this);
  for (Node* child : getChildren())
    if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
  // Cleared first, so a child added during the exit is not entered by insertChild.
  running_ = false;
  if (physicsBody_) physicsBody_->nodeExited(this);
  for (Node* child : getChildren())
    if (child->parent_ == this && child->running_) child->onExit();
}

// Stops actions and timers in the whole subtree. Event listeners and notification observers are
// not touched here; the destructor removes those.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  for (Node* child : getChildren()) child->cleanup();
}

// Sets the flag of this node alone; the children keep their own.
void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

// --- actions --------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // Starting an action goes through getInstance, while stopping and querying use existingDirector
  // and simply do nothing, or report null or zero, when there is no Director.
  if (ActionManager* actions = Director::getInstance()->getActionManager()) actions->addAction(action, this);
  return action;
}

void Node::stopAllActions() {
  if (Director* director = existingDirector())
    if (ActionManager* actions = director->getActionManager()) actions->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  if (!action) return;
  if (Director* director = existingDirector())
    if (ActionManager* actions = director->getActionManager()) actions->removeAction(action);
}

Action* Node::getActionByTag(int tag) const {
  if (Director* director = existingDirector())
    if (ActionManager* actions = director->getActionManager()) return actions->getActionByTag(tag, this);
  return nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
  if (Director* director = existingDirector())
    if (ActionManager* actions = director->getActionManager())
      return actions->getNumberOfRunningActionsInTarget(this);
  return 0;
}

// --- timers ---------------------------------------------------------------------------------------

void Node::scheduleUpdate() {
  if (Scheduler* scheduler = Director::getInstance()->getScheduler()) scheduler->scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
  if (Director* director = existingDirector())
    if (Scheduler* scheduler = director->getScheduler()) scheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(TimerCallback callback, const std::string& key, float interval, unsigned repeat,
                    float delay) {
  if (Scheduler* scheduler = Director::getInstance()->getScheduler())
    scheduler->schedule(this, std::move(callback), key, interval, repeat, delay);
}

void Node::scheduleOnce(TimerCallback callback, const std::string& key, float delay) {
  // Interval 0 and repeat 0 leave the delay as the only wait.
  schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
  if (Director* director = existingDirector())
    if (Scheduler* scheduler = director->getScheduler()) scheduler->unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
  if (Director* director = existingDirector())
    if (Scheduler* scheduler = director->getScheduler()) return scheduler->isScheduled(this, key);
  return false;
}

void Node::unscheduleAllCallbacks() {
  if (Director* director = existingDirector())
    if (Scheduler* scheduler = director->getScheduler()) scheduler->unscheduleAllForTarget(this);
}

// --- physics --------------------------------------------------------------------------------------

void Node::setPhysicsBody(NodeAttachment* body) {
  // Setting the same body again is a no-op, so it gets no needless detach and attach. Otherwise
  // the old body is detached before the new one hears of the node.
  if (body == physicsBody_.get()) return;
  if (physicsBody_) {
    RefPtr<NodeAttachment> old = std::move(physicsBody_);
    old->detachedFrom(this);
  }
  physicsBody_ = body;
  if (body) body->attachedTo(this);
}

// --- drawing --------------------------------------------------------------------------------------

void Node::draw(Renderer&, const DrawContext&) {}

// Only the transform is combined with the parent's context. The displayed opacity and colour
// already contain the parent's share, so multiplying them again would fade the node twice.
DrawContext Node::childContext(const DrawContext& parentContext) const {
  DrawContext context;
  context.world = parentContext.world * getNodeToParentTransform();
  context.opacity = displayedOpacity_;
  context.color = displayedColor_;
  return context;
}

void Node::setComposition(Composition composition) {
  composition_ = composition;
  // The picture survives a switch between the two baked modes and is dropped for the others, which
  // have no use for it.
  if (composition_ != Composition::Baked && composition_ != Composition::BakedOpaque) bakedPicture_.reset();
}

void Node::visit(Renderer& renderer, const DrawContext& parentContext) {
  // Hides the whole subtree, as the children are reached only from here.
  if (!visible_) return;
  DrawContext context = childContext(parentContext);
  switch (composition_) {
    case Composition::Direct:
      visitContent(renderer, context);
      break;
    case Composition::Soft:
      renderer.beginSoftLayer();
      visitContent(renderer, context);
      renderer.endSoftLayer();
      break;
    case Composition::Baked:
    case Composition::BakedOpaque: {
      // The recording is rebuilt at each visit; only bakedPicture_ lasts between frames. Inside
      // it, nested baked nodes replay into this recording and soft layers become ordinary
      // triangles, because DrawRecording keeps the Renderer defaults for both.
      DrawRecording recording;
      visitContent(recording, context);
      renderer.drawBaked(bakedPicture_, recording, composition_ == Composition::BakedOpaque);
      break;
    }
  }
}

void Node::visitContent(Renderer& renderer, const DrawContext& context) {
  sortChildrenIfNeeded();
  std::size_t i = 0;
  // Children with negative z are drawn behind the node, the others over it: for children at -1, 0
  // and 2 the order is -1, the node, 0, 2. The index carries on into the second loop, so no child
  // is drawn twice.
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(renderer, context);
  draw(renderer, context);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, context);
}

// Numbers the subtree in the order visitContent draws it, so a higher number lies further in
// front. Starting from 0, a node with children at -1 and 1 gives them 1 and 3 and takes 2 itself.
// Visibility is not tested, so hidden nodes are numbered too.
void Node::assignDrawOrder(std::uint64_t& counter) {
  sortChildrenIfNeeded();
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->assignDrawOrder(counter);
  globalDrawOrder_ = ++counter;
  for (; i < children_.size(); ++i) children_[i]->assignDrawOrder(counter);
}

}  // namespace engine
