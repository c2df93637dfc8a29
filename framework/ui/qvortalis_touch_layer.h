#pragma once
// A full-window colour layer that swallows every touch and reports the release: the modal
// backdrop of popups and overlays.
//
// While it is enabled and visible it claims every touch that reaches it (its hit area is the
// whole window), so nothing drawn below it can be pressed. When a press is lifted it calls its
// target with the touch and itself. Popups make it black with state TOUCH_OBJECT_POPUP; a layer
// of state TOUCH_OBJECT_SCENE would refuse touch-downs while the game is paused.

#include <functional>

#include "engine/scene/layer.h"
#include "framework/ui/qvortalis_touch_manager.h"

class QvortalisTouchLayer : public engine::LayerColor, public QvortalisTouchManager {
public:
  using Target = std::function<void(engine::Touch* touch, engine::Node* layer)>;

  // A new, autoreleased layer of `color` covering the window, positioned by its anchor point.
  static QvortalisTouchLayer* create(const engine::Color4B& color, enumTouchObjectState state);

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
  QvortalisTouchLayer(const engine::Color4B& color, enumTouchObjectState state);
  ~QvortalisTouchLayer() override = default;

private:
  enumTouchObjectState state_;
  Target target_;
};
