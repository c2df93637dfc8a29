#pragma once
// The scroll view: a clipped window onto a larger node, the container, that the finger drags.
//
// Geometry. The view is positioned by its bottom-left corner, like a layer, and its node size is
// the view size: it shows the container region that lies under the view rectangle, clipped to
// that rectangle in world space (recomputed at every draw from the world transform, so it follows
// moving and scaled parents; views are never rotated). The container is a child at position =
// content offset (its bottom-left corner in view space) with size = content size. At offset
// (0, 0) the container's bottom-left corner sits on the view's bottom-left corner, so the view
// shows the bottom of the content; the offsets that keep the view covered run from
//   minContainerOffset = view size - content size * container scale   to   maxContainerOffset = (0, 0)
// per axis. A content shorter (narrower) than the view rests at the view's top (left) edge.
// Note: on a ScrollView, setContentSize / getContentSize mean the content (the container's size);
// the node geometry of the view itself (bounding box, anchor) uses the view size.
//
// Scrolling. Only along the direction (the other axis stays put). With bouncing on, a drag may take
// the container past the offset bounds and the view springs back after release; with bouncing
// off every offset is clamped to the bounds. The delegate's scrollViewDidScroll runs on every
// change of the offset: drag, momentum, animated scroll and an explicit set.
//
// Momentum after a drag (one step per frame, a node timer of the view): the container moves by
// the scroll distance (the finger's last move), the distance is multiplied by 0.95 x the
// deceleration factor, and the offset is set (telling the delegate). It stops when both
// components of the distance are at most the stop distance, or when the container has reached or
// passed a bound along the direction (the bounce-inset bounds while bouncing, else the offset
// bounds). On stopping the step ends, the container is animated back within the offset bounds
// (the relocation) and the stop hook `onScrollStoped` runs. A new touch-down ends a running
// momentum at once (the finger catches the content; no stop hook).
//
// Animated offset change: a move action on the container plus a per-frame callback that tells the
// delegate. When it finishes the delegate is told once more and then, when the view has a
// delegate, the stop hook runs. A new animated change or a touch-down stops a pending one.
//
// Touches. The view claims a touch (one-by-one listener bound to the view, so widgets inside it are
// front-most and asked first) when the touch is enabled, the view and every ancestor are visible,
// no other finger is held, and the touch lies inside the view rectangle in world space. A held
// touch whose finger is no longer down (its end never reached the view) is forgotten then. The touch
// counts as moved once the finger has travelled more than the move threshold along the direction
// from where it went down; from then on the container follows the finger (while the finger is
// over the view) and the last move is kept as the scroll distance. Lifting after a move starts the
// momentum; lifting without one brings a container left outside the bounds back (relocation).
// A cancel drops the drag. Subclasses override the four handlers and call the base ones.
//
// Choices (not given by the game): bounce inset = 0.2 x view size beyond each offset bound; move
// threshold 7 design points of finger travel; relocation 0.15 s; one finger drags at a time (no
// pinch zoom, a second finger is not claimed); bouncing is on by default; zooming exists only as
// setZoomScale (the container scale read by the game is always 1).

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace engine {

class Action;
class EventListenerTouchOneByOne;
class ScrollView;
class Touch;

// Told about offset and zoom changes of a scroll view. Not owned by the view.
class ScrollViewDelegate {
public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
  virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

class ScrollView : public Node {
public:
  enum class Direction { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

  static constexpr float kBounceInsetFraction = 0.2f;  // of the view size, beyond each bound
  static constexpr float kMoveThreshold = 7.0f;        // design points of finger travel
  static constexpr float kRelocationDuration = 0.15f;  // seconds
  static constexpr float kDecelerationRate = 0.95f;    // per frame, times the factor

  // Autoreleased. `container` null makes an empty node; the view takes it as its container.
  // Direction Both, bouncing on, touches on, content size = the container's size.
  static ScrollView* create(Size viewSize, Node* container = nullptr);

  // --- geometry ---------------------------------------------------------------------------------
  Size getViewSize() const { return Node::getContentSize(); }
  void setViewSize(Size size);
  // The content (the container's size).
  Size getContentSize() const;
  void setContentSize(Size size) override;
  Node* getContainer() const { return container_.get(); }
  // Replaces the container (the old one is removed); the offset starts at (0, 0).
  void setContainer(Node* container);
  // The view rectangle in world space (the clip rectangle).
  Rect getViewRect() const;

  Direction getDirection() const { return direction_; }
  void setDirection(Direction direction) { direction_ = direction; }
  bool isBounceable() const { return bounceable_; }
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }

  // --- offset -----------------------------------------------------------------------------------
  Vec2 getContentOffset() const;
  // At once (clamped to the bounds when bouncing is off), or animated over the relocation time.
  void setContentOffset(Vec2 offset, bool animated = false);
  // Animated over `duration` seconds (see the header comment).
  void setContentOffsetInDuration(Vec2 offset, float duration);
  // Stops a pending animated change where it is (no delegate call, no stop hook).
  void stopAnimatedContentOffset();
  bool isAnimatingContentOffset() const;
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const;
  // Brings the container back within the offset bounds along the direction, if it is outside.
  void relocateContainer(bool animated);

  // --- zoom -------------------------------------------------------------------------------------
  float getZoomScale() const;  // the container's scale, 1 unless setZoomScale changed it
  // Scales the container, keeping the content point under the view centre in place; tells the
  // delegate scrollViewDidZoom (and scrollViewDidScroll for the offset change).
  void setZoomScale(float scale);

  // --- momentum ---------------------------------------------------------------------------------
  float getDecelerationFactor() const { return decelerationFactor_; }
  void setDecelerationFactor(float factor) { decelerationFactor_ = factor; }  // default 1.0
  float getStopDistance() const { return stopDistance_; }
  void setStopDistance(float distance) { stopDistance_ = distance; }  // points per frame, default 1.0
  bool isDecelerating() const;
  // Runs when momentum stops, and when an animated offset change finishes (after the delegate's
  // scrollViewDidScroll, only when there is a delegate). Nothing by default.
  virtual void onScrollStoped() {}

  // --- delegate ---------------------------------------------------------------------------------
  ScrollViewDelegate* getDelegate() const { return delegate_; }
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

  // --- touches ----------------------------------------------------------------------------------
  bool isTouchEnabled() const;
  // Off also drops a held touch (and ends its drag).
  void setTouchEnabled(bool enabled);
  // True from an accepted touch-down until it is lifted or cancelled.
  bool dragging() const { return dragging_; }
  bool isDragging() const { return dragging_; }
  // True once the held touch has passed the move threshold.
  bool isTouchMoved() const { return touchMoved_; }
  // The last move applied while dragging (container points).
  Vec2 getScrollDistance() const { return scrollDistance_; }
  // The held touches (at most one); subclasses may empty the record (see touchRecord()).
  const std::vector<RefPtr<Touch>>& getTouches() const { return touches_; }
  bool isHoldingTouch(const Touch* touch) const;
  // Whether a finger that went down at `start` and is now at `now` has passed the move threshold
  // along the direction (world points).
  bool passesMoveThreshold(Vec2 start, Vec2 now) const;

  virtual bool onTouchBegan(Touch* touch);
  virtual void onTouchMoved(Touch* touch);
  virtual void onTouchEnded(Touch* touch);
  virtual void onTouchCancelled(Touch* touch);

  // Takes over a touch that `source`, a widget inside the view, claimed and whose finger has
  // started a drag (see scroll_hand_off.h): runs onTouchBegan with it and counts it as moved at
  // once. False when the view refuses it.
  bool adoptDraggedTouch(Touch* touch, Node* source);

  // Draws the children clipped to the view rectangle.
  void visit(Renderer& renderer, const DrawContext& parentContext) override;

protected:
  ScrollView();
  ~ScrollView() override;
  bool init(Size viewSize, Node* container);

  // Mutable record of held touches, for subclasses that must forget a touch.
  std::vector<RefPtr<Touch>>& touchRecord() { return touches_; }
  // Tells the delegate that the offset changed.
  void notifyScrolled();
  bool hasVisibleAncestors() const;
  // A subclass that takes `node` out of the container (recycling) calls this first: a touch that
  // a widget inside `node` handed over can no longer reach the view, so it ends here as lifted.
  void handOffSourceLeaving(Node* node);

private:
  bool scrollsX() const { return direction_ == Direction::Horizontal || direction_ == Direction::Both; }
  bool scrollsY() const { return direction_ == Direction::Vertical || direction_ == Direction::Both; }
  Vec2 minInset() const;
  Vec2 maxInset() const;
  // The offset clamped to the bounds (short content at the top-left) on the scrolled axes.
  Vec2 clampedOffset(Vec2 offset) const;
  Vec2 touchInView(const Touch* touch) const;
  void startDeceleration();
  void stopDeceleration();
  void decelerationStep();
  void animatedScrollStep();
  void animatedScrollFinished();
  void endDrag();

  RefPtr<Node> container_;
  RefPtr<EventListenerTouchOneByOne> listener_;
  RefPtr<Action> animatedScroll_;
  ScrollViewDelegate* delegate_ = nullptr;
  Direction direction_ = Direction::Both;
  bool bounceable_ = true;
  float decelerationFactor_ = 1.0f;
  float stopDistance_ = 1.0f;

  std::vector<RefPtr<Touch>> touches_;
  bool dragging_ = false;
  bool touchMoved_ = false;
  Vec2 touchStart_;  // world, where the held finger went down
  Vec2 touchPoint_;  // view space, where the container last followed the finger
  Vec2 scrollDistance_;
  RefPtr<Node> handOffSource_;  // the widget that handed the held touch over, if any
};

}  // namespace engine
