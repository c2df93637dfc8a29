/*
 * Scripted fingers are fed through the engine's dispatcher to a probe widget, and two logs are
 * compared: the calls the widget received and the touches that got past it to a catch-all listener
 * beneath. The large table runs its rows one after another on a single scene and a single
 * catch-all, so each row builds its own widget and undoes its effects before the next. The later
 * tests cover pausing, overlap, the state after binding and the listener's lifetime. Log entries
 * carry the finger number, which is why many scripts use a different finger for each press.
 */
#include "framework/ui/qvortalis_touch_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/app/director.h"
#include "game/tmorl_game_manager.h"
#include "touch_fixture.h"

namespace gt_testing {
namespace {

using engine::Vec2;

// The widget sits at (500, 400), 100 x 60 around its anchor: it covers 450..550 x 370..430.
constexpr Vec2 kInside{500, 400};
// Inside the full rectangle but outside a 20 x 20 hit area, which covers only 490..510 x 390..410;
// the row with the smaller area depends on this.
constexpr Vec2 kInsideToo{540, 420};
// 50 points past the right edge at x = 550, on the same height as kInside, so only x decides the
// miss.
constexpr Vec2 kOutside{600, 400};

// What a row builds: the widget, in a parent in a grandparent in the scene.
struct Stage {
  // Both ancestors are kept so that a row can hide or scale either one and show that the widget's
  // touches depend on the whole chain above it.
  engine::Node* grandparent;
  engine::Node* parent;
  ProbeWidget* widget;
};

enum class Phase { Down, Move, Up, Cancel };
// One event of a script; finger is the touch id given to the dispatcher and the number that ends
// up in the log entries.
struct Step {
  Phase phase;
  int finger;
  Vec2 point;
};

// One scenario and its two expected logs. The rows are brace-initialised by position, so the order
// of the members matters. A null setup leaves the widget as ProbeWidget::create made it.
struct Row {
  const char* name;
  std::function<void(Stage&)> setup;
  std::vector<Step> script;
  TouchLog widget;  // the widget's calls
  TouchLog below;   // what reached the catch-all under it
};

class QvortalisTouchManagerTest : public TouchTest {
protected:
  // Builds a fresh stage, plays the script, compares both logs and clears up. The widget keeps a
  // pointer to the local log, so the stage has to leave the scene before this returns.
  void run(const Row& row) {
    SCOPED_TRACE(row.name);
    TouchLog log;
    // The catch-all outlives the row, so its log is emptied here; otherwise the entries of the row
    // before would count against this one.
    below.clear();
    Stage stage{engine::Node::create(), engine::Node::create(), nullptr};
    scene()->addChild(stage.grandparent);
    stage.grandparent->addChild(stage.parent);
    stage.widget = ProbeWidget::create(stage.parent, {500, 400}, {100, 60}, &log);
    // Setup runs after the widget is bound and placed but before the first touch, so its changes
    // override the defaults set at creation.
    if (row.setup) row.setup(stage);
    for (const Step& step : row.script) {
      switch (step.phase) {
        case Phase::Down: down(step.finger, step.point); break;
        case Phase::Move: move(step.finger, step.point); break;
        case Phase::Up: up(step.finger, step.point); break;
        case Phase::Cancel: cancel(step.finger, step.point); break;
      }
    }
    // Both logs are compared whole, so an extra call, a missing one or a different order fails the
    // row.
    EXPECT_EQ(log, row.widget);
    EXPECT_EQ(below, row.below);
    // Whichever way a press finished, by lift, cancel, slide-out or a second finger, no row may
    // end with the widget still holding a touch.
    EXPECT_FALSE(stage.widget->isTouchCaptured());
    // The next row starts from nothing: no finger down, the game running.
    dispatcher()->cancelAllTouches();
    // Removing the grandparent takes the parent and the widget along, so the next row's widget at
    // the same place has no rival.
    stage.grandparent->removeFromParent();
    TMorlGameManager::getInstance()->setGamePaused(false);
  }
};

Step fingerDown(int finger, Vec2 p) { return {Phase::Down, finger, p}; }
Step fingerMove(int finger, Vec2 p) { return {Phase::Move, finger, p}; }
Step fingerUp(int finger, Vec2 p) { return {Phase::Up, finger, p}; }
Step fingerCancel(int finger, Vec2 p) { return {Phase::Cancel, finger, p}; }

// Has the signature of a row's setup and ignores the stage, because the pause belongs to the game
// manager; run lifts it again after the row.
void paused(Stage&) { TMorlGameManager::getInstance()->setGamePaused(true); }
// A finger the widget claims leaves nothing in the lower log. It shows in both logs when the
// widget was asked and declined, or when the widget shares its touches. Moves never appear in the
// lower log, since the catch-all has no move handler.
TEST_F(QvortalisTouchManagerTest, EveryPathThroughTheTouchStateMachine) {
  addCatchAll();
  const Row rows[] = {
      {"a tap inside fires once and is swallowed", nullptr,
       {fingerDown(0, kInside), fingerUp(0, kInside)}, {"begin 0", "end 0"}, {}},
      {"a disabled widget lets the touch through", [](Stage& s) { s.widget->setUserInteractionEnable(false); },
       {fingerDown(0, kInside), fingerUp(0, kInside)}, {}, {"began 0", "ended 0"}},
      {"an invisible widget lets the touch through", [](Stage& s) { s.widget->setVisible(false); },
       {fingerDown(0, kInside), fingerUp(0, kInside)}, {}, {"began 0", "ended 0"}},
      {"an invisible parent lets the touch through", [](Stage& s) { s.parent->setVisible(false); },
       {fingerDown(0, kInside), fingerUp(0, kInside)}, {}, {"began 0", "ended 0"}},
      {"an invisible grandparent lets the touch through", [](Stage& s) { s.grandparent->setVisible(false); },
       {fingerDown(0, kInside), fingerUp(0, kInside)}, {}, {"began 0", "ended 0"}},
      {"a touch-down outside the rectangle is not claimed", nullptr,
       {fingerDown(0, kOutside), fingerMove(0, kInside), fingerUp(0, kInside)}, {}, {"began 0", "ended 0"}},
      {"a widget that declines in ccTouchBegin passes the touch on", [](Stage& s) { s.widget->claims = false; },
       {fingerDown(0, kInside), fingerUp(0, kInside)}, {"begin 0"}, {"began 0", "ended 0"}},
      {"moves inside are reported, then the lift fires", nullptr,
       {fingerDown(0, kInside), fingerMove(0, kInsideToo), fingerMove(0, kInside), fingerUp(0, kInside)},
       {"begin 0", "move 0", "move 0", "end 0"}, {}},
      {"sliding out cancels once; coming back and lifting fires nothing", nullptr,
       {fingerDown(0, kInside), fingerMove(0, kOutside), fingerMove(0, {700, 400}), fingerMove(0, kInside), fingerUp(0, kInside)},
       {"begin 0", "cancel 0"}, {}},
      {"a system cancel cancels the press", nullptr,
       {fingerDown(0, kInside), fingerCancel(0, kInside)}, {"begin 0", "cancel 0"}, {}},
      {"a cancel without a press does nothing", [](Stage& s) { s.widget->claims = false; },
       {fingerDown(0, kInside), fingerCancel(0, kInside)}, {"begin 0"}, {"began 0", "cancelled 0"}},
      {"share mode fires on touch-down and the touch goes on below",
       [](Stage& s) { s.widget->setShareListener(true); },
       {fingerDown(0, kInside), fingerMove(0, kInsideToo), fingerUp(0, kInside)}, {"begin 0", "end 0"}, {"began 0", "ended 0"}},
      {"a second finger outside drops the first finger's press", nullptr,
       {fingerDown(0, kInside), fingerDown(1, kOutside), fingerUp(0, kInside), fingerUp(1, kOutside)},
       {"begin 0"}, {"began 1", "ended 1"}},
      {"a second finger inside takes the one flag: the first lift ends it", nullptr,
       {fingerDown(0, kInside), fingerDown(1, kInsideToo), fingerUp(0, kInside), fingerUp(1, kInsideToo)},
       {"begin 0", "begin 1", "end 0"}, {}},
      {"ccTouchEndFromChild finishes the press early", [](Stage& s) { s.widget->endOnMove = true; },
       {fingerDown(0, kInside), fingerMove(0, kInsideToo), fingerMove(0, kInside), fingerUp(0, kInside)}, {"begin 0", "move 0", "end 0"}, {}},
      {"paused: a default widget still works", paused,
       {fingerDown(0, kInside), fingerUp(0, kInside)}, {"begin 0", "end 0"}, {}},
      {"the hit area can be smaller than the node", [](Stage& s) { s.widget->setTouchArea({20, 20}); },
       {fingerDown(0, kInsideToo), fingerUp(0, kInsideToo), fingerDown(1, {505, 405}), fingerUp(1, {505, 405})},
       {"begin 1", "end 1"}, {"began 0", "ended 0"}},
      {"the rectangle follows the anchor point", [](Stage& s) { s.widget->setAnchorPoint({0, 0}); },
       // The node now covers 500..600 x 400..460.
       {fingerDown(0, {470, 390}), fingerUp(0, {470, 390}), fingerDown(1, {590, 450}), fingerUp(1, {590, 450})},
       {"begin 1", "end 1"}, {"began 0", "ended 0"}},
      {"the rectangle is in the node's space: a scaled parent shrinks it",
       [](Stage& s) {
         // The centre goes from (500, 400) to (250, 200) and the half size from 50 x 30 to 25 x
         // 15, so kInside now misses and (270, 210) hits.
         s.parent->setScale(0.5f);  // about the parent's origin: the widget covers 225..275 x 185..215
       },
       {fingerDown(0, kInside), fingerUp(0, kInside), fingerDown(1, {270, 210}), fingerUp(1, {270, 210})},
       {"begin 1", "end 1"}, {"began 0", "ended 0"}},
  };
  // The rows share the scene and the game manager, so a setup that changes anything outside its
  // own stage needs a matching reset in run.
  for (const Row& row : rows) run(row);
}

// Scene widgets refuse touch-downs while the game is paused; popup and default widgets do not.
TEST_F(QvortalisTouchManagerTest, PausedGameRefusesOnlySceneWidgets) {
  addCatchAll();
  // Here fires means that the widget claims the press and gets its end call, not merely that it is
  // asked.
  struct Case {
    enumTouchObjectState state;
    bool paused;
    bool fires;
  };
  const Case cases[] = {
      {TOUCH_OBJECT_SCENE, false, true},  {TOUCH_OBJECT_SCENE, true, false},  {TOUCH_OBJECT_POPUP, true, true},
      {TOUCH_OBJECT_POPUP, false, true},  {TOUCH_OBJECT_DEFAULT, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << (c.paused ? ", paused" : ", running"));
    TouchLog log;
    below.clear();
    ProbeWidget* widget = ProbeWidget::create(scene(), {500, 400}, {100, 60}, &log, c.state);
    // Set on every pass, so a case does not inherit the pause of the one before it.
    TMorlGameManager::getInstance()->setGamePaused(c.paused);
    down(0, kInside);
    up(0, kInside);
    // A refused press still logs "begin 0", because the probe writes its entry before it asks
    // whether its state accepts the touch.
    EXPECT_EQ(log, c.fires ? TouchLog({"begin 0", "end 0"}) : TouchLog({"begin 0"}));
    // Refusing must also leave the touch free: the catch-all gets both its start and its end.
    EXPECT_EQ(below, c.fires ? TouchLog() : TouchLog({"began 0", "ended 0"}));
    // Without this the next case's widget would lie over this one, and a refused touch would reach
    // the old widget, whose log is gone by then.
    widget->removeFromParent();
  }
  TMorlGameManager::getInstance()->setGamePaused(false);
}

TEST_F(QvortalisTouchManagerTest, TheFrontMostWidgetClaimsFirst) {
  addCatchAll();
  TouchLog back, front;
  ProbeWidget::create(scene(), {500, 400}, {100, 60}, &back);
  // Added later to the same parent, so it is drawn in front. It covers 470..570 and the back one
  // 450..550, so kInside at x = 500 lies in both.
  ProbeWidget* top = ProbeWidget::create(scene(), {520, 400}, {100, 60}, &front);
  down(0, kInside);
  up(0, kInside);
  EXPECT_EQ(front, TouchLog({"begin 0", "end 0"}));
  // The back widget is not even asked: the front one's claim ends the search.
  EXPECT_EQ(back, TouchLog());
  // Disabled, the front widget lets the one behind it have the touch.
  top->setUserInteractionEnable(false);
  down(1, kInside);
  up(1, kInside);
  EXPECT_EQ(back, TouchLog({"begin 1", "end 1"}));
}

TEST_F(QvortalisTouchManagerTest, BindingResetsTheSwitchesAndTheRectangleSitsOnTheAnchor) {
  TouchLog log;
  ProbeWidget* widget = ProbeWidget::create(scene(), {500, 400}, {100, 60}, &log);
  EXPECT_EQ(widget->getTargetNode(), widget);
  EXPECT_TRUE(widget->getUserInteractionEnable());
  EXPECT_FALSE(widget->getShareListener());
  EXPECT_EQ(widget->getUserTouchArea(), engine::Size(100, 60));
  // The origin is minus the anchor times the size: -0.5 * 100 = -50 and -0.5 * 60 = -30. With
  // anchor (0, 1) below it is 0 and -60.
  EXPECT_EQ(QvortalisTouchManager::getRectCalculation({0.5f, 0.5f}, {100, 60}), engine::Rect(-50, -30, 100, 60));
  EXPECT_EQ(QvortalisTouchManager::getRectCalculation({0, 1}, {100, 60}), engine::Rect(0, -60, 100, 60));
  // ccTouchEndFromChild without a captured press does nothing.
  widget->ccTouchEndFromChild(nullptr, widget);
  EXPECT_TRUE(log.empty());
}

TEST_F(QvortalisTouchManagerTest, AWidgetTakesItsListenerWithIt) {
  TouchLog log;
  // Counted relative to the start, so listeners that the fixture itself may have registered do not
  // matter.
  std::size_t before = dispatcher()->getListenerCount();
  ProbeWidget* widget = ProbeWidget::create(scene(), {500, 400}, {100, 60}, &log);
  ProbeWidget::create(widget, {0, 0}, {10, 10}, &log);  // a child keeps its own listener
  EXPECT_EQ(dispatcher()->getListenerCount(), before + 2);
  widget->removeFromParent();
  frame(0);  // the frame's end lets the last reference go: the widget and its child are destroyed
  EXPECT_EQ(dispatcher()->getListenerCount(), before);
  // A touch where the widget used to be must reach neither it nor its child; both would have
  // written to this log.
  down(0, kInside);
  up(0, kInside);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace gt_testing
