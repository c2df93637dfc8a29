/*
 * Builds a text label that takes part in touch handling and runs a callback when a press on it
 * ends. The touch manager base decides when a press begins, ends or is dropped and calls the
 * ccTouch methods here; they supply the hit area, the pause check and the call to the target.
 */
#include "framework/ui/qvortalis_touch_label.h"

QvortalisTouchLabel* QvortalisTouchLabel::createWithTTF(const std::string& text, const std::string& fontName,
                                                        float fontSize, const engine::Color4B& color,
                                                        enumTouchObjectState state) {
  auto* label = new QvortalisTouchLabel("res/fonts/" + fontName, fontSize, state);
  label->autorelease();
  label->setString(text);
  label->setTextColor(color);
  // The text is laid out by now, so the content size is the text's.
  label->setUserTouchAreaSize(label->getContentSize());
  label->addEventListenerForSingleTouch(label);
  return label;
}

QvortalisTouchLabel::QvortalisTouchLabel(const std::string& fontFile, float fontSize, enumTouchObjectState state)
    : engine::Label(fontFile, fontSize, engine::TextHAlignment::Center), state_(state) {}

void QvortalisTouchLabel::setUserTouchArea(engine::Vec2 scale) {
  engine::Size content = getContentSize();
  // Scales the content size as it is at this call: 200 x 40 with scale (1.5, 2) gives a 300 x 80
  // area.
  setUserTouchAreaSize({content.width * scale.x, content.height * scale.y});
}

engine::Rect QvortalisTouchLabel::getRect() { return getRectCalculation(getAnchorPoint(), getUserTouchArea()); }

bool QvortalisTouchLabel::ccTouchBegin(engine::Touch*, engine::Node*) { return acceptsTouchDown(state_); }

void QvortalisTouchLabel::ccTouchMove(engine::Touch*, engine::Node*) {}

void QvortalisTouchLabel::ccTouchEnd(engine::Touch*, engine::Node*) {
  // An empty target is skipped, since calling an empty std::function throws.
  if (target_) target_(this);
}

void QvortalisTouchLabel::ccTouchCancel(engine::Touch*, engine::Node*) {}
