#pragma once
// A stage for the touch tests: the game's state fixture (fresh director running an empty scene,
// own store) plus the game manager, whose visibility walk and paused flag the widgets consult.
// Touches go through the engine's event dispatcher exactly as the platform feeds them.
//
// `ProbeWidget` is the smallest widget on the touch mix-in: a node of a given size whose four
// calls are logged as "<call> <finger>", and whose ccTouchBegin claims when its state allows and
// `claims` is set. `below` is a catch-all listener drawn under everything, standing in for the
// base scene: its log shows which touches went past the widgets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/event_dispatcher.h"
#include "engine/events/touch.h"
#include "engine/scene/node.h"
#include "framework/state_fixture.h"
#include "framework/ui/qvortalis_touch_manager.h"

namespace gt_testing {

using TouchLog = std::vector<std::string>;

class ProbeWidget : public engine::Node, public QvortalisTouchManager {
public:
  // A widget of `size` at `position` (anchor (0.5, 0.5)) in `parent`; its touch area is its size.
  static ProbeWidget* create(engine::Node* parent, engine::Vec2 position, engine::Size size, TouchLog* log,
                             enumTouchObjectState state = TOUCH_OBJECT_DEFAULT);

  engine::Rect getRect() override { return getRectCalculation(getAnchorPoint(), getUserTouchArea()); }
  bool ccTouchBegin(engine::Touch* touch, engine::Node* node) override;
  void ccTouchMove(engine::Touch* touch, engine::Node* node) override;
  void ccTouchEnd(engine::Touch* touch, engine::Node* node) override;
  void ccTouchCancel(engine::Touch* touch, engine::Node* node) override;

  void setTouchArea(engine::Size size) { setUserTouchAreaSize(size); }
  bool claims = true;
  // Finishes the press from inside its own move handling (ccTouchEndFromChild).
  bool endOnMove = false;

private:
  ProbeWidget(TouchLog* log, enumTouchObjectState state) : log_(log), state_(state) {}
  void note(const char* call, engine::Touch* touch, engine::Node* node);

  TouchLog* log_;
  enumTouchObjectState state_;
};

class TouchTest : public GameStateTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // A node under everything with a listener that claims every touch and logs it.
  void addCatchAll();
  void down(int id, engine::Vec2 p) { dispatcher()->touchesBegan(id, p); }
  void move(int id, engine::Vec2 p) { dispatcher()->touchesMoved(id, p); }
  void up(int id, engine::Vec2 p) { dispatcher()->touchesEnded(id, p); }
  void cancel(int id, engine::Vec2 p) { dispatcher()->touchesCancelled(id, p); }
  static engine::EventDispatcher* dispatcher();

  TouchLog below;
};

}  // namespace gt_testing
