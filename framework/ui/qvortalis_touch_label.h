#pragma once
// A text label that reports taps: the smallest touchable widget of the toolkit.
//
// It shows its text in a TrueType or OpenType font from "res/fonts/" and calls its target with
// itself when a press on it is lifted (see qvortalis_touch_manager.h for what counts as a press).
// Its hit area is the text's size when it is made; changing the text later leaves the hit area
// as it was until `setUserTouchArea` is called. A label of state TOUCH_OBJECT_SCENE refuses
// touch-downs while the game is paused.

#include <functional>
#include <string>

#include "engine/scene/label.h"
#include "framework/ui/qvortalis_touch_manager.h"

class QvortalisTouchLabel : public engine::Label, public QvortalisTouchManager {
public:
  using Target = std::function<void(QvortalisTouchLabel* label)>;

  // A new, autoreleased label in "res/fonts/" + fontName at fontSize (points), in `color`.
  static QvortalisTouchLabel* createWithTTF(const std::string& text, const std::string& fontName,
                                            float fontSize, const engine::Color4B& color,
                                            enumTouchObjectState state);

  // Replaces the callable run on a tap (empty: taps do nothing).
  void setTarget(Target target) { target_ = std::move(target); }
  void setUserTouchArea(engine::Size size) { setUserTouchAreaSize(size); }
  // (content width x scale.x, content height x scale.y).
  void setUserTouchArea(engine::Vec2 scale);
  enumTouchObjectState getTouchObjectState() const { return state_; }

  engine::Rect getRect() override;
  bool ccTouchBegin(engine::Touch* touch, engine::Node* node) override;
  void ccTouchMove(engine::Touch* touch, engine::Node* node) override;
  void ccTouchEnd(engine::Touch* touch, engine::Node* node) override;
  void ccTouchCancel(engine::Touch* touch, engine::Node* node) override;

protected:
  QvortalisTouchLabel(const std::string& fontFile, float fontSize, enumTouchObjectState state);
  ~QvortalisTouchLabel() override = default;

private:
  enumTouchObjectState state_;
  Target target_;
};
