/*
 * Passes the engine's touch callbacks on to a widget's cc-handlers through one captured flag: a
 * touch-down that ccTouchBegin accepts sets it, and move, end and cancel do nothing without it.
 * addEventListenerForSingleTouch has to run first, because it sets the node that the hit test
 * measures against and that the destructor unregisters.
 */
#include "framework/ui/qvortalis_touch_manager.h"

#include "engine/app/director.h"
#include "engine/app/director_instance.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"
#include "engine/scene/node.h"
#include "framework/qvortalis_game_manager.h"

QvortalisTouchManager::~QvortalisTouchManager() {
  // The listeners call back into this object: they go before it does. The director may already be
  // gone at shutdown, and must not be brought back for this.
  if (!targetNode_) return;
  if (engine::Director* director = engine::existingDirector()) {
    if (engine::EventDispatcher* dispatcher = director->getEventDispatcher())
      dispatcher->removeEventListenersForTarget(targetNode_);
  }
}

void QvortalisTouchManager::addEventListenerForSingleTouch(engine::Node* node) {
  targetNode_ = node;
  // Switches set before this call are overwritten here, so sharing or disabling has to be set
  // after it.
  userInteractionEnable_ = true;
  shareListener_ = false;
  touchCaptured_ = false;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  // The callbacks hold a bare `this`, and they call the z-handlers virtually, so a subclass's
  // override is reached.
  listener->onTouchBegan = [this](engine::Touch* touch) { return zTouchBegan(touch); };
  listener->onTouchMoved = [this](engine::Touch* touch) { zTouchMoved(touch); };
  listener->onTouchEnded = [this](engine::Touch* touch) { zTouchEnded(touch); };
  listener->onTouchCancelled = [this](engine::Touch* touch) { zTouchCancelled(touch); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

bool QvortalisTouchManager::zTouchBegan(engine::Touch* touch) {
  // These early returns come before the flag is cleared, so a touch-down on a disabled or hidden
  // widget leaves an earlier press captured.
  if (!userInteractionEnable_ || !targetNode_) return false;
  if (!QvortalisGameManager::getInstance()->hasVisibleParents(targetNode_)) return false;
  if (!targetNode_->isVisible()) return false;
  // One flag for every finger: a new touch-down forgets an earlier press before its own test.
  touchCaptured_ = false;
  if (isInsideRect(touch)) touchCaptured_ = ccTouchBegin(touch, targetNode_);
  if (touchCaptured_ && shareListener_) {
    ccTouchEnd(touch, targetNode_);
    touchCaptured_ = false;
  }
  return touchCaptured_;
}

void QvortalisTouchManager::zTouchMoved(engine::Touch* touch) {
  if (!touchCaptured_) return;
  if (isInsideRect(touch)) {
    ccTouchMove(touch, targetNode_);
  } else {
    zTouchCancelled(touch);  // dropped for good: coming back inside brings nothing back
  }
}

void QvortalisTouchManager::zTouchEnded(engine::Touch* touch) {
  if (!touchCaptured_) return;
  // Cleared before the handler runs, so a handler that comes back through ccTouchEndFromChild
  // cannot fire a second time.
  touchCaptured_ = false;
  ccTouchEnd(touch, targetNode_);
}

void QvortalisTouchManager::zTouchCancelled(engine::Touch* touch) {
  if (!touchCaptured_) return;
  touchCaptured_ = false;
  ccTouchCancel(touch, targetNode_);
}

void QvortalisTouchManager::ccTouchMove(engine::Touch*, engine::Node*) {}

void QvortalisTouchManager::ccTouchEndFromChild(engine::Touch* touch, engine::Node* node) {
  if (!touchCaptured_) return;
  // The lift that follows finds the flag clear, so the press does not fire twice.
  touchCaptured_ = false;
  ccTouchEnd(touch, node);
}

engine::Rect QvortalisTouchManager::getRectCalculation(engine::Vec2 anchor, engine::Size size) {
  // A 100 x 40 size with anchor (0.5, 0.5) gives origin (-50, -20) and reaches to (50, 20).
  return {-size.width * anchor.x, -size.height * anchor.y, size.width, size.height};
}

bool QvortalisTouchManager::acceptsTouchDown(enumTouchObjectState state) {
  return state != TOUCH_OBJECT_SCENE || !QvortalisGameManager::getInstance()->getGamePaused();
}

bool QvortalisTouchManager::isInsideRect(engine::Touch* touch) {
  // Measured from the anchor point, like the rectangle; corner-based coordinates would shift the
  // hit area by the anchor offset.
  engine::Vec2 point = targetNode_->convertToNodeSpaceAR(touch->getLocation());
  return getRect().containsPoint(point);
}
