/*
 * Feeds touches and keys straight into the director's EventDispatcher and compares the log of what
 * the listeners heard. A began is offered from the front-most listener backwards until one returns
 * true; that claimer alone gets the finger's later phases, while all-at-once listeners hear about
 * fingers that nobody claimed. Order comes from the scene graph, so tests shape it with z orders
 * and parents. Dispatch is synchronous, which lets a test read the log right after a call.
 */
#include "engine/events/event_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/director.h"
#include "engine/events/event_listener_keyboard.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// A running scene in a fresh director, and widgets: nodes with a touch listener that log every
// phase they get as "<name> <phase>".
class EventDispatcherTest : public ::testing::Test {
protected:
  void SetUp() override {
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    dispatcher = Director::getInstance()->getEventDispatcher();
  }
  void TearDown() override {
    Director::destroyInstance();
    // Drained after the director is gone, so that objects it lets go of into the pool while
    // closing are freed here and not in the next test.
    AutoreleasePool::current().drain();
  }

  // Both pointers are borrowed. A test that uses a node or listener after removing it must hold
  // its own RefPtr.
  struct Widget {
    Node* node;
    EventListenerTouchOneByOne* listener;
  };
  // Adds a node under parent, or under the scene, with a listener that logs its phases. The began
  // line alone carries the finger id, so the other phases of two fingers look the same in the log.
  Widget widget(const std::string& name, int z, bool claims, Node* parent = nullptr) {
    Node* node = Node::create();
    node->setName(name);
    (parent ? parent : scene)->addChild(node, z);
    auto* listener = EventListenerTouchOneByOne::create();
    // Name and claims are captured by value because the listener outlives this call.
    listener->onTouchBegan = [this, name, claims](Touch* t) {
      log.push_back(name + " began " + std::to_string(t->getId()));
      return claims;
    };
    listener->onTouchMoved = [this, name](Touch*) { log.push_back(name + " moved"); };
    listener->onTouchEnded = [this, name](Touch*) { log.push_back(name + " ended"); };
    listener->onTouchCancelled = [this, name](Touch*) { log.push_back(name + " cancelled"); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    return {node, listener};
  }
  // The position does not matter to widgets: their handlers ignore it and return a fixed answer,
  // so only the order and the claims decide who gets the tap.
  void tap(int id = 0, Vec2 p = {10, 10}) {
    dispatcher->touchesBegan(id, p);
    dispatcher->touchesEnded(id, p);
  }

  Scene* scene = nullptr;
  EventDispatcher* dispatcher = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// Fields are filled by position and a row stops at the last one it changes: {"off", 2, true, true,
// false} is visible but disabled.
struct WidgetRow {
  const char* name;
  int z;
  bool claims;
  bool visible = true;
  bool enabled = true;
  bool paused = false;
  bool inScene = true;
};

struct RoutingCase {
  const char* title;
  std::vector<WidgetRow> widgets;
  Log expected;  // what one tap produces
};

TEST_F(EventDispatcherTest, ATapIsOfferedFrontMostFirstAndSwallowedByItsClaimer) {
  const std::vector<RoutingCase> cases = {
      {"the front-most claimer takes it", {{"back", 1, true}, {"front", 2, true}}, {"front began 0", "front ended"}},
      {"a refusal passes it on", {{"back", 1, true}, {"front", 2, false}},
       {"front began 0", "back began 0", "back ended"}},
      {"nobody claims: offered to all, no ending", {{"back", 1, false}, {"front", 2, false}},
       {"front began 0", "back began 0"}},
      {"same z: the later arrival is in front", {{"first", 0, true}, {"second", 0, true}},
       {"second began 0", "second ended"}},
      {"negative z is behind z 0", {{"under", -1, true}, {"level", 0, false}},
       {"level began 0", "under began 0", "under ended"}},
      {"invisible nodes are still offered", {{"back", 1, true}, {"hidden", 2, true, false}},
       {"hidden began 0", "hidden ended"}},
      {"disabled listeners are skipped", {{"back", 1, true}, {"off", 2, true, true, false}},
       {"back began 0", "back ended"}},
      {"listeners of paused nodes are skipped", {{"back", 1, true}, {"paused", 2, true, true, true, true}},
       {"back began 0", "back ended"}},
      {"listeners of nodes out of the scene are skipped",
       {{"back", 1, true}, {"away", 2, true, true, true, false, false}}, {"back began 0", "back ended"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Holds the nodes, since a row may take its node out of the scene before the tap and the node
    // is still needed for the clean-up.
    std::vector<RefPtr<Node>> keep;
    for (const auto& row : c.widgets) {
      Widget w = widget(row.name, row.z, row.claims);
      keep.emplace_back(w.node);
      w.node->setVisible(row.visible);
      w.listener->setEnabled(row.enabled);
      if (row.paused) w.node->pause();
      // Removed without cleanup, so the row tests a node that is merely outside the scene.
      if (!row.inScene) w.node->removeFromParentAndCleanup(false);
    }
    log.clear();
    tap();
    EXPECT_EQ(log, c.expected);
    for (auto& node : keep) {
      // Each case has to start with no listeners, and a node already out of the scene has no
      // parent left to be removed from.
      dispatcher->removeEventListenersForTarget(node.get());
      node->removeFromParent();
    }
  }
}

// A child's z is compared only with its siblings. The parent's whole branch at z 5 therefore comes
// before the sibling at z 4, even its child at z 0 and the one at -1, which is asked after the
// parent itself.
TEST_F(EventDispatcherTest, ChildrenAreInFrontOfTheirParentUnlessBehindIt) {
  Widget parent = widget("parent", 5, false);
  widget("child", 0, false, parent.node);
  widget("behind", -1, false, parent.node);
  widget("sibling", 4, false);
  tap();
  EXPECT_EQ(log, (Log{"child began 0", "parent began 0", "behind began 0", "sibling began 0"}));
}

TEST_F(EventDispatcherTest, ZChangesReorderAtOnce) {
  Widget hud = widget("hud", 5, true);
  widget("popup", 100, true);
  // The tap before the change puts the old order to use once, so an order kept from then would
  // show up in the second tap.
  tap();
  hud.node->setLocalZOrder(101);  // the HUD comes in front of the popup manager
  tap();
  EXPECT_EQ(log, (Log{"popup began 0", "popup ended", "hud began 0", "hud ended"}));
}

// The back widget would claim too, but it is never offered the finger and so hears none of its
// phases.
TEST_F(EventDispatcherTest, LaterPhasesGoToTheClaimerOnly) {
  widget("back", 1, true);
  Widget front = widget("front", 2, true);
  dispatcher->touchesBegan(0, {1, 1});
  dispatcher->touchesMoved(0, {5, 1});
  dispatcher->touchesMoved(0, {9, 2});
  dispatcher->touchesEnded(0, {9, 2});
  dispatcher->touchesMoved(0, {1, 1});  // no longer down: ignored
  EXPECT_EQ(log, (Log{"front began 0", "front moved", "front moved", "front ended"}));
  EXPECT_EQ(dispatcher->getTouchCount(), 0u);
  (void)front;
}

TEST_F(EventDispatcherTest, TouchCarriesStartPreviousAndCurrentLocations) {
  Node* node = Node::create();
  scene->addChild(node);
  auto* listener = EventListenerTouchOneByOne::create();
  std::vector<Vec2> seen;
  listener->onTouchBegan = [](Touch*) { return true; };
  // Overwrites seen on each move, so the comparison shows the second move: the start is still (10,
  // 20) and the previous location is that of the first move.
  listener->onTouchMoved = [&](Touch* t) {
    seen = {t->getStartLocation(), t->getPreviousLocation(), t->getLocation()};
  };
  dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
  // Ids need not start at 0; a lone finger may have id 3.
  dispatcher->touchesBegan(3, {10, 20});
  dispatcher->touchesMoved(3, {15, 25});
  dispatcher->touchesMoved(3, {40, 60});
  EXPECT_EQ(seen, (std::vector<Vec2>{{10, 20}, {15, 25}, {40, 60}}));
}

TEST_F(EventDispatcherTest, EachFingerIsClaimedOnItsOwn) {
  Widget button = widget("button", 2, true);
  widget("base", 0, true);
  dispatcher->touchesBegan(0, {1, 1});
  // Finger 1 now falls through to the base, but finger 0 keeps its claimer and is not handed on,
  // so its end goes unheard.
  button.listener->setEnabled(false);  // the tapped button disables itself
  dispatcher->touchesBegan(1, {2, 2});
  dispatcher->touchesMoved(1, {3, 3});
  dispatcher->touchesEnded(1, {3, 3});
  dispatcher->touchesEnded(0, {1, 1});  // its claimer is disabled now: no ending
  EXPECT_EQ(log, (Log{"button began 0", "base began 1", "base moved", "base ended"}));
}

// All-at-once listeners see every phase of the fingers nobody claimed, front-most first, and
// nothing of a claimed finger.
TEST_F(EventDispatcherTest, AllAtOnceListenersGetTheUnclaimedFingers) {
  widget("button", 5, true);
  widget("label", 4, false);
  auto watcher = [this](const std::string& name, int z) {
    Node* node = Node::create();
    scene->addChild(node, z);
    auto* listener = EventListenerTouchAllAtOnce::create();
    // Builds a handler for one phase that writes a line for each touch in the list it receives.
    auto note = [this, name](const char* phase) {
      return [this, name, phase](const std::vector<Touch*>& touches) {
        for (Touch* t : touches) log.push_back(name + " " + phase + " " + std::to_string(t->getId()));
      };
    };
    listener->onTouchesBegan = note("began");
    listener->onTouchesMoved = note("moved");
    listener->onTouchesEnded = note("ended");
    listener->onTouchesCancelled = note("cancelled");
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    return node;
  };
  watcher("back", 1);
  Node* front = watcher("front", 3);
  dispatcher->touchesBegan(0, {1, 1});  // claimed by the button
  log.clear();
  dispatcher->touchesBegan(1, {2, 2});  // claimed too: the watchers hear nothing
  dispatcher->touchesEnded(1, {2, 2});
  EXPECT_EQ(log, (Log{"button began 1", "button ended"}));

  log.clear();
  // Finger 0 is still down and stays tied to the removed button, while new fingers can now get
  // past it.
  scene->getChildByName("button")->removeFromParent();
  // The label at z 4 refuses finger 2, so the watchers at z 3 and 1 get it, and the label hears no
  // later phase.
  dispatcher->touchesBegan(2, {3, 3});
  dispatcher->touchesMoved(2, {4, 4});
  front->setVisible(false);  // still asked, like one-at-a-time listeners
  dispatcher->touchesCancelled(2, {4, 4});
  dispatcher->touchesMoved(0, {5, 5});  // the claimer of finger 0 is gone: nobody hears it
  EXPECT_EQ(log, (Log{"label began 2", "front began 2", "back began 2", "front moved 2", "back moved 2",
                      "front cancelled 2", "back cancelled 2"}));
}

TEST_F(EventDispatcherTest, CancelReachesTheClaimer) {
  widget("base", 0, true);
  dispatcher->touchesBegan(0, {1, 1});
  dispatcher->touchesBegan(1, {1, 1});
  dispatcher->touchesBegan(2, {1, 1});
  dispatcher->touchesCancelled(1, {1, 1});
  // Reaches fingers 0 and 2, as finger 1 is already gone; with its own cancel that makes three.
  // The end that follows finds no touch.
  dispatcher->cancelAllTouches();  // focus loss: everything still down
  dispatcher->touchesEnded(0, {1, 1});
  EXPECT_EQ(log, (Log{"base began 0", "base began 1", "base began 2", "base cancelled", "base cancelled",
                      "base cancelled"}));
  EXPECT_EQ(dispatcher->getTouchCount(), 0u);
}

// The old touch is closed before the new one opens, so a claimer never sees two begans in a row
// for one finger id.
TEST_F(EventDispatcherTest, ABeganForAFingerThatIsDownCancelsTheOldTouch) {
  widget("base", 0, true);
  dispatcher->touchesBegan(0, {1, 1});
  dispatcher->touchesBegan(0, {2, 2});
  EXPECT_EQ(log, (Log{"base began 0", "base cancelled", "base began 0"}));
}

TEST_F(EventDispatcherTest, ChangesDuringADispatchUseTheSnapshot) {
  Widget back = widget("back", 1, true);
  Widget front = widget("front", 3, false);
  // The front widget's handler removes the back widget and opens a popup in front of everything.
  front.listener->onTouchBegan = [&](Touch*) {
    log.push_back("front began");
    back.node->removeFromParent();
    widget("popup", 10, true);
    // Refusing lets the dispatch go on to the back widget, which is in the snapshot but no longer
    // registered.
    return false;
  };
  dispatcher->touchesBegan(0, {1, 1});
  EXPECT_EQ(log, (Log{"front began"}));  // the back widget was skipped, the popup not yet asked
  dispatcher->touchesEnded(0, {1, 1});
  log.clear();
  // A new dispatch takes a new snapshot, so the popup is asked first and claims the finger.
  tap(1);
  EXPECT_EQ(log, (Log{"popup began 1", "popup ended"}));
}

TEST_F(EventDispatcherTest, AClaimerRemovedMidTouchGetsNothingMore) {
  Widget button = widget("button", 1, true);
  // Keeps the listener alive past its removal, because isRegistered() is read at the end.
  RefPtr<EventListenerTouchOneByOne> keep(button.listener);
  dispatcher->touchesBegan(0, {1, 1});
  dispatcher->removeEventListener(button.listener);
  dispatcher->touchesMoved(0, {2, 2});
  dispatcher->touchesEnded(0, {2, 2});
  EXPECT_EQ(log, (Log{"button began 0"}));
  EXPECT_FALSE(button.listener->isRegistered());
}

TEST_F(EventDispatcherTest, AHandlerMayRemoveItsOwnNode) {
  Widget button = widget("button", 1, true);
  // Replaces the logging handler, hence no "button ended" line. The closure is stored in the
  // listener itself, so the listener must survive until the handler returns, or the push_back
  // after the drain would use captures that are already destroyed.
  button.listener->onTouchEnded = [&](Touch*) {
    button.node->removeFromParent();
    AutoreleasePool::current().drain();  // the last reference goes: only the dispatcher's hold is left
    log.push_back("removed");
  };
  tap();
  EXPECT_EQ(log, (Log{"button began 0", "removed"}));
}

TEST_F(EventDispatcherTest, RemovingTheListenersOfANodeLeavesItsChildren) {
  Widget parent = widget("parent", 1, false);
  widget("child", 0, false, parent.node);
  // Only listeners bound to this very node go; the child's listener is bound to the child.
  dispatcher->removeEventListenersForTarget(parent.node);
  tap();
  EXPECT_EQ(log, (Log{"child began 0"}));
}

TEST_F(EventDispatcherTest, AListenerIsRegisteredOnce) {
  Widget w = widget("w", 0, false);
  // The second registration is ignored as a whole: the count stays at 1 and the listener is not
  // moved to the scene.
  dispatcher->addEventListenerWithSceneGraphPriority(w.listener, scene);
  EXPECT_EQ(dispatcher->getListenerCount(), 1u);
  EXPECT_EQ(w.listener->getNode(), w.node);
}

// Keys are not claimed: each active listener hears them, front-most first. The paused node at z 2
// would be first if it were not skipped.
TEST_F(EventDispatcherTest, KeysReachEveryActiveKeyboardListener) {
  std::vector<std::string> keys;
  auto add = [&](const std::string& name, Node* node) {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&keys, name](KeyCode k) {
      // The press handler tells only Back from other keys, and the release handler only Escape, so
      // any other key is logged as backspace.
      keys.push_back(name + (k == KeyCode::Back ? " back down" : " backspace down"));
    };
    listener->onKeyReleased = [&keys, name](KeyCode k) {
      keys.push_back(name + (k == KeyCode::Escape ? " back up" : " backspace up"));
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
  };
  Node* front = Node::create();
  scene->addChild(front, 1);
  Node* paused = Node::create();
  scene->addChild(paused, 2);
  paused->pause();
  add("scene", scene);
  add("front", front);
  add("paused", paused);
  dispatcher->keyPressed(KeyCode::Back);
  // Releases a key that was never pressed: the two calls are delivered independently.
  dispatcher->keyReleased(KeyCode::Backspace);
  EXPECT_EQ(keys, (std::vector<std::string>{"front back down", "scene back down", "front backspace up",
                                            "scene backspace up"}));
}

}  // namespace
}  // namespace engine
