#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_touch.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// A 200 x 200 view with its corner at (100, 100) over a 200 x 2000 content.
class ScrollViewTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    view = CountingScrollView::create(Size{200, 200}, Size{200, 2000});
    view->setPosition(100, 100);
    view->setDirection(ScrollView::Direction::Vertical);
    view->setDelegate(&delegate);
    delegate.shared = &events;
    view->log = &events;
    scene->addChild(view);
  }

  void reparent(Node* parent) {
    RefPtr<Node> keep(view);
    view->removeFromParentAndCleanup(false);
    parent->addChild(view);
  }

  // A drag whose last move is `lastMove` (points up the screen): down, a move that takes hold
  // past the threshold, then the last move, then the lift.
  void flick(float lastMove) {
    down({200, 150});
    move({200, 160});
    move({200, 160 + lastMove});
    up({200, 160 + lastMove});
  }

  // Frames until the momentum ends; the number of momentum steps.
  int framesUntilRest(int limit = 500) {
    int steps = 0;
    while (view->isDecelerating() && steps < limit) {
      frame();
      ++steps;
    }
    return steps;
  }

  CountingScrollView* view = nullptr;
  RecordingScrollDelegate delegate;
  std::vector<std::string> events;
};

TEST_F(ScrollViewTest, OffsetBoundsFollowViewAndContentSize) {
  EXPECT_EQ(view->minContainerOffset(), (Vec2{0, -1800}));
  EXPECT_EQ(view->maxContainerOffset(), (Vec2{0, 0}));
  EXPECT_EQ(view->getContainer()->getPosition(), view->getContentOffset());
  EXPECT_EQ(view->getZoomScale(), 1.0f);
  // The view's own node size is the view, its content size the container's.
  EXPECT_EQ(view->getViewSize(), (Size{200, 200}));
  EXPECT_EQ(view->getContentSize(), (Size{200, 2000}));
  EXPECT_EQ(view->getContainer()->getContentSize(), (Size{200, 2000}));
  EXPECT_EQ(view->getViewRect(), (Rect{100, 100, 200, 200}));
}

TEST_F(ScrollViewTest, SettingTheOffsetClampsOnlyWithoutBounce) {
  struct Case {
    bool bounce;
    Vec2 asked;
    Vec2 expected;
  };
  const Case cases[] = {
      {true, {0, 50}, {0, 50}},        {false, {0, 50}, {0, 0}},
      {false, {0, -5000}, {0, -1800}}, {false, {0, -700}, {0, -700}},
      {false, {30, -700}, {30, -700}},  // x is not scrolled, so it is not clamped either
  };
  for (const Case& c : cases) {
    view->setBounceable(c.bounce);
    view->setContentOffset(c.asked);
    EXPECT_EQ(view->getContentOffset(), c.expected) << c.bounce << " " << c.asked.y;
  }
}

TEST_F(ScrollViewTest, MomentumStopsWhenTheDistanceFallsToTheStopDistance) {
  // Each step moves by the distance, then keeps 0.95 x factor of it; it stops on the step after
  // which the distance is at most the stop distance. 40 x 0.76^n <= 3 first at n = 10;
  // 40 x 0.95^n <= 1 first at n = 72.
  struct Case {
    float factor, stopDistance, lastMove;
    int steps;
    double travel;  // sum of the distances of the steps
  };
  const Case cases[] = {
      {0.8f, 3.0f, 40, 10, 40 * (1 - std::pow(0.76, 10)) / 0.24},
      {1.0f, 1.0f, 40, 72, 40 * (1 - std::pow(0.95, 72)) / 0.05},
      {0.8f, 3.0f, 3.5f, 1, 3.5},
  };
  for (const Case& c : cases) {
    view->setDecelerationFactor(c.factor);
    view->setStopDistance(c.stopDistance);
    view->setContentOffset({0, -1800});
    view->stops = 0;
    flick(c.lastMove);
    Vec2 released = view->getContentOffset();
    EXPECT_FLOAT_EQ(released.y, -1800 + c.lastMove);
    EXPECT_TRUE(view->isDecelerating());
    EXPECT_EQ(framesUntilRest(), c.steps) << c.factor;
    EXPECT_NEAR(view->getContentOffset().y, released.y + c.travel, 0.01) << c.factor;
    EXPECT_EQ(view->stops, 1) << c.factor;
    frames(30);  // within bounds: no relocation and no second stop
    EXPECT_EQ(view->stops, 1) << c.factor;
    EXPECT_NEAR(view->getContentOffset().y, released.y + c.travel, 0.01);
  }
}

TEST_F(ScrollViewTest, MomentumTellsTheDelegateAtEveryStepAndTheHookLast) {
  view->setDecelerationFactor(0.8f);
  view->setStopDistance(3.0f);
  view->setContentOffset({0, -1800});
  events.clear();
  flick(40);
  ASSERT_EQ(events, std::vector<std::string>{"scroll"});  // the drag's one move
  framesUntilRest();
  std::vector<std::string> expected(11, "scroll");
  expected.push_back("stop");
  EXPECT_EQ(events, expected);
}

TEST_F(ScrollViewTest, BounceLetsTheDragPassTheBoundAndRelocatesAfterRelease) {
  struct Case {
    bool bounce;
    float afterDrag;   // offset y on release
    int stopsAtRest;   // momentum stop, plus the end of the relocation when there is one
  };
  const Case cases[] = {{true, 100, 2}, {false, 0, 1}};
  for (const Case& c : cases) {
    view->setBounceable(c.bounce);
    view->setContentOffset({0, 0});
    view->stops = 0;
    flick(100);  // pulls the content up past its bottom bound
    EXPECT_FLOAT_EQ(view->getContentOffset().y, c.afterDrag);
    frame();  // the first momentum step reaches the bound and stops at once
    EXPECT_FALSE(view->isDecelerating());
    EXPECT_EQ(view->stops, 1);
    frames(12);  // 0.2 s, more than the relocation
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 0})) << c.bounce;
    EXPECT_EQ(view->stops, c.stopsAtRest) << c.bounce;
  }
}

TEST_F(ScrollViewTest, BouncingMomentumStopsOnPassingTheInsetBound) {
  // From -450 with steps of 50 x 0.95^k the container passes the inset bound 0 + 0.2 x 200 = 40
  // at the 14th step (-450 + 512.3); it is not held at the bound, then it is brought back.
  view->setContentOffset({0, -500});
  flick(50);
  EXPECT_EQ(framesUntilRest(), 14);
  EXPECT_NEAR(view->getContentOffset().y, -450 + 1000 * (1 - std::pow(0.95, 14)), 0.01);
  EXPECT_EQ(view->stops, 1);
  frames(12);
  EXPECT_EQ(view->getContentOffset(), (Vec2{0, 0}));
  EXPECT_EQ(view->stops, 2);
}

TEST_F(ScrollViewTest, AnimatedOffsetReachesItsTargetThenStops) {
  view->setContentOffset({0, -1800});
  events.clear();
  view->setContentOffsetInDuration({0, -1000}, 0.5f);
  EXPECT_TRUE(view->isAnimatingContentOffset());
  frames(32);  // 0.5 s plus the first frame (elapsed 0) and a spare
  EXPECT_FALSE(view->isAnimatingContentOffset());
  EXPECT_EQ(view->getContentOffset(), (Vec2{0, -1000}));
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events.back(), "stop");
  EXPECT_EQ(events[events.size() - 2], "scroll");
  EXPECT_EQ(view->stops, 1);
  EXPECT_EQ(delegate.offsets.back(), (Vec2{0, -1000}));
}

TEST_F(ScrollViewTest, AnimatedOffsetStoppedHalfwayStaysThere) {
  view->setContentOffset({0, -1800});
  view->setContentOffsetInDuration({0, -1000}, 0.5f);
  frames(16);  // elapsed 0.25 s
  view->stopAnimatedContentOffset();
  Vec2 halfway = view->getContentOffset();
  EXPECT_NEAR(halfway.y, -1400, 20);
  std::size_t told = delegate.log.size();
  frames(40);
  EXPECT_EQ(view->getContentOffset(), halfway);
  EXPECT_EQ(delegate.log.size(), told);
  EXPECT_EQ(view->stops, 0);
}

TEST_F(ScrollViewTest, WithoutADelegateAnAnimatedOffsetEndsWithoutTheStopHook) {
  view->setDelegate(nullptr);
  view->setContentOffsetInDuration({0, -100}, 0.1f);
  frames(10);
  EXPECT_EQ(view->getContentOffset(), (Vec2{0, -100}));
  EXPECT_EQ(view->stops, 0);
}

TEST_F(ScrollViewTest, ANewAnimatedOffsetReplacesThePendingOne) {
  view->setContentOffsetInDuration({0, -1000}, 0.5f);
  frames(10);
  view->setContentOffsetInDuration({0, -200}, 0.2f);
  frames(40);
  EXPECT_EQ(view->getContentOffset(), (Vec2{0, -200}));
  EXPECT_EQ(view->stops, 1);
}

TEST_F(ScrollViewTest, TheOwnerStoppingTheContainerActionsEndsTheAnimatedOffsetQuietly) {
  view->setContentOffsetInDuration({0, -1000}, 0.5f);
  frames(5);
  view->getContainer()->stopAllActions();
  frames(2);
  EXPECT_FALSE(view->isAnimatingContentOffset());
  std::size_t told = delegate.log.size();
  frames(40);
  EXPECT_EQ(delegate.log.size(), told);
  EXPECT_EQ(view->stops, 0);
}

TEST_F(ScrollViewTest, EveryOffsetChangeIsToldWithTheNewOffset) {
  // After each step of a scenario, if the offset changed, the delegate's last report shows it.
  view->setContentOffset({0, -1800});
  Vec2 last = view->getContentOffset();
  int changes = 0;
  auto check = [&](const char* what) {
    Vec2 now = view->getContentOffset();
    if (now == last) return;
    ++changes;
    last = now;
    ASSERT_FALSE(delegate.offsets.empty()) << what;
    EXPECT_EQ(delegate.offsets.back(), now) << what;
  };
  view->setContentOffset({0, -1500});
  check("set");
  view->setContentOffsetInDuration({0, -1200}, 0.3f);
  for (int i = 0; i < 25; ++i) {
    frame();
    check("animated");
  }
  down({200, 150});
  move({200, 140});
  check("hold");
  for (float y = 130; y > 60; y -= 10) {
    move({200, y});
    check("drag");
  }
  up({200, 60});
  for (int i = 0; i < 200; ++i) {
    frame();
    check("momentum");
  }
  EXPECT_GT(changes, 30);
}

TEST_F(ScrollViewTest, TheDragCountsAsMovedOnlyPastTheThresholdAlongTheDirection) {
  struct Case {
    ScrollView::Direction direction;
    Vec2 to;  // from (200, 200)
    bool moved;
  };
  const Case cases[] = {
      {ScrollView::Direction::Vertical, {200, 206}, false},
      {ScrollView::Direction::Vertical, {200, 208}, true},
      {ScrollView::Direction::Vertical, {260, 200}, false},  // across the direction
      {ScrollView::Direction::Horizontal, {192, 200}, true},
      {ScrollView::Direction::Horizontal, {200, 260}, false},
      {ScrollView::Direction::Both, {205, 205}, true},  // 7.07 points
      {ScrollView::Direction::Both, {204, 204}, false},
  };
  for (const Case& c : cases) {
    view->setDirection(c.direction);
    view->setContentSize({2000, 2000});
    view->setContentOffset({-500, -500});
    down({200, 200});
    EXPECT_TRUE(view->dragging());
    move(c.to);
    EXPECT_EQ(view->isTouchMoved(), c.moved) << c.to.x << "," << c.to.y;
    // Taking hold does not move the content; the next move does, along the direction only.
    EXPECT_EQ(view->getContentOffset(), (Vec2{-500, -500}));
    move(c.to + Vec2{10, 10});
    Vec2 expected{-500, -500};
    if (c.moved && c.direction != ScrollView::Direction::Vertical) expected.x += 10;
    if (c.moved && c.direction != ScrollView::Direction::Horizontal) expected.y += 10;
    EXPECT_EQ(view->getContentOffset(), expected) << c.to.x << "," << c.to.y;
    cancel(c.to);
    EXPECT_FALSE(view->dragging());
    EXPECT_FALSE(view->isTouchMoved());
  }
}

TEST_F(ScrollViewTest, ATouchDownCatchesTheMomentumAndAnimation) {
  view->setContentOffset({0, -1800});
  flick(40);
  frame();
  ASSERT_TRUE(view->isDecelerating());
  down({200, 200});
  EXPECT_FALSE(view->isDecelerating());
  Vec2 caught = view->getContentOffset();
  up({200, 200});  // a tap: within bounds, nothing moves
  frames(20);
  EXPECT_EQ(view->getContentOffset(), caught);
  EXPECT_EQ(view->stops, 0);

  view->setContentOffsetInDuration({0, -200}, 0.5f);
  frames(3);
  down({200, 200});
  EXPECT_FALSE(view->isAnimatingContentOffset());
  cancel({200, 200});
}

TEST_F(ScrollViewTest, ATapLeavingTheContentOutOfBoundsBringsItBack) {
  view->setContentOffset({0, 60});  // bouncing allows it
  down({200, 200});
  up({200, 200});
  frames(12);
  EXPECT_EQ(view->getContentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, TheViewClaimsOnlyTouchesItMayTake) {
  // Whatever the view refuses falls through to the scene's listener.
  int sceneGot = 0;
  auto* backstop = EventListenerTouchOneByOne::create();
  backstop->onTouchBegan = [&](Touch*) {
    ++sceneGot;
    return true;
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(backstop, scene);

  Node* grandparent = Node::create();
  Node* parent = Node::create();
  scene->addChild(grandparent);
  grandparent->addChild(parent);
  reparent(parent);

  struct Case {
    bool viewVisible, parentVisible, grandparentVisible, touchEnabled;
    Vec2 at;
    bool claimed;
  };
  const Case cases[] = {
      {true, true, true, true, {200, 200}, true},
      {true, true, true, true, {99, 200}, false},   // left of the view
      {true, true, true, true, {300, 300}, true},   // on the corner
      {true, true, true, true, {200, 301}, false},  // above
      {false, true, true, true, {200, 200}, false},
      {true, false, true, true, {200, 200}, false},
      {true, true, false, true, {200, 200}, false},
      {true, true, true, false, {200, 200}, false},
  };
  for (const Case& c : cases) {
    view->setVisible(c.viewVisible);
    parent->setVisible(c.parentVisible);
    grandparent->setVisible(c.grandparentVisible);
    view->setTouchEnabled(c.touchEnabled);
    sceneGot = 0;
    down(c.at);
    EXPECT_EQ(view->dragging(), c.claimed) << c.at.x << "," << c.at.y;
    EXPECT_EQ(sceneGot, c.claimed ? 0 : 1);
    up(c.at);
  }
}

TEST_F(ScrollViewTest, OneFingerDragsAtATimeAndAFingerLostElsewhereIsForgotten) {
  down({200, 200}, 1);
  down({210, 210}, 2);  // not claimed: the first finger keeps the drag
  EXPECT_EQ(view->getTouches().size(), 1u);
  EXPECT_EQ(view->getTouches().front()->getId(), 1);
  up({210, 210}, 2);
  EXPECT_TRUE(view->dragging());

  // Switching touches off drops the held finger; its later phases are ignored.
  view->setTouchEnabled(false);
  EXPECT_FALSE(view->dragging());
  EXPECT_TRUE(view->getTouches().empty());
  view->setTouchEnabled(true);
  up({200, 200}, 1);
  down({200, 200}, 3);
  EXPECT_TRUE(view->dragging());
  EXPECT_EQ(view->getTouches().front()->getId(), 3);
  up({200, 200}, 3);
}

TEST_F(ScrollViewTest, TheClipFollowsScaledAndMovingParents) {
  Node* parent = Node::create();
  parent->setPosition(100, 50);
  parent->setScale(1.5f);
  scene->addChild(parent);
  view->setPosition(10, 20);
  reparent(parent);

  struct Step {
    Vec2 parentPosition;
    float parentScale;
    Rect clip;
  };
  const Step steps[] = {
      {{100, 50}, 1.5f, {115, 80, 300, 300}},
      {{0, 0}, 0.5f, {5, 10, 100, 100}},
      {{40, 40}, 1.0f, {50, 60, 200, 200}},
  };
  for (const Step& s : steps) {
    parent->setPosition(s.parentPosition);
    parent->setScale(s.parentScale);
    ClipRecorder recorder;
    Director::getInstance()->runFrame(kFrame, &recorder);
    ASSERT_EQ(recorder.clips.size(), 1u);
    EXPECT_EQ(recorder.clips.front(), s.clip);
    EXPECT_EQ(recorder.depth, 0);
    EXPECT_EQ(view->getViewRect(), s.clip);
  }
  // A touch just inside the scaled view is taken; one inside the unscaled size but outside the
  // scaled one is not.
  parent->setPosition(100, 50);
  parent->setScale(0.5f);  // view rect (105, 60, 100, 100)
  down({204, 159});
  EXPECT_TRUE(view->dragging());
  up({204, 159});
  down({250, 200});
  EXPECT_FALSE(view->dragging());
  up({250, 200});
}

TEST_F(ScrollViewTest, UnderAScaledParentTheContainerFollowsTheFingerInViewPoints) {
  Node* parent = Node::create();
  parent->setScale(2.0f);
  scene->addChild(parent);
  view->setPosition(0, 0);  // world rect (0, 0, 400, 400)
  reparent(parent);
  view->setContentOffset({0, -1000});
  down({100, 100});
  move({100, 110});
  move({100, 150});  // 40 world points = 20 view points
  EXPECT_EQ(view->getContentOffset(), (Vec2{0, -980}));
  cancel({100, 150});
}

TEST_F(ScrollViewTest, ZoomKeepsTheCentreAndTellsTheDelegate) {
  view->setContentOffset({0, -900});  // the view centre (100, 100) shows content (100, 1000)
  delegate.log.clear();
  view->setZoomScale(2.0f);
  EXPECT_EQ(view->getZoomScale(), 2.0f);
  EXPECT_EQ(view->getContentOffset(), (Vec2{-100, -1900}));
  EXPECT_EQ(view->minContainerOffset(), (Vec2{-200, -3800}));
  EXPECT_EQ(delegate.log, (std::vector<std::string>{"zoom", "scroll"}));
}

}  // namespace
}  // namespace engine::testing
