// The node tree: order of children, drawing order, cascading looks, life and clean-up.
#include "engine/scene/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_touch.h"
#include "engine/scheduler/scheduler.h"
#include "scene_fixture.h"

namespace engine {
namespace {

using testing::FakeAttachment;
using testing::LoggingNode;
using testing::RecordingRenderer;
using testing::SceneTest;

// Adds to the scene fixture a log that LoggingNode and FakeAttachment write to through a pointer,
// so one list shows the order of events across several nodes.
class NodeTest : public SceneTest {
protected:
  // Tags serve as short names for the children, so an order can be compared as a list of numbers.
  std::vector<int> childTags(const Node* parent) {
    std::vector<int> tags;
    for (Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
  }
  std::vector<std::string> log;
};

// --- children and z-order -------------------------------------------------------------------------

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
  Node* parent = Node::create();
  const int zs[] = {0, -1, 0, 2, -1};
  // Tags are 1 to 5 in order of arrival. Tags 2 and 5 have z -1, tags 1 and 3 have z 0 and tag 4
  // has z 2, which gives 2, 5, 1, 3, 4.
  for (int i = 0; i < 5; ++i) parent->addChild(Node::create(), zs[i], i + 1);
  EXPECT_EQ(childTags(parent), (std::vector<int>{2, 5, 1, 3, 4}));

  struct Step {
    int tag;
    int z;
    std::vector<int> order;
  };
  // The steps build on each other: every row starts from the order and z values the row above left
  // behind. A changed z puts the child last among its new equals, while setting the same z again
  // must not move it.
  const std::vector<Step> steps = {
      {1, 0, {2, 5, 1, 3, 4}},   // the same z: nothing moves
      {1, 2, {2, 5, 3, 4, 1}},   // last among the z 2 siblings
      {3, -1, {2, 5, 3, 4, 1}},  // last among the z -1 siblings
      {2, -1, {2, 5, 3, 4, 1}},
      {2, 0, {5, 3, 2, 4, 1}},
      {4, 2, {5, 3, 2, 4, 1}},
      {4, 1, {5, 3, 2, 4, 1}},
      {1, 1, {5, 3, 2, 4, 1}},   // z 1 after tag 4 (which became z 1 earlier)
  };
  for (const auto& step : steps) {
    parent->getChildByTag(step.tag)->setLocalZOrder(step.z);
    EXPECT_EQ(childTags(parent), step.order) << "tag " << step.tag << " to z " << step.z;
  }
  scene->addChild(parent);
}

TEST_F(NodeTest, TagsAndNamesFindTheFirstMatchingChild) {
  Node* parent = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  parent->addChild(a, 0, 7);
  // Added later but with a lower z, so b stands before a and wins the lookup by tag.
  parent->addChild(b, -1, 7);
  a->setName("a");
  EXPECT_EQ(parent->getChildByTag(7), b);  // first in child order
  EXPECT_EQ(parent->getChildByName("a"), a);
  EXPECT_EQ(parent->getChildByTag(8), nullptr);
  // Removes the first match and leaves the other child with the same tag in place.
  parent->removeChildByTag(7);
  EXPECT_EQ(parent->getChildByTag(7), a);
  scene->addChild(parent);
}

TEST_F(NodeTest, AddingAChildWithAParentIsRefused) {
  Node* first = Node::create();
  Node* second = Node::create();
  Node* child = Node::create();
  first->addChild(child);
  // The second parent ignores the call, and the child stays where it was; moving a node needs a
  // removal first.
  second->addChild(child);
  EXPECT_EQ(child->getParent(), first);
  EXPECT_EQ(second->getChildrenCount(), 0u);
  scene->addChild(first);
  scene->addChild(second);
}

TEST_F(NodeTest, GetChildrenIsASnapshot) {
  Node* parent = Node::create();
  for (int i = 0; i < 4; ++i) parent->addChild(Node::create(), 0, i);
  scene->addChild(parent);
  std::vector<Node*> seen;
  for (Node* child : parent->getChildren()) {
    seen.push_back(child);
    // The list is changed during the first pass. The loop still runs four times, visiting the
    // removed tag 2 but not the new tag 9, while a fresh getChildren shows both changes.
    if (seen.size() == 1) {
      parent->removeChildByTag(2);
      parent->addChild(Node::create(), 0, 9);
    }
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(childTags(parent), (std::vector<int>{0, 1, 3, 9}));
}

TEST_F(NodeTest, ChildrenAreKeptAndReleasedByTheirParent) {
  Node* parent = Node::create();
  scene->addChild(parent);
  Node* child = Node::create();
  parent->addChild(child);
  frame(0.016f);  // the pool lets go of its references: the parent's are the only ones
  EXPECT_EQ(child->getReferenceCount(), 1u);
  // A second reference is needed here, because the removal below gives up the parent's, which was
  // the last one. The count therefore reads 1 again afterwards.
  RefPtr<Node> kept(child);
  parent->removeChild(child);
  EXPECT_EQ(child->getReferenceCount(), 1u);
  EXPECT_EQ(child->getParent(), nullptr);
  // Re-parenting keeps the node alive across the move.
  scene->addChild(child);
  EXPECT_EQ(child->getScene(), scene);
}

TEST_F(NodeTest, GetSceneWalksToTheRoot) {
  Node* a = Node::create();
  Node* b = Node::create();
  a->addChild(b);
  // The topmost node above b is a, which is not a scene, so the answer is null.
  EXPECT_EQ(b->getScene(), nullptr);
  scene->addChild(a);
  EXPECT_EQ(b->getScene(), scene);
}

// --- drawing ---------------------------------------------------------------------------------------

TEST_F(NodeTest, DrawOrderIsNegativeChildrenThenSelfThenTheRest) {
  auto* root = LoggingNode::create(&log, "root");
  auto* back = LoggingNode::create(&log, "back");
  auto* front = LoggingNode::create(&log, "front");
  auto* middle = LoggingNode::create(&log, "middle");
  auto* hidden = LoggingNode::create(&log, "hidden");
  auto* underHidden = LoggingNode::create(&log, "underHidden");
  // The children are added out of z order, so the expected result cannot come from arrival alone.
  root->addChild(front, 3);
  root->addChild(back, -2);
  root->addChild(middle, 0);
  root->addChild(hidden, 1);
  hidden->addChild(underHidden);
  hidden->setVisible(false);
  scene->addChild(root);
  // Entering the scene has already written lines to the log, and only the drawing is of interest
  // below.
  log.clear();

  RecordingRenderer renderer;
  Director::getInstance()->runFrame(0.016f, &renderer);
  EXPECT_EQ(log, (std::vector<std::string>{"back draw", "root draw", "middle draw", "front draw"}));

  // Draw orders cover the invisible subtree too, in the same order: front-most is largest.
  std::vector<Node*> expected = {back, root, middle, hidden, underHidden, front};
  // Comparing each neighbour strictly is enough to prove the whole order, and it also rules out
  // equal values.
  for (std::size_t i = 1; i < expected.size(); ++i)
    EXPECT_LT(expected[i - 1]->getGlobalDrawOrder(), expected[i]->getGlobalDrawOrder()) << i;
}

// --- cascading looks -------------------------------------------------------------------------------

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
  Node* parent = Node::create();
  Node* child = Node::create();
  Node* grandchild = Node::create();
  parent->addChild(child);
  child->addChild(grandchild);
  scene->addChild(parent);

  parent->setOpacity(128);
  child->setOpacity(128);
  grandchild->setOpacity(255);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);  // cascading is off by default

  parent->setCascadeOpacityEnabled(true);
  // Displayed opacity is the node's own times the parent's displayed value over 255: 128 x 128 /
  // 255 is about 64.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not cascade
  child->setCascadeOpacityEnabled(true);
  // Now that both levels cascade, the grandchild has 255 x 64 / 255 = 64. The switch takes effect
  // at once, without another setOpacity.
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
  parent->setOpacity(0);  // a fade of the parent reaches the whole chain
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);
  parent->setOpacity(255);
  // The nodes' own values were untouched by the fade to 0, so the chain comes back from them: 128
  // x 255 / 255 = 128.
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);

  parent->setColor({255, 128, 0});
  child->setColor({128, 255, 255});
  EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 255, 255}));
  parent->setCascadeColorEnabled(true);
  // Colours multiply channel by channel: 255 x 128, 128 x 255 and 0 x 255, each over 255, give
  // 128, 128 and 0.
  EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 128, 0}));
  parent->setCascadeColorEnabled(false);
  EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 255, 255}));
}

TEST_F(NodeTest, ChildrenTakeTheCascadeWhenAddedAndLoseItWhenRemoved) {
  Node* parent = Node::create();
  parent->setCascadeOpacityEnabled(true);
  parent->setOpacity(76);
  scene->addChild(parent);
  Node* eye = Node::create();
  eye->setOpacity(255);
  parent->addChild(eye);
  EXPECT_EQ(eye->getDisplayedOpacity(), 76);
  // Keeps the node alive after its parent lets go, so its displayed opacity can still be read.
  RefPtr<Node> keep(eye);
  eye->removeFromParent();
  EXPECT_EQ(eye->getDisplayedOpacity(), 255);
}

TEST_F(NodeTest, DrawnColoursCarryTheDisplayedValues) {
  struct ColourProbe : Node {
    static ColourProbe* create() {
      return autoreleased(new ColourProbe());
    }
    // Keeps a copy of the context, because the test looks at it after the frame has ended.
    void draw(Renderer&, const DrawContext& context) override { seen = context; }
    DrawContext seen;
  };
  Node* parent = Node::create();
  parent->setCascadeOpacityEnabled(true);
  parent->setCascadeColorEnabled(true);
  parent->setOpacity(128);
  parent->setColor({0, 255, 255});
  auto* probe = ColourProbe::create();
  parent->addChild(probe);
  scene->addChild(parent);
  RecordingRenderer renderer;
  Director::getInstance()->runFrame(0.016f, &renderer);
  // The probe's own opacity and colour were never set, so these values come entirely from the
  // parent.
  EXPECT_EQ(probe->seen.opacity, 128);
  EXPECT_EQ(probe->seen.color, (Color3B{0, 255, 255}));
}

// --- life ------------------------------------------------------------------------------------------

TEST_F(NodeTest, EnterAndExitAreRecursive) {
  auto* a = LoggingNode::create(&log, "a");
  auto* b = LoggingNode::create(&log, "b");
  a->addChild(b);
  EXPECT_FALSE(a->isRunning());
  scene->addChild(a);
  EXPECT_TRUE(a->isRunning());
  EXPECT_TRUE(b->isRunning());
  RefPtr<Node> keep(a);
  a->removeFromParent();
  EXPECT_FALSE(b->isRunning());
  // The parent comes before the child both on the way in and on the way out.
  EXPECT_EQ(log, (std::vector<std::string>{"a enter", "b enter", "a exit", "b exit"}));
}

TEST_F(NodeTest, AnExplicitExitBeforeRemovalRunsOnce) {
  auto* layer = LoggingNode::create(&log, "layer");
  scene->addChild(layer);
  log.clear();
  // The direct call already ends the running state, and the removal that follows sees this and
  // does not call onExit a second time.
  if (layer->isRunning()) layer->onExit();
  layer->removeFromParentAndCleanup(true);
  EXPECT_EQ(log, (std::vector<std::string>{"layer exit"}));
}

TEST_F(NodeTest, AnExitHandlerThatRemovesItsOwnNodeIsSafe) {
  struct SelfRemover : Node {
    static SelfRemover* create() {
      return autoreleased(new SelfRemover());
    }
    // The removal of the children triggers this call, which then removes the same node again from
    // inside. The base call comes first, so the node has already stopped running when it leaves
    // its parent.
    void onExit() override {
      Node::onExit();
      removeFromParent();
    }
  };
  Node* parent = Node::create();
  scene->addChild(parent);
  parent->addChild(SelfRemover::create());
  parent->addChild(Node::create());
  // The first child changes the list of children while it is being emptied, and the ordinary
  // second child must still be removed.
  parent->removeAllChildren();
  EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, CleanupOnRemovalIsRecursiveButStopAllIsNot) {
  Node* layer = Node::create();
  Node* fog = Node::create();
  layer->addChild(fog);
  scene->addChild(layer);
  // What the timers do is irrelevant here; the test asks only whether they are still registered.
  auto noop = [](float) {};

  layer->schedule(noop, "flash", 1);
  fog->schedule(noop, "turn", 1);
  layer->unscheduleAllCallbacks();
  EXPECT_FALSE(layer->isScheduled("flash"));
  EXPECT_TRUE(fog->isScheduled("turn"));  // the children's timers go on

  layer->schedule(noop, "flash", 1);
  // Both nodes must survive the removals below, since their timers are queried afterwards.
  RefPtr<Node> keepLayer(layer), keepFog(fog);
  layer->removeFromParentAndCleanup(false);
  EXPECT_TRUE(layer->isScheduled("flash"));  // no clean-up: the timers wait for re-entry
  scene->addChild(layer);
  // Called without an argument, the removal cleans up, and this time it reaches the child's timer
  // as well.
  layer->removeFromParent();  // with clean-up: the whole subtree
  EXPECT_FALSE(layer->isScheduled("flash"));
  EXPECT_FALSE(fog->isScheduled("turn"));
}

TEST_F(NodeTest, UnscheduleAllCallbacksAlsoEndsTheUpdate) {
  Node* node = Node::create();
  scene->addChild(node);
  // The per-frame update is registered separately from the keyed callbacks, which is why it gets a
  // test of its own.
  node->scheduleUpdate();
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  EXPECT_TRUE(scheduler->isUpdateScheduled(node));
  node->unscheduleAllCallbacks();
  EXPECT_FALSE(scheduler->isUpdateScheduled(node));
}

TEST_F(NodeTest, PauseIsThisNodesFlagOnly) {
  Node* parent = Node::create();
  scene->addChild(parent);
  // The pause comes before the child is added and before either timer exists, so it must hold for
  // timers scheduled later too.
  parent->pause();
  Node* flash = Node::create();
  parent->addChild(flash);
  int parentCalls = 0, flashCalls = 0;
  // Both nodes use the key "t"; timers belong to a node and a key together, so the two do not
  // clash.
  parent->schedule([&](float) { ++parentCalls; }, "t");
  flash->schedule([&](float) { ++flashCalls; }, "t");
  frame(0.016f);
  frame(0.016f);
  EXPECT_EQ(parentCalls, 0);
  EXPECT_EQ(flashCalls, 2);  // a child added to a paused parent runs
  parent->resume();
  frame(0.016f);
  // The two frames missed during the pause are not made up: resuming gives one call for one frame.
  EXPECT_EQ(parentCalls, 1);
}

TEST_F(NodeTest, TimersOfANodeOutsideTheSceneWaitForItToEnter) {
  // The reference is needed because frame() drains the pool, and this node has no parent to keep
  // it.
  RefPtr<Node> node(Node::create());
  int calls = 0;
  node->schedule([&](float) { ++calls; }, "t");
  frame(0.016f);
  EXPECT_EQ(calls, 0);
  scene->addChild(node.get());
  frame(0.016f);
  EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, AttachmentFollowsTheNodesLife) {
  Node* node = Node::create();
  node->setPhysicsBody(FakeAttachment::create(&log));
  // Attaching happens at once, even though the node is not in a scene yet.
  EXPECT_EQ(log, (std::vector<std::string>{"attached"}));
  scene->addChild(node);
  RefPtr<Node> keep(node);
  node->removeFromParent();
  scene->addChild(node);
  node->setPhysicsBody(FakeAttachment::create(&log));  // the old one is let go
  // Swapping the attachment inside a running scene gives "detached" for the old one and "attached"
  // for the new one, with neither "exited" nor "entered" between them.
  EXPECT_EQ(log, (std::vector<std::string>{"attached", "entered", "exited", "entered", "detached", "attached"}));
  log.clear();
  node->removeFromParent();
  // Gives up the test's own reference; the one left in the pool goes with the drain, and that
  // destroys the node.
  keep.reset();
  AutoreleasePool::current().drain();  // destroyed: exited when it left, detached when it dies
  EXPECT_EQ(log, (std::vector<std::string>{"exited", "detached"}));
}

TEST_F(NodeTest, ADestroyedNodeLeavesNoRegistrationsBehind) {
  Node* node = Node::create();
  scene->addChild(node);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [](Touch*) { return true; };
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
  // The listener must outlive the node, because the test asks it below whether it is still
  // registered.
  RefPtr<EventListenerTouchOneByOne> keepListener(listener);
  node->schedule([](float) {}, "t");
  node->scheduleUpdate();
  Scheduler* scheduler = Director::getInstance()->getScheduler();

  // Skipping the clean-up leaves the timers in place on purpose, so the checks below measure the
  // destructor and not the removal.
  node->removeFromParentAndCleanup(false);  // only the destruction can unregister it now
  frame(0.016f);  // the pool drains: the node is gone
  EXPECT_EQ(dispatcher->getListenerCount(), 0u);
  EXPECT_FALSE(listener->isRegistered());
  // The node no longer exists at this point, so the test must not call anything on it and asks the
  // scheduler instead.
  EXPECT_FALSE(scheduler->isScheduled(node, "t"));
  EXPECT_FALSE(scheduler->isUpdateScheduled(node));
}

}  // namespace
}  // namespace engine
