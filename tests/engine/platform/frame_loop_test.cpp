/*
 * Drives the frame loop on a headless platform and checks what reaches the application: frames,
 * time, touches and background changes. TestApplication builds a scene with a Ticker and a touch
 * listener at launch and counts what it receives. The fixture's start must come first in a test,
 * since it creates the platform and the loop and launches the application; steps then runs single
 * frames. The platform, the clock and the director outlast a step, so TearDown takes them down in
 * a fixed order.
 */
#include "engine/platform/frame_loop.h"

#include <gtest/gtest.h>

#include "engine/app/director.h"
#include "engine/base/ref.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Counts its per-frame updates.
class Ticker : public Node {
public:
  static Ticker* make() {
    return autoreleased(new Ticker());
  }
  void update(float dt) override {
    ++ticks;
    lastDt = dt;
  }
  int ticks = 0;
  // No frame has a negative dt, so -1 means that update has not run yet.
  float lastDt = -1;
};

class TestApplication : public Application {
public:
  bool applicationDidFinishLaunching() override {
    Platform* platform = Platform::current();
    // Returning false makes the launch fail, which start asserts against.
    if (!platform->hasView() && !platform->createView("TMorl")) return false;
    Director* director = Director::getInstance();
    director->setDesignResolutionSize({1024, 768});
    Scene* scene = Scene::create();
    ticker = Ticker::make();
    scene->addChild(ticker);
    // Without this the node would sit in the scene and get no update calls.
    ticker->scheduleUpdate();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch) {
      began.push_back(touch->getLocation());
      // Claims the touch; a one-by-one listener that returns false hears neither its end nor its
      // cancellation.
      return true;
    };
    listener->onTouchEnded = [this](Touch*) { ++ended; };
    listener->onTouchCancelled = [this](Touch*) { ++cancelled; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    director->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override {
    Application::applicationDidEnterBackground();
    ++backgrounds;
  }
  void applicationWillEnterForeground() override {
    Application::applicationWillEnterForeground();
    ++foregrounds;
  }

  Ticker* ticker = nullptr;
  std::vector<Vec2> began;
  int ended = 0, cancelled = 0, backgrounds = 0, foregrounds = 0;
};

class FrameLoopTest : public ::testing::Test {
protected:
  void start(Size frame = {1024, 768}) {
    platform_ = std::make_unique<HeadlessPlatform>(frame, kDefaultVirtualClockStart);
    loop_ = std::make_unique<FrameLoop>(*platform_, app_);
    ASSERT_TRUE(loop_->launch());
  }
  void TearDown() override {
    // The loop was built on references to the platform and the application, so it goes first. The
    // platform stays until the pool and the director have released their objects.
    loop_.reset();
    AutoreleasePool::current().drain();  // a test may end before any frame drained it
    Director::destroyInstance();
    platform_.reset();
    setClock(nullptr);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) loop_->step();
  }

  TestApplication app_;
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<FrameLoop> loop_;
};

TEST_F(FrameLoopTest, LaunchCreatesTheViewAndEachFrameAdvancesTheClockByOneInterval) {
  start();
  EXPECT_EQ(platform_->getViewTitle(), "TMorl");
  EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(1024, 768));
  EXPECT_EQ(currentClock().wallSeconds(), kDefaultVirtualClockStart);
  steps(1);
  EXPECT_EQ(app_.ticker->ticks, 1);
  EXPECT_EQ(app_.ticker->lastDt, 0.0f) << "the first frame has dt 0";
  steps(119);
  EXPECT_EQ(app_.ticker->ticks, 120);
  EXPECT_FLOAT_EQ(app_.ticker->lastDt, 1.0f / 60.0f);
  // All 120 frames move the clock, 120 / 60 = 2 s, but game time is 119 / 60 because the first
  // frame passed a dt of 0.
  EXPECT_EQ(currentClock().wallSeconds(), kDefaultVirtualClockStart + 2);
  EXPECT_NEAR(Director::getInstance()->getGameTime(), 119.0 / 60.0, 1e-4);
  EXPECT_EQ(loop_->getFrameCount(), 120u);
}

TEST_F(FrameLoopTest, TheBackgroundStopsTicksButNotTheClockAndTheFirstFrameBackHasNoTime) {
  start();
  steps(10);
  double gameTime = Director::getInstance()->getGameTime();
  loop_->enteredBackground();
  loop_->enteredBackground();  // a second report changes nothing
  EXPECT_EQ(app_.backgrounds, 1);
  EXPECT_FALSE(Director::getInstance()->isAnimating());
  // 216000 steps of 1/60 s are one hour of clock time without a tick.
  steps(60 * 3600);
  EXPECT_EQ(app_.ticker->ticks, 10) << "no ticks in the background";
  EXPECT_EQ(currentClock().wallSeconds(), kDefaultVirtualClockStart + 3600 + 0) << "an hour went by";
  EXPECT_DOUBLE_EQ(Director::getInstance()->getGameTime(), gameTime);

  loop_->enteredForeground();
  loop_->enteredForeground();
  EXPECT_EQ(app_.foregrounds, 1);
  // The hour away must not arrive in the game as one huge dt.
  steps(1);
  EXPECT_EQ(app_.ticker->ticks, 11);
  EXPECT_EQ(app_.ticker->lastDt, 0.0f) << "the first frame back has dt 0";
  steps(1);
  EXPECT_FLOAT_EQ(app_.ticker->lastDt, 1.0f / 60.0f);
}

TEST_F(FrameLoopTest, HeldTouchesAreCancelledWhenTheAppGoesToTheBackground) {
  start();
  steps(1);
  loop_->touchBeganAt(0, {100, 100});
  loop_->touchBeganAt(3, {200, 200});
  steps(1);
  // Touch 3 ends here and touch 0 stays down, so going to the background has exactly one touch to
  // cancel.
  loop_->touchEndedAt(3, {200, 200});
  EXPECT_EQ(app_.ended, 1);
  loop_->enteredBackground();
  EXPECT_EQ(app_.cancelled, 1);
  EXPECT_EQ(loop_->heldTouchCount(), 0u);
  loop_->touchBeganAt(0, {1, 1});  // ignored in the background
  // The matching begin was ignored, so this end belongs to no held touch and must not be counted.
  loop_->touchEndedAt(0, {1, 1});
  EXPECT_EQ(app_.began.size(), 2u);
  EXPECT_EQ(app_.ended, 1);
}

TEST_F(FrameLoopTest, FramePixelsBecomeDesignPointsThroughTheNoBorderMapping) {
  // The larger ratio wins: 1280 / 1024 = 1.25 against 720 / 768 = 0.9375. The visible height is
  // 720 / 1.25 = 576, which leaves (768 - 576) / 2 = 96 cropped at each end.
  start({1280, 720});  // scale 1.25, 96 design points cropped top and bottom
  steps(1);
  loop_->touchBegan(0, Vec2{640, 360});  // frame centre
  loop_->touchEnded(0, Vec2{640, 360});
  // Pixel y runs down and design y runs up, so the bottom edge maps to 0 / 1.25 + 96 = 96. The
  // centre gives 360 / 1.25 + 96 = 384.
  loop_->touchBegan(1, Vec2{0, 720});    // bottom-left pixel corner
  loop_->touchEnded(1, Vec2{0, 720});
  ASSERT_EQ(app_.began.size(), 2u);
  EXPECT_NEAR(app_.began[0].x, 512, 1e-3);
  EXPECT_NEAR(app_.began[0].y, 384, 1e-3);
  EXPECT_NEAR(app_.began[1].x, 0, 1e-3);
  EXPECT_NEAR(app_.began[1].y, 96, 1e-3);
}

TEST_F(FrameLoopTest, HeadlessFramesAreDrawnOnlyWhenAsked) {
  start();
  steps(2);
  EXPECT_FALSE(loop_->lastFrameWasDrawn());
  // The request holds for one frame; the step after the drawn one is undrawn again.
  loop_->requestDraw();
  steps(1);
  EXPECT_TRUE(loop_->lastFrameWasDrawn());
  steps(1);
  EXPECT_FALSE(loop_->lastFrameWasDrawn());
  bool ran = false;
  Director::getInstance()->addPostDrawCommand([&](Renderer&) { ran = true; });
  steps(1);
  EXPECT_TRUE(loop_->lastFrameWasDrawn()) << "a pending capture makes the frame drawn";
  EXPECT_TRUE(ran);
}

TEST_F(FrameLoopTest, ClosingTheWindowEndsTheRunWithStatusZero) {
  start();
  loop_->quitRequested();
  EXPECT_TRUE(loop_->isEnding());
  EXPECT_EQ(loop_->getExitCode(), 0);
  // The loop is already ending, so run returns without a single frame despite the 1000 allowed.
  loop_->run(1000);
  EXPECT_EQ(loop_->getFrameCount(), 0u);
}

}  // namespace
}  // namespace engine
