/*
 * Checks a backdrop layer that covers the window and keeps touches from what lies under it. The
 * fixture puts a probe widget below the layer and records both sides: widgetLog holds what got
 * through, releases what the layer reported to its target. A touch the layer accepts appears only
 * in releases; one it refuses, because it is hidden, disabled or a scene layer in a paused game,
 * goes on to the widget.
 */
#include "framework/ui/qvortalis_touch_layer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/app/director.h"
#include "game/tmorl_game_manager.h"
#include "touch_fixture.h"

namespace gt_testing {
namespace {

using engine::Vec2;

class QvortalisTouchLayerTest : public TouchTest {
protected:
  // A backdrop over the whole window (centred, as popups place it) above a widget.
  QvortalisTouchLayer* makeBackdrop(enumTouchObjectState state) {
    widget = ProbeWidget::create(scene(), {500, 400}, {100, 60}, &widgetLog);
    QvortalisTouchLayer* layer = QvortalisTouchLayer::create({0, 0, 0, 153}, state);
    engine::Size window = engine::Director::getInstance()->getWinSize();
    layer->setPosition(window.width / 2, window.height / 2);
    // The z-order of 10 puts the layer above the widget, so it is offered a touch first.
    scene()->addChild(layer, 10);
    // Keeps the touch's id rather than the touch itself, so the records do not depend on how long
    // that object lives.
    layer->setTarget([this](engine::Touch* touch, engine::Node* node) { releases.emplace_back(touch->getId(), node); });
    return layer;
  }
  void tap(int finger, Vec2 p) {
    down(finger, p);
    up(finger, p);
  }

  ProbeWidget* widget = nullptr;
  TouchLog widgetLog;
  std::vector<std::pair<int, engine::Node*>> releases;
};

TEST_F(QvortalisTouchLayerTest, AWindowSizedColourLayerPlacedByItsAnchor) {
  QvortalisTouchLayer* layer = makeBackdrop(TOUCH_OBJECT_POPUP);
  EXPECT_EQ(layer->getContentSize(), engine::Director::getInstance()->getWinSize());
  EXPECT_EQ(layer->getUserTouchArea(), layer->getContentSize());
  // Needed for placing by the centre: with the anchor ignored, a layer set at (512, 384) would
  // begin there instead of at (0, 0).
  EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
  EXPECT_EQ(layer->getColor(), engine::colors::black);
  EXPECT_EQ(layer->getOpacity(), 153);
  EXPECT_EQ(layer->getTouchObjectState(), TOUCH_OBJECT_POPUP);
  EXPECT_EQ(layer->getBoundingBox(), engine::Rect(0, 0, 1024, 768));
}

TEST_F(QvortalisTouchLayerTest, ItSwallowsEveryTouchAndReportsTheRelease) {
  addCatchAll();
  QvortalisTouchLayer* layer = makeBackdrop(TOUCH_OBJECT_POPUP);
  // One point on the widget, two just inside opposite corners and one on open ground, so both the
  // reach of the layer and its hold over the widget are tested.
  for (Vec2 p : {Vec2{500, 400}, Vec2{1, 1}, Vec2{1023, 767}, Vec2{10, 700}}) tap(0, p);
  EXPECT_TRUE(widgetLog.empty());
  EXPECT_TRUE(below.empty());
  ASSERT_EQ(releases.size(), 4u);
  // The cast gives the pair the same type as the recorded one, which holds a plain Node pointer.
  EXPECT_EQ(releases[0], std::make_pair(0, static_cast<engine::Node*>(layer)));
  // Hidden or disabled, it lets the widget under it be pressed.
  layer->setVisible(false);
  tap(1, {500, 400});
  // Shown again before it is disabled, so that the second tap is let through by the disabling
  // alone.
  layer->setVisible(true);
  layer->setUserInteractionEnable(false);
  tap(2, {500, 400});
  EXPECT_EQ(widgetLog, TouchLog({"begin 1", "end 1", "begin 2", "end 2"}));
  EXPECT_EQ(releases.size(), 4u);
  // A press that slides or is cancelled reports nothing.
  layer->setUserInteractionEnable(true);
  down(3, {500, 400});
  // (520, 410) is still on the layer, so leaving its area is not what silences this press.
  move(3, {520, 410});
  cancel(3, {520, 410});
  EXPECT_EQ(releases.size(), 4u);
}

TEST_F(QvortalisTouchLayerTest, PausedGameStopsOnlyASceneLayer) {
  addCatchAll();
  QvortalisTouchLayer* popupLayer = makeBackdrop(TOUCH_OBJECT_POPUP);
  TMorlGameManager::getInstance()->setGamePaused(true);
  tap(0, {500, 400});
  EXPECT_EQ(releases.size(), 1u);
  // Taken away so that only the scene layer stands over the widget; the popup layer would
  // otherwise go on swallowing touches while the game is paused.
  popupLayer->removeFromParent();
  QvortalisTouchLayer* sceneLayer = QvortalisTouchLayer::create({0, 0, 0, 0}, TOUCH_OBJECT_SCENE);
  sceneLayer->setPosition(512, 384);
  scene()->addChild(sceneLayer, 10);
  tap(1, {500, 400});
  // Refused: the widget under it (a default widget) gets the touch.
  EXPECT_EQ(widgetLog, TouchLog({"begin 1", "end 1"}));
  // Clears the flag on the shared manager, which would otherwise stay paused for later tests.
  TMorlGameManager::getInstance()->setGamePaused(false);
}

}  // namespace
}  // namespace gt_testing
