/*
 * Drives the director one frame at a time with hand-picked time steps and checks its clock, its
 * screen metrics, the order of work inside a frame and the lifetime of nodes. The fixture starts
 * the shared director on an empty scene before each test, then destroys it and drains the
 * autorelease pool, so no state passes between tests. Small probe nodes, a logging action and a
 * recording renderer note what the director calls. Passing a null renderer runs a frame without
 * drawing, and the end of a frame drains the pool, which is what the lifetime tests rely on.
 */
#include "engine/app/director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/action_instant.h"
#include "engine/base/main_thread_queue.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_keyboard.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/notification_center.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"

namespace engine {
namespace {

// Records draw calls instead of drawing: a count, plus the details of the last call. Clips are
// ignored.
class NullRenderer : public Renderer {
public:
  void drawTriangles(Texture* texture, const Vertex* vertices, int, const int*, int) override {
    ++quads;
    lastTextured = texture != nullptr;
    // Vertex 2 is the corner opposite the quad's origin, as the colour layer test shows: a 200 x
    // 100 layer at (10, 20) gives (210, 120).
    lastCorner = vertices[2];
  }
  void pushClip(const Rect&) override {}
  void popClip() override {}
  int quads = 0;
  // Starts as true, so a false seen by a test can only come from a real draw call.
  bool lastTextured = true;
  Vertex lastCorner;
};

class DirectorTest : public ::testing::Test {
protected:
  void SetUp() override {
    director = Director::getInstance();
    scene = Scene::create();
    director->runWithScene(scene);
  }
  // The director lets go of the scene first. The pool may still hold the scene when a test ran no
  // frame, so the drain has to follow to free it.
  void TearDown() override {
    Director::destroyInstance();
    AutoreleasePool::current().drain();
  }
  Director* director = nullptr;
  Scene* scene = nullptr;
};

TEST_F(DirectorTest, DeltaTimeIsZeroAfterAStartAndCapped) {
  struct Step {
    const char* what;
    float dt;
    float used;
  };
  // The rows build on each other and must stay in this order: a row's expected value depends on
  // whether the loop was just started. The "stop" row is not a frame but a stop and restart.
  const Step steps[] = {
      {"first frame", 0.5f, 0},
      {"normal frame", 0.016f, 0.016f},
      {"long frame is capped", 3.0f, Director::kMaxDeltaTime},
      {"negative is nothing", -1.0f, 0},
      {"stop", 0, 0},
      {"after restart", 5.0f, 0},
      {"then normal again", 0.02f, 0.02f},
  };
  double total = 0;
  for (const auto& step : steps) {
    if (std::string(step.what) == "stop") {
      director->stopAnimation();
      unsigned long long frames = director->getTotalFrames();
      director->runFrame(1.0f, nullptr);  // a stopped loop does not tick
      EXPECT_EQ(director->getTotalFrames(), frames);
      director->startAnimation();
      // There is no new delta time to compare for this row, and nothing to add to the total.
      continue;
    }
    director->runFrame(step.dt, nullptr);
    EXPECT_FLOAT_EQ(director->getDeltaTime(), step.used) << step.what;
    total += step.used;
  }
  // Game time sums the deltas actually used, so the 3 s frame adds only the cap and the 5 s frame
  // after the restart adds nothing.
  EXPECT_NEAR(director->getGameTime(), total, 1e-6);
  // Seven rows less the stop row make six; the frame asked for while stopped is not counted.
  EXPECT_EQ(director->getTotalFrames(), 6u);
}

// The frame is in pixels, the visible size and origin in design points.
struct MetricsCase {
  Size frame;
  float scale;
  Size visibleSize;
  Vec2 visibleOrigin;
};

// The larger of the two axis ratios becomes the scale, so the design area covers the frame and its
// overhang is cropped equally on both sides. For 1920 x 1080 the ratios are 1.875 and 1.40625; at
// 1.875 the visible size is 1024 x 576, and the origin is (768 - 576) / 2 = 96 up.
TEST_F(DirectorTest, NoBorderMetricsCoverTheFrame) {
  const MetricsCase cases[] = {
      {{1024, 768}, 1.0f, {1024, 768}, {0, 0}},
      {{1920, 1080}, 1.875f, {1024, 576}, {0, 96}},
      {{800, 600}, 0.78125f, {1024, 768}, {0, 0}},
      {{768, 1024}, 1.3333334f, {576, 768}, {224, 0}},
  };
  director->setDesignResolutionSize({1024, 768});
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
    director->setFrameSize(c.frame);
    EXPECT_FLOAT_EQ(director->getContentScale(), c.scale);
    EXPECT_NEAR(director->getVisibleSize().width, c.visibleSize.width, 1e-3);
    EXPECT_NEAR(director->getVisibleSize().height, c.visibleSize.height, 1e-3);
    EXPECT_NEAR(director->getVisibleOrigin().x, c.visibleOrigin.x, 1e-3);
    EXPECT_NEAR(director->getVisibleOrigin().y, c.visibleOrigin.y, 1e-3);
    EXPECT_EQ(director->getWinSize(), Size(1024, 768));
  }
}

// Pixels count down from the top and design points up from the bottom, so y is flipped as well as
// scaled and shifted by the visible origin. Pixel (1920, 0) at scale 1.875 gives x = 1024 and y =
// 96 + 1080 / 1.875 = 672. No design size is set here, so the cases rely on the director starting
// at 1024 x 768.
TEST_F(DirectorTest, PixelsAndDesignPointsConvertBothWays) {
  struct Case {
    Size frame;
    Vec2 pixel;  // top-left origin
    Vec2 design;
  };
  const Case cases[] = {
      {{1024, 768}, {0, 0}, {0, 768}},
      {{1024, 768}, {1024, 768}, {1024, 0}},
      {{1920, 1080}, {0, 1080}, {0, 96}},          // bottom-left pixel: the visible origin
      {{1920, 1080}, {960, 540}, {512, 384}},      // the centre
      {{1920, 1080}, {1920, 0}, {1024, 672}},      // top-right: the top is cropped
      {{800, 600}, {400, 300}, {512, 384}},
      {{800, 600}, {0, 600}, {0, 0}},
  };
  for (const auto& c : cases) {
    director->setFrameSize(c.frame);
    Vec2 design = director->convertPixelToDesign(c.pixel);
    EXPECT_NEAR(design.x, c.design.x, 1e-3);
    EXPECT_NEAR(design.y, c.design.y, 1e-3);
    Vec2 pixel = director->convertDesignToPixel(c.design);
    EXPECT_NEAR(pixel.x, c.pixel.x, 1e-3);
    EXPECT_NEAR(pixel.y, c.pixel.y, 1e-3);
  }
}

// With the lock on, the smaller axis ratio wins, so the area fits inside the frame instead of
// covering it. For 1200 x 600 the ratios are 1.171875 and 0.78125, and 0.78125 is used.
TEST_F(DirectorTest, ALockedVisibleAreaStaysWholeInEveryLaterFrame) {
  // Laid out at 1024 x 768: the whole design area is visible and must stay so.
  const MetricsCase cases[] = {
      {{1200, 600}, 0.78125f, {1024, 768}, {0, 0}},   // wider: bars left and right
      {{800, 450}, 0.5859375f, {1024, 768}, {0, 0}},
      {{512, 768}, 0.5f, {1024, 768}, {0, 0}},        // taller: more above and below
      {{2048, 1536}, 2.0f, {1024, 768}, {0, 0}},
  };
  director->setDesignResolutionSize({1024, 768});
  director->setFrameSize({1024, 768});
  director->lockVisibleArea();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
    director->setFrameSize(c.frame);
    EXPECT_FLOAT_EQ(director->getContentScale(), c.scale);
    EXPECT_EQ(director->getVisibleSize(), c.visibleSize);
    EXPECT_EQ(director->getVisibleOrigin(), c.visibleOrigin);
    // The visible corners land inside the frame.
    Vec2 topRight = director->convertDesignToPixel({1024, 768});
    Vec2 bottomLeft = director->convertDesignToPixel({0, 0});
    // Pixel y grows downwards, so the top corner is held against 0 and the bottom corner against
    // the frame height. The small margin absorbs float rounding.
    EXPECT_GE(topRight.y, -1e-3f);
    EXPECT_LE(topRight.x, c.frame.width + 1e-3f);
    EXPECT_GE(bottomLeft.x, -1e-3f);
    EXPECT_LE(bottomLeft.y, c.frame.height + 1e-3f);
  }
  // Laid out wide, then made square: the wide strip stays whole.
  director->unlockVisibleArea();
  // The lock has to be off for this size to be laid out afresh, with a 1024 x 576 strip starting
  // at y = 96. The next lock then captures that strip.
  director->setFrameSize({1920, 1080});
  director->lockVisibleArea();
  director->setFrameSize({1000, 1000});
  EXPECT_NEAR(director->getVisibleSize().width, 1024, 1e-3);
  EXPECT_NEAR(director->getVisibleSize().height, 576, 1e-3);
  EXPECT_NEAR(director->getVisibleOrigin().y, 96, 1e-3);
  // The ratios are 1000 / 1024 and 1000 / 576; the smaller one makes the strip span the full
  // width, so the left edge of the frame is design x = 0.
  EXPECT_NEAR(director->convertPixelToDesign({0, 500}).x, 0, 1e-3);
  director->unlockVisibleArea();
}

// A node whose per-frame update logs, to see where it falls in the frame.
class FrameProbe : public Node {
public:
  // The log is borrowed and must outlive every frame that runs the node.
  static FrameProbe* create(std::vector<std::string>* log) {
    return autoreleased(new FrameProbe(log));
  }
  void update(float) override { log_->push_back("update"); }
  void draw(Renderer&, const DrawContext&) override { log_->push_back("draw"); }

private:
  explicit FrameProbe(std::vector<std::string>* log) : log_(log) {}
  std::vector<std::string>* log_;
};

// An action that logs its steps (the action step comes first in the frame).
class LogAction : public Action {
public:
  static LogAction* create(std::vector<std::string>* log) { return autoreleased(new LogAction(log)); }
  void step(float) override { log_->push_back("action"); }
  // Never done, so the action stays on its node and logs a step in each frame.
  bool isDone() const override { return false; }
  Action* clone() const override { return create(log_); }

private:
  explicit LogAction(std::vector<std::string>* log) : log_(log) {}
  std::vector<std::string>* log_;
};

// Pins the order of work within a frame. The steps append to one shared log, so a reordering
// inside the director shows up as a different list.
TEST_F(DirectorTest, AFrameRunsItsStepsInOrder) {
  std::vector<std::string> log;
  auto* probe = FrameProbe::create(&log);
  scene->addChild(probe);
  probe->scheduleUpdate();
  probe->schedule([&](float) { log.push_back("timer"); }, "t");
  probe->runAction(LogAction::create(&log));
  director->addFrameHook([&](float) { log.push_back("hook"); });
  director->addPostDrawCommand([&](Renderer&) { log.push_back("post-draw"); });
  director->getMainThreadQueue()->post([&] { log.push_back("task"); });

  director->runFrame(0.016f, nullptr);  // not drawn: the post-draw command waits
  // The timer fires even though the delta time of a first frame is zero.
  EXPECT_EQ(log, (std::vector<std::string>{"action", "update", "timer", "task", "hook"}));
  EXPECT_TRUE(director->hasPostDrawCommands());

  log.clear();
  NullRenderer renderer;
  director->runFrame(0.016f, &renderer);
  // The posted task ran once in the frame before and is gone, while the hook stays registered.
  // Drawing comes after all updates, and the waiting post-draw command runs last and is then
  // dropped.
  EXPECT_EQ(log, (std::vector<std::string>{"action", "update", "timer", "hook", "draw", "post-draw"}));
  EXPECT_FALSE(director->hasPostDrawCommands());
}

// A node that the tree alone keeps, that counts the calls it gets and says when it dies.
class Victim : public Node {
public:
  // Both pointers are borrowed. The death flag is written by the destructor, so it must outlive
  // the node itself.
  static Victim* create(int* calls, bool* died) { return autoreleased(new Victim(calls, died)); }
  void update(float) override { hit(); }
  // Counts a call and removes the node from its parent: the parent held the only reference.
  void hit() {
    ++*calls_;
    removeFromParent();
    setTag(1);  // still alive for the rest of the call
  }

private:
  Victim(int* calls, bool* died) : calls_(calls), died_(died) {}
  // Private, so a test cannot delete the node directly and it has to die through its reference
  // count.
  ~Victim() override { *died_ = true; }
  int* calls_;
  bool* died_;
};

// Every kind of callback may remove its own node: the node lives to the end of the call, dies
// by the end of the frame, and is never called again.
TEST_F(DirectorTest, ANodeRemovedInsideAnyOfItsCallbacksDiesAfterItAndIsNotCalledAgain) {
  // The two members are plain function pointers, so their lambdas capture nothing and reach the
  // director through the parameter or getInstance(). Callbacks driven by the frame itself have an
  // empty fire. The callbacks hold the victim as a raw pointer; a counted reference there would
  // keep it alive and defeat the test.
  struct Kind {
    const char* name;
    void (*arm)(Victim*);
    void (*fire)(Director*);  // what sets the callback off, once before the frame and once after
  };
  const std::vector<Kind> kinds = {
      {"call action", [](Victim* v) { v->runAction(CallFunc::create([v] { v->hit(); })); },
       [](Director*) {}},
      {"timer", [](Victim* v) { v->schedule([v](float) { v->hit(); }, "t"); }, [](Director*) {}},
      {"one-shot timer", [](Victim* v) { v->scheduleOnce([v](float) { v->hit(); }, "t", 0); }, [](Director*) {}},
      {"per-frame update", [](Victim* v) { v->scheduleUpdate(); }, [](Director*) {}},
      {"notification",
       [](Victim* v) { NotificationCenter::getInstance()->addObserver(v, "poke", [v](Ref*) { v->hit(); }); },
       [](Director*) { NotificationCenter::getInstance()->postNotification("poke"); }},
      {"touch began",
       [](Victim* v) {
         auto* listener = EventListenerTouchOneByOne::create();
         listener->onTouchBegan = [v](Touch*) {
           v->hit();
           // Claims the touch although the node has just left the tree, so the touch end that
           // follows must cope with a listener whose node was removed.
           return true;
         };
         Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, v);
       },
       [](Director* d) {
         d->getEventDispatcher()->touchesBegan(0, {1, 1});
         d->getEventDispatcher()->touchesEnded(0, {1, 1});
       }},
      {"touch ended",
       [](Victim* v) {
         auto* listener = EventListenerTouchOneByOne::create();
         // A one-by-one listener gets the end of a touch only if it claimed the beginning, so this
         // has to return true.
         listener->onTouchBegan = [](Touch*) { return true; };
         listener->onTouchEnded = [v](Touch*) { v->hit(); };
         Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, v);
       },
       [](Director* d) {
         d->getEventDispatcher()->touchesBegan(0, {1, 1});
         d->getEventDispatcher()->touchesEnded(0, {1, 1});
       }},
      {"key",
       [](Victim* v) {
         auto* listener = EventListenerKeyboard::create();
         listener->onKeyReleased = [v](KeyCode) { v->hit(); };
         Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, v);
       },
       [](Director* d) { d->getEventDispatcher()->keyReleased(KeyCode::Back); }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    int calls = 0;
    bool died = false;
    Victim* victim = Victim::create(&calls, &died);
    scene->addChild(victim);
    kind.arm(victim);
    AutoreleasePool::current().drain();  // from here on the scene alone keeps it
    kind.fire(director);
    // For event kinds the call has already happened and this frame only frees the node; for the
    // others the frame makes the call and frees the node at its end.
    director->runFrame(0.016f, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(died);
    // The victim pointer is dangling by now. Firing again proves that no list in the director,
    // dispatcher or notification center still leads to it.
    kind.fire(director);
    director->runFrame(0.016f, nullptr);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(DirectorTest, FrameHooksMayRemoveThemselvesAndOthers) {
  std::vector<int> calls;
  // Declared before the first hook so that the hook can capture it by reference. Both ids are read
  // when the hook runs, after they have been assigned.
  int second = 0;
  int first = director->addFrameHook([&](float) {
    calls.push_back(1);
    director->removeFrameHook(first);
    director->removeFrameHook(second);
  });
  second = director->addFrameHook([&](float) { calls.push_back(2); });
  director->addFrameHook([&](float dt) { calls.push_back(dt > 0 ? 3 : 30); });
  director->runFrame(0.016f, nullptr);
  director->runFrame(0.016f, nullptr);
  // Hook 2 was registered when the frame began, yet it is skipped because hook 1 removed it first.
  // Hook 3 logs 30 in the first frame, where the delta time is zero, and 3 in the second.
  EXPECT_EQ(calls, (std::vector<int>{1, 30, 3}));
}

TEST_F(DirectorTest, ColourLayersDrawAFlatQuad) {
  auto* backdrop = LayerColor::create({0, 0, 0, 153}, 200, 100);
  backdrop->setPosition(10, 20);
  scene->addChild(backdrop);
  NullRenderer renderer;
  director->runFrame(0, &renderer);
  EXPECT_EQ(renderer.quads, 1);
  EXPECT_FALSE(renderer.lastTextured);
  EXPECT_EQ(renderer.lastCorner.position, Vec2(210, 120));
  EXPECT_EQ(renderer.lastCorner.color, (Color4B{0, 0, 0, 153}));
  // Without an explicit size the layer takes the design size.
  EXPECT_EQ(LayerColor::create(Color4B{})->getContentSize(), Size(1024, 768));
}

TEST_F(DirectorTest, TheFrameEndFreesWhatNobodyKept) {
  Node* kept = Node::create();
  scene->addChild(kept);
  Node* orphan = Node::create();
  RefPtr<Node> held;
  // The timer runs before the pool is drained, so the orphan is still alive when the holder takes
  // its reference. The capture itself is a raw pointer and keeps nothing.
  kept->scheduleOnce([&, orphan](float) { held = orphan; }, "grab", 0);
  Node* lost = Node::create();
  (void)lost;
  // At least three, because the fixture's scene is also still in the pool.
  EXPECT_GE(AutoreleasePool::current().size(), 3u);
  director->runFrame(0, nullptr);
  EXPECT_EQ(AutoreleasePool::current().size(), 0u);
  EXPECT_EQ(kept->getReferenceCount(), 1u);    // its parent's
  EXPECT_EQ(orphan->getReferenceCount(), 1u);  // the callback's holder
  EXPECT_EQ(kept->getParent(), scene);
}

// The front node is added first and is hidden, so the test shows that local order decides over
// insertion order and that invisible nodes are numbered too.
TEST_F(DirectorTest, DrawOrdersAreAssignedWithoutARenderer) {
  Node* back = Node::create();
  Node* front = Node::create();
  scene->addChild(front, 2);
  scene->addChild(back, 1);
  front->setVisible(false);
  director->runFrame(0, nullptr);
  EXPECT_LT(scene->getGlobalDrawOrder(), back->getGlobalDrawOrder());
  EXPECT_LT(back->getGlobalDrawOrder(), front->getGlobalDrawOrder());
}

TEST_F(DirectorTest, DestroyingTheDirectorExitsTheScene) {
  Node* node = Node::create();
  scene->addChild(node);
  // This reference lets the test read the node after its scene has died.
  RefPtr<Node> keep(node);
  Director::destroyInstance();
  EXPECT_FALSE(node->isRunning());
  EXPECT_EQ(node->getParent(), scene);  // the scene is still in the pool; it dies at the drain
  AutoreleasePool::current().drain();
  // The dying scene clears the parent pointer of a child that outlives it.
  EXPECT_EQ(node->getParent(), nullptr);
}

// Ending only records the request and the exit code; the process keeps running and the caller has
// to act on the flag.
TEST_F(DirectorTest, EndAsksTheProcessToStop) {
  EXPECT_FALSE(director->isEnding());
  director->end(0);
  EXPECT_TRUE(director->isEnding());
  EXPECT_EQ(director->getExitCode(), 0);
}

}  // namespace
}  // namespace engine
