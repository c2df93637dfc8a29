/*
 * Builds the probe widget and the catch-all listener and ties the game manager's life to each
 * test. A touch given to the dispatcher either ends as an entry in the probe's log or falls
 * through to the catch-all, which writes to below.
 */
#include "touch_fixture.h"

#include "engine/app/director.h"
#include "engine/events/event_listener_touch.h"
#include "game/tmorl_game_manager.h"

namespace gt_testing {

ProbeWidget* ProbeWidget::create(engine::Node* parent, engine::Vec2 position, engine::Size size, TouchLog* log,
                                 enumTouchObjectState state) {
  auto* widget = new ProbeWidget(log, state);
  widget->autorelease();
  widget->setContentSize(size);
  widget->setAnchorPoint({0.5f, 0.5f});
  widget->setPosition(position);
  widget->addEventListenerForSingleTouch(widget);
  widget->setUserTouchAreaSize(size);
  parent->addChild(widget);
  return widget;
}

// A wrong node is reported without stopping the test, and the entry is still written, so the log
// comparison stays meaningful.
void ProbeWidget::note(const char* call, engine::Touch* touch, engine::Node* node) {
  EXPECT_EQ(node, this) << call << ": the widget's calls name its own node";
  log_->push_back(std::string(call) + " " + std::to_string(touch->getId()));
}

bool ProbeWidget::ccTouchBegin(engine::Touch* touch, engine::Node* node) {
  note("begin", touch, node);
  // The entry comes first, so a refusal is visible as a "begin" with no "end" after it.
  return acceptsTouchDown(state_) && claims;
}

void ProbeWidget::ccTouchMove(engine::Touch* touch, engine::Node* node) {
  note("move", touch, node);
  // Ends the press while the move is still being handled: the log gets "move 0", then "end 0", and
  // the later moves and the lift add nothing.
  if (endOnMove) ccTouchEndFromChild(touch, this);
}

void ProbeWidget::ccTouchEnd(engine::Touch* touch, engine::Node* node) { note("end", touch, node); }

void ProbeWidget::ccTouchCancel(engine::Touch* touch, engine::Node* node) { note("cancel", touch, node); }

void TouchTest::SetUp() {
  GameStateTest::SetUp();
  TMorlGameManager::getInstance();
}

void TouchTest::TearDown() {
  // Touches still held are cancelled while the game manager exists; then the teardown goes in the
  // reverse order of SetUp.
  dispatcher()->cancelAllTouches();
  TMorlGameManager::destroyInstance();
  GameStateTest::TearDown();
}

void TouchTest::addCatchAll() {
  engine::Node* node = engine::Node::create();
  // The z-order of -100 puts the node behind widgets added at the default order, so it is offered
  // a touch after them.
  scene()->addChild(node, -100);
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](engine::Touch* t) {
    below.push_back("began " + std::to_string(t->getId()));
    // Claiming is what brings the later end or cancel of the same touch to this listener.
    return true;
  };
  listener->onTouchEnded = [this](engine::Touch* t) { below.push_back("ended " + std::to_string(t->getId())); };
  listener->onTouchCancelled = [this](engine::Touch* t) { below.push_back("cancelled " + std::to_string(t->getId())); };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

engine::EventDispatcher* TouchTest::dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace gt_testing
