#pragma once
// The touch contract of every touchable widget of the toolkit (image and check buttons, touch
// labels, touch layers) and of the base scene.
//
// `QvortalisTouchManager` is a mix-in: a widget derives from an engine node class first and from
// it second, and calls `addEventListenerForSingleTouch(this)` once when it is made. The mix-in
// then registers a one-touch-at-a-time listener with swallowing for the node, at the node's
// scene-graph priority (front-most first; a claimed touch is offered to nobody else), and turns
// the engine's four touch phases into the four calls a widget implements:
//
//   ccTouchBegin(touch, node) -> bool  a touch-down inside the hit rectangle of an enabled widget
//                                      whose node and ancestors are all visible; true claims it
//   ccTouchMove(touch, node)           a claimed touch moved and is still inside the rectangle
//   ccTouchEnd(touch, node)            the claimed touch was lifted: where a widget fires
//   ccTouchCancel(touch, node)         the claimed touch was cancelled by the system or slid out
//                                      of the rectangle: restore the idle look, fire nothing
//
// The hit rectangle is `getRect()`, in the node's coordinates measured from its anchor point;
// every widget of the toolkit answers `getRectCalculation(anchor point, user touch area)`.
//
// One captured flag per widget (not per finger) links touch-down to touch-up. A second finger
// going down clears it before its own hit test, so a second finger landing outside drops the
// first finger's press. A claimed finger that slides out of the rectangle is cancelled for good:
// sliding back in and lifting fires nothing. With `setShareListener(true)` a claimed touch-down
// is turned into a touch-up at once and not kept, so the widget fires on touch-down and the touch
// goes on to the nodes below it.
//
// The engine hands its touch callbacks the touch alone, so the z-handlers take no event. The
// toolkit has no all-at-once (multi-touch) listener: no widget of the game uses one.
//
// The listener lives as long as the widget: the destructor removes every listener registered for
// the target node (not its children's). Main thread only.

#include "engine/base/geometry.h"
#include "framework/ui/qvortalis_touch_object_state.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class QvortalisTouchManager {
public:
  QvortalisTouchManager() = default;
  QvortalisTouchManager(const QvortalisTouchManager&) = delete;
  QvortalisTouchManager& operator=(const QvortalisTouchManager&) = delete;

  // --- the engine's phases (a subclass may override them) ---------------------------------------
  // Touch-down: answers whether the widget claims (and swallows) the touch.
  virtual bool zTouchBegan(engine::Touch* touch);
  virtual void zTouchMoved(engine::Touch* touch);
  virtual void zTouchEnded(engine::Touch* touch);
  virtual void zTouchCancelled(engine::Touch* touch);

  // --- switches ---------------------------------------------------------------------------------
  // When false the widget ignores touch-downs, which pass on to what lies below.
  virtual bool getUserInteractionEnable() const { return userInteractionEnable_; }
  virtual void setUserInteractionEnable(bool enable) { userInteractionEnable_ = enable; }
  // Size of the hit rectangle, in the node's points.
  virtual engine::Size getUserTouchArea() const { return userTouchArea_; }
  virtual bool getShareListener() const { return shareListener_; }
  virtual void setShareListener(bool share) { shareListener_ = share; }

  virtual ~QvortalisTouchManager();

  // --- the widget's part ------------------------------------------------------------------------
  virtual engine::Rect getRect() = 0;
  virtual bool ccTouchBegin(engine::Touch* touch, engine::Node* node) = 0;
  virtual void ccTouchMove(engine::Touch* touch, engine::Node* node);  // nothing by default
  virtual void ccTouchEnd(engine::Touch* touch, engine::Node* node) = 0;
  virtual void ccTouchCancel(engine::Touch* touch, engine::Node* node) = 0;

  // --- helpers ----------------------------------------------------------------------------------
  // Binds the widget to `node`: enabled, not sharing, nothing captured; registers the listener.
  void addEventListenerForSingleTouch(engine::Node* node);
  // Finishes a captured press early (a widget calls it from its own move handling): clears the
  // flag and calls ccTouchEnd with `node`. Nothing when no touch is captured.
  void ccTouchEndFromChild(engine::Touch* touch, engine::Node* node);
  // The rectangle of `size` laid over the anchor point as the anchor lies over the node:
  // origin (-width x anchor.x, -height x anchor.y).
  static engine::Rect getRectCalculation(engine::Vec2 anchor, engine::Size size);
  // Whether a widget of `state` may claim a touch-down now: a scene widget may not while the game
  // is paused (the game manager's flag); every other widget may.
  static bool acceptsTouchDown(enumTouchObjectState state);

  engine::Node* getTargetNode() const { return targetNode_; }
  bool isTouchCaptured() const { return touchCaptured_; }

protected:
  void setUserTouchAreaSize(engine::Size size) { userTouchArea_ = size; }

private:
  // The touch location inside the hit rectangle (in the target's anchor-relative space).
  bool isInsideRect(engine::Touch* touch);

  engine::Node* targetNode_ = nullptr;  // not owned: the widget's own node
  bool touchCaptured_ = false;
  bool userInteractionEnable_ = true;
  engine::Size userTouchArea_;
  bool shareListener_ = false;
};
