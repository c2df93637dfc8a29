/*
 * Shows a container node through a clipped window and scrolls by moving that container, whose
 * position is the content offset. Touches lead from onTouchBegan through onTouchMoved to
 * onTouchEnded, which starts momentum after a drag or else brings the content back inside its
 * bounds. Momentum and animated scrolls run as scheduled steps under separate keys, and a newly
 * accepted touch stops both. Immediate moves go through setContentOffset, which applies the bounds
 * when bouncing is off and tells the delegate. A drag may also enter by adoptDraggedTouch, handed
 * over from another node.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action_instant.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/app/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {
constexpr const char* kDecelerationKey = "ScrollView.deceleration";
constexpr const char* kAnimatedScrollKey = "ScrollView.animatedScroll";
}  // namespace

ScrollView* ScrollView::create(Size viewSize, Node* container) {
  auto* view = new ScrollView();
  view->init(viewSize, container);
  return autoreleased(view);
}

ScrollView::ScrollView() = default;
// The finishing call of an animated scroll names this view: it must not outlive it.
ScrollView::~ScrollView() { stopAnimatedContentOffset(); }

bool ScrollView::init(Size viewSize, Node* container) {
  setAnchorPoint(Vec2{0, 0});
  setIgnoreAnchorPointForPosition(true);
  setViewSize(viewSize);
  // From here on container_ is set, and setContainer ignores null; the offset and zoom methods use
  // it without a test.
  setContainer(container ? container : Node::create());

  listener_ = EventListenerTouchOneByOne::create();
  listener_->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
  listener_->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
  return true;
}

// --- geometry -------------------------------------------------------------------------------------

void ScrollView::setViewSize(Size size) { Node::setContentSize(size); }

// Content size means the container's size, while the Node size of this class is the window. That
// is why setViewSize names Node::setContentSize: the setter below would resize the container.
Size ScrollView::getContentSize() const { return container_ ? container_->getContentSize() : Size{}; }

void ScrollView::setContentSize(Size size) {
  if (container_) container_->setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
  if (!container) return;
  // Keeps the node alive if it is the current container, which removeChild is about to let go. The
  // animation is stopped before the swap because stopAnimatedContentOffset acts on container_.
  RefPtr<Node> keep(container);
  stopAnimatedContentOffset();
  if (container_) removeChild(container_.get(), true);
  container_ = container;
  container->setIgnoreAnchorPointForPosition(true);
  container->setAnchorPoint(Vec2{0, 0});
  container->setPosition(Vec2{0, 0});
  addChild(container);
}

Rect ScrollView::getViewRect() const {
  Size view = getViewSize();
  return getNodeToWorldTransform().applyToRect(Rect{0, 0, view.width, view.height});
}

// --- offset ---------------------------------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// Offsets are zero or negative while the content is larger than the view: a view 100 wide over
// content 300 wide at scale 1 gives -200, so x runs from -200 to 0.
Vec2 ScrollView::minContainerOffset() const {
  Size view = getViewSize();
  Size content = getContentSize();
  return {view.width - content.width * container_->getScaleX(),
          view.height - content.height * container_->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const { return {0, 0}; }

Vec2 ScrollView::minInset() const {
  Size view = getViewSize();
  return minContainerOffset() - Vec2{view.width, view.height} * kBounceInsetFraction;
}

Vec2 ScrollView::maxInset() const {
  Size view = getViewSize();
  return maxContainerOffset() + Vec2{view.width, view.height} * kBounceInsetFraction;
}

Vec2 ScrollView::clampedOffset(Vec2 offset) const {
  Vec2 low = minContainerOffset(), high = maxContainerOffset();
  // When the content is smaller than the view, low exceeds high: x keeps the left edge (high wins),
  // y the top edge (low wins).
  if (scrollsX()) offset.x = std::min(std::max(offset.x, low.x), high.x);
  // With a view of 100 and content of 60 on both axes, low is 40 and high is 0: x ends as
  // min(max(x, 40), 0) = 0 and y as max(min(y, 0), 40) = 40.
  if (scrollsY()) offset.y = std::max(std::min(offset.y, high.y), low.y);
  return offset;
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  // An animated offset is taken as given, without the clamp below; relocateContainer passes one
  // that is already clamped.
  if (animated) {
    setContentOffsetInDuration(offset, kRelocationDuration);
    return;
  }
  if (!bounceable_) offset = clampedOffset(offset);
  container_->setPosition(offset);
  notifyScrolled();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration) {
  stopAnimatedContentOffset();
  auto* finished = CallFunc::create([this]() { animatedScrollFinished(); });
  animatedScroll_ = container_->runAction(Sequence::create({MoveTo::create(duration, offset), finished}));
  // MoveTo moves the container without passing through setContentOffset, so this step is what
  // tells the delegate while it runs.
  schedule([this](float) { animatedScrollStep(); }, kAnimatedScrollKey);
}

void ScrollView::stopAnimatedContentOffset() {
  if (animatedScroll_) {
    RefPtr<Action> action = std::move(animatedScroll_);
    if (action->isRunning()) container_->stopAction(action.get());
  }
  unschedule(kAnimatedScrollKey);
}

bool ScrollView::isAnimatingContentOffset() const { return animatedScroll_ && animatedScroll_->isRunning(); }

void ScrollView::animatedScrollStep() {
  // Someone else (the owner stopping all actions of the container) may have ended the move.
  if (!isAnimatingContentOffset()) {
    stopAnimatedContentOffset();
    return;
  }
  notifyScrolled();
}

// Reached only when the move runs to its end; stopping it early skips onScrollStoped.
void ScrollView::animatedScrollFinished() {
  // Runs inside the finishing sequence: drop our handle, the action manager ends it.
  animatedScroll_.reset();
  unschedule(kAnimatedScrollKey);
  notifyScrolled();
  if (delegate_) onScrollStoped();
}

void ScrollView::relocateContainer(bool animated) {
  Vec2 now = getContentOffset();
  Vec2 inside = clampedOffset(now);
  if (inside == now) return;
  setContentOffset(inside, animated);
}

void ScrollView::notifyScrolled() {
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

// --- zoom -----------------------------------------------------------------------------------------

float ScrollView::getZoomScale() const { return container_->getScaleX(); }

void ScrollView::setZoomScale(float scale) {
  if (scale == container_->getScaleX() && scale == container_->getScaleY()) return;
  Size view = getViewSize();
  Vec2 centre{view.width / 2, view.height / 2};
  // The content point at the view's centre, worked out with the old scale and so before setScale.
  // With a width of 100, offset 0 and scale 1 it is 50; at scale 2 the new offset is 50 - 50 * 2 =
  // -50, which keeps that point in the centre.
  Vec2 inContent = (centre - container_->getPosition()) / container_->getScaleX();
  container_->setScale(scale);
  if (delegate_) delegate_->scrollViewDidZoom(this);
  setContentOffset(centre - inContent * scale);
}

// --- momentum -------------------------------------------------------------------------------------

bool ScrollView::isDecelerating() const { return isScheduled(kDecelerationKey); }

void ScrollView::startDeceleration() { schedule([this](float) { decelerationStep(); }, kDecelerationKey); }

void ScrollView::stopDeceleration() { unschedule(kDecelerationKey); }

void ScrollView::decelerationStep() {
  if (dragging_) {
    stopDeceleration();
    return;
  }
  // Moves by a distance per call, not per second, starting with the drag's last move and scaling
  // it after use.
  Vec2 next = getContentOffset() + scrollDistance_;
  scrollDistance_ = scrollDistance_ * (kDecelerationRate * decelerationFactor_);
  setContentOffset(next);

  Vec2 reached = getContentOffset();  // clamped when bouncing is off
  Vec2 low = bounceable_ ? minInset() : minContainerOffset();
  Vec2 high = bounceable_ ? maxInset() : maxContainerOffset();
  bool slow = std::fabs(scrollDistance_.x) <= stopDistance_ && std::fabs(scrollDistance_.y) <= stopDistance_;
  // Only axes that scroll can end the momentum at a bound. With bouncing off the offset was
  // clamped onto the bound itself, hence >= and <= rather than strict tests.
  bool atBoundX = scrollsX() && (reached.x >= high.x || reached.x <= low.x);
  bool atBoundY = scrollsY() && (reached.y >= high.y || reached.y <= low.y);
  if (!slow && !atBoundX && !atBoundY) return;
  stopDeceleration();
  relocateContainer(true);
  onScrollStoped();
}

// --- touches --------------------------------------------------------------------------------------

bool ScrollView::isTouchEnabled() const { return listener_->isEnabled(); }

void ScrollView::setTouchEnabled(bool enabled) {
  listener_->setEnabled(enabled);
  if (!enabled) {
    // Dropped without onTouchEnded, so switching touches off in mid-drag starts no momentum.
    touches_.clear();
    endDrag();
  }
}

bool ScrollView::isHoldingTouch(const Touch* touch) const {
  return std::any_of(touches_.begin(), touches_.end(), [touch](const RefPtr<Touch>& held) { return held.get() == touch; });
}

bool ScrollView::passesMoveThreshold(Vec2 start, Vec2 now) const {
  // For a single direction only travel along it counts, so a purely sideways finger in a vertical
  // view never passes. Travel equal to the threshold does not pass either.
  Vec2 travel = now - start;
  switch (direction_) {
    case Direction::Horizontal: return std::fabs(travel.x) > kMoveThreshold;
    case Direction::Vertical: return std::fabs(travel.y) > kMoveThreshold;
    case Direction::Both: return travel.length() > kMoveThreshold;
    case Direction::None: return false;
  }
  return false;
}

bool ScrollView::hasVisibleAncestors() const {
  for (const Node* node = this; node; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}

Vec2 ScrollView::touchInView(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

void ScrollView::endDrag() {
  // scrollDistance_ is left alone: onTouchEnded calls this and then needs it as the speed for
  // startDeceleration.
  dragging_ = false;
  touchMoved_ = false;
  handOffSource_.reset();
}

bool ScrollView::onTouchBegan(Touch* touch) {
  if (!isTouchEnabled() || !hasVisibleAncestors()) return false;
  // A finger whose end never reached us (its widget left the scene, or a subclass dropped it)
  // must not block the view for good.
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  bool stale = std::any_of(touches_.begin(), touches_.end(), [&](const RefPtr<Touch>& held) {
    // A new touch-down with the same id means the held one is over.
    return held->getId() == touch->getId() || !dispatcher->isTouchDown(held->getId());
  });
  if (stale) {
    touches_.clear();
    endDrag();
  }
  if (!touches_.empty()) return false;
  if (!getViewRect().containsPoint(touch->getLocation())) return false;
  touches_.emplace_back(touch);
  stopDeceleration();
  stopAnimatedContentOffset();
  touchStart_ = touch->getLocation();
  // touchStart_ holds the dispatcher's location for the threshold, touchPoint_ the same spot in
  // the view's own space for the moves.
  touchPoint_ = touchInView(touch);
  scrollDistance_ = Vec2{};
  dragging_ = true;
  touchMoved_ = false;
  return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
  if (!isVisible() || !dragging_ || !isHoldingTouch(touch)) return;
  if (!touchMoved_ && !passesMoveThreshold(touchStart_, touch->getLocation())) return;
  Vec2 point = touchInView(touch);
  // The first move past the threshold only takes hold, so the content does not jump.
  Vec2 move = touchMoved_ ? point - touchPoint_ : Vec2{};
  // Updated even when the finger is outside the view, so coming back in does not add the distance
  // travelled there as one jump.
  touchPoint_ = point;
  touchMoved_ = true;
  if (!getViewRect().containsPoint(touch->getLocation())) return;
  if (!scrollsX()) move.x = 0;
  if (!scrollsY()) move.y = 0;
  // Kept as the first momentum step should the finger lift now; a zero move therefore also clears
  // the speed.
  scrollDistance_ = move;
  if (move == Vec2{}) return;
  setContentOffset(getContentOffset() + move);
}

void ScrollView::onTouchEnded(Touch* touch) {
  if (!isHoldingTouch(touch)) return;
  bool moved = touchMoved_;
  touches_.clear();
  endDrag();
  if (!isVisible()) return;
  // Without a drag the touch may still have stopped the content beyond its bounds in mid-bounce,
  // so it is brought back.
  if (moved)
    startDeceleration();
  else
    relocateContainer(true);
}

void ScrollView::onTouchCancelled(Touch* touch) {
  if (!isHoldingTouch(touch)) return;
  touches_.clear();
  endDrag();
}

bool ScrollView::adoptDraggedTouch(Touch* touch, Node* source) {
  if (!onTouchBegan(touch)) return false;
  // onTouchBegan just took the present position as the start, so without this the finger would
  // have to travel the threshold again. The move that the hand-off forwards at once then has no
  // distance and causes no jump.
  touchMoved_ = true;
  handOffSource_ = source;
  return true;
}

void ScrollView::handOffSourceLeaving(Node* node) {
  if (!handOffSource_ || touches_.empty()) return;
  // node may be the source itself or an ancestor of it, such as a whole cell being removed.
  for (const Node* n = handOffSource_.get(); n; n = n->getParent()) {
    if (n != node) continue;
    // onTouchEnded clears touches_, so this reference keeps the touch alive until the call is
    // over.
    RefPtr<Touch> touch = touches_.front();
    onTouchEnded(touch.get());
    return;
  }
}

// --- drawing --------------------------------------------------------------------------------------

void ScrollView::visit(Renderer& renderer, const DrawContext& parentContext) {
  // Returns before the clip is pushed, so pushes and pops stay paired.
  if (!isVisible()) return;
  Size view = getViewSize();
  AffineTransform world = parentContext.world * getNodeToParentTransform();
  renderer.pushClip(world.applyToRect(Rect{0, 0, view.width, view.height}));
  Node::visit(renderer, parentContext);
  renderer.popClip();
}

}  // namespace engine
