/*
 * Builds a colour layer whose hit area starts as its whole content size, and hands the end of a
 * press to a callback. The touch manager base tracks the press and calls the ccTouch methods here.
 */
#include "framework/ui/qvortalis_touch_layer.h"

QvortalisTouchLayer* QvortalisTouchLayer::create(const engine::Color4B& color, enumTouchObjectState state) {
  auto* layer = new QvortalisTouchLayer(color, state);
  layer->autorelease();
  layer->setIgnoreAnchorPointForPosition(false);
  layer->setUserTouchAreaSize(layer->getContentSize());  // the window
  layer->addEventListenerForSingleTouch(layer);
  return layer;
}

QvortalisTouchLayer::QvortalisTouchLayer(const engine::Color4B& color, enumTouchObjectState state)
    : engine::LayerColor(color), state_(state) {}

void QvortalisTouchLayer::setUserTouchArea(engine::Vec2 scale) {
  engine::Size content = getContentSize();
  setUserTouchAreaSize({content.width * scale.x, content.height * scale.y});
}

engine::Rect QvortalisTouchLayer::getRect() { return getRectCalculation(getAnchorPoint(), getUserTouchArea()); }

// Returning true captures the press, even when no target is set.
bool QvortalisTouchLayer::ccTouchBegin(engine::Touch*, engine::Node*) { return acceptsTouchDown(state_); }

void QvortalisTouchLayer::ccTouchMove(engine::Touch*, engine::Node*) {}

void QvortalisTouchLayer::ccTouchEnd(engine::Touch* touch, engine::Node*) {
  // The touch is passed along with the layer, so the target can tell where the press was lifted.
  if (target_) target_(touch, this);
}

void QvortalisTouchLayer::ccTouchCancel(engine::Touch*, engine::Node*) {}
