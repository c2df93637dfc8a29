/*
 * Sends window events through an InputTapPlatform that sits between a backend and the frame loop,
 * and checks what reaches the game and the recording. Events are queued on the backend and run at
 * the poll of the next loop step. From there the tap's state decides: attached for recording they
 * reach both the game and the file, attached for replaying the inputs are dropped, and unattached
 * they go straight to the loop.
 */
#include "host/driver/window_input.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/app/director.h"
#include "engine/base/ref.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless_platform.h"
#include "engine/scene/scene.h"
#include "host/driver/driver_input.h"
#include "host/driver/replay.h"
#include "support/temp_dir.h"

namespace host {
namespace {

// A headless backend that also reports events, as a window would: each queued call runs on the
// listener at the next poll.
class EventfulPlatform final : public engine::Platform {
public:
  EventfulPlatform(engine::Size frame, std::int64_t clockStart) : headless_(frame, clockStart) {}
  bool isHeadless() const override { return true; }
  bool hasView() const override { return headless_.hasView(); }
  bool createView(const std::string& title) override { return headless_.createView(title); }
  const std::string& getViewTitle() const override { return headless_.getViewTitle(); }
  engine::Size getFrameSize() const override { return headless_.getFrameSize(); }
  // Runs the events in the order they were queued. A queued function must not add to the queue
  // itself, since that would invalidate the iterators of this loop.
  void pollEvents(engine::PlatformListener& listener) override {
    for (auto& event : queued) event(listener);
    queued.clear();
  }
  bool drawsEveryFrame() const override { return false; }
  engine::Renderer* beginDraw() override { return headless_.beginDraw(); }
  void endDraw() override { headless_.endDraw(); }
  double waitForNextFrame(double interval) override { return headless_.waitForNextFrame(interval); }
  void resetFrameTimer() override { headless_.resetFrameTimer(); }
  bool openURL(const std::string& url) override { return headless_.openURL(url); }

  std::deque<std::function<void(engine::PlatformListener&)>> queued;

private:
  engine::HeadlessPlatform headless_;
};

// A minimal game with one scene, whose listener notes where each touch begins in design points. It
// also counts the moves to the background.
class TouchApplication : public engine::Application {
public:
  bool applicationDidFinishLaunching() override {
    engine::Platform* platform = engine::Platform::current();
    // A view is made only if there is none yet. Failing here makes launch() fail, which stops
    // SetUp at its assertion.
    if (!platform->hasView() && !platform->createView("TMorl")) return false;
    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize({1024, 768});
    engine::Scene* scene = engine::Scene::create();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch) {
      began.push_back(touch->getLocation());
      return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    director->runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override { ++backgrounds; }
  std::vector<engine::Vec2> began;
  int backgrounds = 0;
};

// The parts form a chain of references: the tap refers to the backend, the loop to the tap and the
// game, and the driver input to the loop. SetUp builds the chain from the backend outwards.
class WindowInput : public ::testing::Test {
protected:
  void SetUp() override {
    // A 2048 x 1536 frame shows the 1024 x 768 design area at scale 2.
    inner_ = std::make_unique<EventfulPlatform>(engine::Size{2048, 1536}, engine::kDefaultVirtualClockStart);
    tap_ = std::make_unique<InputTapPlatform>(*inner_);
    loop_ = std::make_unique<engine::FrameLoop>(*tap_, app_);
    ASSERT_TRUE(loop_->launch());
    input_ = std::make_unique<DriverInput>(*loop_);
    ASSERT_FALSE(folder_.path().empty());
    path_ = folder_ / "window_input.txt";
  }
  // Takes the chain down from its outer end, so nothing refers to a part that is already gone. The
  // pool is drained while the director still exists, and the clock is reset because it is shared
  // by the whole process and would carry over into the next test.
  void TearDown() override {
    input_.reset();
    loop_.reset();
    engine::AutoreleasePool::current().drain();
    engine::Director::destroyInstance();
    tap_.reset();
    inner_.reset();
    engine::setClock(nullptr);
  }
  // A press at frame pixel (200, 100), a release, the window losing the focus.
  void queueWindowEvents() {
    inner_->queued.push_back([](engine::PlatformListener& l) { l.touchBegan(0, {200, 100}); });
    inner_->queued.push_back([](engine::PlatformListener& l) { l.touchEnded(0, {200, 100}); });
    inner_->queued.push_back([](engine::PlatformListener& l) { l.enteredBackground(); });
  }
  std::string recording() const {
    // Binary mode keeps the line ends as written, since the test searches for exact text with "\n"
    // in it.
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  TouchApplication app_;
  std::unique_ptr<EventfulPlatform> inner_;
  std::unique_ptr<InputTapPlatform> tap_;
  std::unique_ptr<engine::FrameLoop> loop_;
  std::unique_ptr<DriverInput> input_;
  gt_testing::TempDir folder_;
  std::string path_;
};

TEST_F(WindowInput, RecordedWindowEventsReachTheGameInDesignPointsAndTheFile) {
  ReplayRecorder recorder;
  std::string error;
  ASSERT_TRUE(recorder.open(path_, ReplaySettings{}, error)) << error;
  input_->setRecorder(&recorder);
  tap_->attach(input_.get(), /*replaying=*/false);
  // An empty step first, so the events fall into the second step, which the recording numbers 1.
  loop_->step();
  queueWindowEvents();
  loop_->step();
  ASSERT_EQ(app_.began.size(), 1u);
  // x is 200 / 2 = 100. Design points count y from the bottom, so y is 768 - 100 / 2 = 718.
  EXPECT_EQ(app_.began[0], (engine::Vec2{100, 718})) << "pixel (200, 100) from the top left, at scale 2";
  EXPECT_EQ(app_.backgrounds, 1);
  // Two steps have run, hence the "2 end" that closes the file.
  ASSERT_TRUE(recorder.finish(2));
  std::string text = recording();
  // The text is searched as one piece, so the four lines must follow each other directly and in
  // this order. The leading "\n" makes the first of them start a line, whatever precedes it in the
  // file.
  EXPECT_NE(text.find("\n1 down 0 100 718\n1 up 0 100 718\n1 background\n2 end\n"), std::string::npos) << text;
}

TEST_F(WindowInput, WhileReplayingTheWindowsInputsAreDroppedButClosingItStillEnds) {
  tap_->attach(input_.get(), /*replaying=*/true);
  queueWindowEvents();
  loop_->step();
  EXPECT_TRUE(app_.began.empty());
  EXPECT_EQ(app_.backgrounds, 0);
  // A quit request is let through even in a replay, otherwise the window could not be closed until
  // the replay was over.
  inner_->queued.push_back([](engine::PlatformListener& l) { l.quitRequested(); });
  loop_->step();
  EXPECT_TRUE(loop_->isEnding());
}

// Expects the same point and the same background count as the recording test, so the tap changes
// nothing for the game whether it is attached for recording or not at all.
TEST_F(WindowInput, UnattachedTheEventsGoStraightToTheFrameLoop) {
  queueWindowEvents();
  loop_->step();
  ASSERT_EQ(app_.began.size(), 1u);
  EXPECT_EQ(app_.began[0], (engine::Vec2{100, 718}));
  EXPECT_EQ(app_.backgrounds, 1);
}

}  // namespace
}  // namespace host
