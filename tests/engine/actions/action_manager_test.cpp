// The action manager: what advances when, and safety when actions change their own node's actions
// or the tree while the step runs. Run under AddressSanitizer, a use-after-free here fails loudly.

#include <gtest/gtest.h>

#include "action_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(ActionTest, PauseStopsANodesActionsIncludingOnesAddedWhilePaused) {
  Node* node = makeNode();
  Node* child = Node::create();
  node->addChild(child);
  node->runAction(MoveBy::create(1, Vec2{100, 0}));
  frames(2, 0.25f);
  ASSERT_FLOAT_EQ(node->getPositionX(), 25);

  node->pause();
  node->runAction(record("added while paused"));
  // A pause covers the node's own actions only: the child's call still fires, while the call added
  // to the paused node is kept until resume().
  child->runAction(record("child of a paused node"));
  frames(2, 0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 25);
  EXPECT_THAT(labels(), ElementsAre("child of a paused node"));

  node->resume();
  frame(0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 50) << "the move resumes where it was";
  EXPECT_THAT(labels(), ElementsAre("child of a paused node", "added while paused"));
}

TEST_F(ActionTest, NodeOutsideTheRunningTreeWaitsAndStartsFromZeroWhenItEnters) {
  RefPtr<Node> node(Node::create());
  node->runAction(Sequence::create({DelayTime::create(0.25f), record("a")}));
  // These are frames 0 to 2 and add nothing to the delay. Once the node is in the tree, frame 3
  // counts as 0 s and frame 4 reaches 0.25 s.
  frames(3, 0.25f);
  EXPECT_TRUE(fired().empty());

  root()->addChild(node.get());
  frames(2, 0.25f);  // the first step counts as 0, the second reaches 0.25
  EXPECT_THAT(fired(), ElementsAre(Fired{"a", 4}));
  root()->removeChild(node.get());
}

TEST_F(ActionTest, CallThatStopsItsNodesActionsEndsItsChainAndTheActionsAfterIt) {
  Node* node = makeNode();
  node->runAction(
      Sequence::create({record("a"), CallFunc::create([node] { node->stopAllActions(); }), record("never")}));
  // Run after the sequence, so it is still waiting for its turn when the call stops everything.
  // Had it survived, three frames would have moved the node to 50.
  node->runAction(MoveBy::create(1, Vec2{100, 0}));
  frames(3, 0.25f);
  EXPECT_THAT(labels(), ElementsAre("a"));
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallThatReplacesItsNodesActionsStartsTheNewOnesNextFrame) {
  Node* node = makeNode();
  // The callback belongs to the sequence it stops and still uses its captures afterwards, so that
  // sequence must stay alive until the call returns. The new action waits for the next step, and
  // an instant action repeated forever fires once per step rather than looping within one.
  node->runAction(Sequence::create({record("walk"), CallFunc::create([this, node] {
                                      node->stopAllActions();
                                      node->runAction(RepeatForever::create(record("next")));
                                    })}));
  frames(3, 0.25f);
  EXPECT_THAT(fired(), ElementsAre(Fired{"walk", 0}, Fired{"next", 1}, Fired{"next", 2}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, StoppedActionLaterInTheSameStepNeverRuns) {
  Node* node = makeNode();
  Action* victim = record("victim");
  // This call has to be run before the victim, because a node's actions step in the order they
  // were run. The bystander shows that dropping an entry during the step does not skip the one
  // after it.
  node->runAction(CallFunc::create([node, victim] { node->stopAction(victim); }));
  node->runAction(victim);
  node->runAction(record("bystander"));
  frame(0.25f);
  EXPECT_THAT(labels(), ElementsAre("bystander"));
}

TEST_F(ActionTest, RemoveSelfInsideASequenceRemovesTheNodeAndEndsTheChain) {
  bool destroyed = false;
  ProbeNode* node = ProbeNode::create(&destroyed);
  root()->addChild(node);  // the parent is its only owner
  node->runAction(
      Sequence::create({DelayTime::create(0.25f), record("before"), RemoveSelf::create(), record("after")}));
  // Comes after the removal in the same step, so it checks that a removed node's other actions are
  // not stepped any more.
  node->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2{1, 0})));
  frame(0.25f);
  ASSERT_FALSE(destroyed);
  frame(0.25f);
  EXPECT_THAT(labels(), ElementsAre("before"));
  EXPECT_TRUE(destroyed) << "released once the step was over";
  EXPECT_EQ(root()->getChildrenCount(), 0u);
  // One more step with the node destroyed: the manager must have kept no entry for it.
  frame(0.25f);
}

TEST_F(ActionTest, ActionThatRemovesAnotherNodeStopsThatNodesActionsAtOnce) {
  bool destroyed = false;
  Node* killer = makeNode();
  ProbeNode* victim = ProbeNode::create(&destroyed);
  root()->addChild(victim);
  // The killer's action is run first, so its node steps first and the victim's call is dropped
  // before its turn in the same frame.
  killer->runAction(CallFunc::create([victim] { victim->removeFromParent(); }));
  victim->runAction(record("victim"));
  frame(0.25f);
  EXPECT_TRUE(fired().empty());
  EXPECT_TRUE(destroyed);
}

TEST_F(ActionTest, ActionsOfANodeStepInTheOrderTheyWereRun) {
  Node* first = makeNode();
  Node* second = makeNode();
  second->runAction(record("second a"));
  first->runAction(record("first"));
  second->runAction(record("second b"));
  frame(0.25f);
  // Nodes step in the order of their first action, and all actions of one node step together. That
  // puts "second b" ahead of "first", although it was run later.
  EXPECT_THAT(labels(), ElementsAre("second a", "second b", "first"));
}

TEST_F(ActionTest, TagsFindRunningActionsOnly) {
  Node* node = makeNode();
  Action* blink = node->runAction(DelayTime::create(0.5f));
  blink->setTag(101);
  node->runAction(DelayTime::create(1));
  EXPECT_EQ(node->getActionByTag(101), blink);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
  // The steps stand at 0, 0.25 and 0.5 s, so the tagged delay ends in the third and the 1 s delay
  // is left.
  frames(3, 0.25f);
  EXPECT_EQ(node->getActionByTag(101), nullptr) << "finished at 0.5 s";
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, StoppedActionObjectRunsAgainFromScratch) {
  Node* node = makeNode();
  // The reference keeps the action alive after the node drops it, so the same object can be run
  // again.
  RefPtr<MoveBy> move(MoveBy::create(1, Vec2{100, 0}));
  node->runAction(move.get());
  frames(2, 0.25f);
  node->stopAction(move.get());
  frames(2, 0.25f);
  ASSERT_FLOAT_EQ(node->getPositionX(), 25);
  EXPECT_FALSE(move->isRunning());

  // The second run takes its start from where the node stands now, so a full move by 100 from 25
  // ends at 125.
  node->runAction(move.get());
  frames(5, 0.25f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 125);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

  RefPtr<RepeatForever> highlight(
      RepeatForever::create(Sequence::create({DelayTime::create(0.25f), record("hl")})));
  for (int round = 0; round < 2; ++round) {
    node->runAction(highlight.get());
    frames(2, 0.25f);
    node->stopAction(highlight.get());
  }
  // Nine frames, 0 to 8, have passed before the loop. Each round takes two, the first counting as
  // 0 s, so the calls fall in frames 10 and 12; a delay that kept its old progress would fire
  // sooner.
  EXPECT_THAT(fired(), ElementsAre(Fired{"hl", 10}, Fired{"hl", 12}));
}

TEST_F(ActionTest, RunningAnActionThatIsAlreadyRunningIsRefused) {
  Node* first = makeNode();
  Node* second = makeNode();
  Action* move = first->runAction(MoveBy::create(1, Vec2{100, 0}));
  // Both calls are refused, on another node and on the same one, and the action keeps its first
  // target. It also moves only once, ending at 100.
  second->runAction(move);
  first->runAction(move);
  EXPECT_EQ(first->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(move->getTarget(), first);
  frames(5, 0.25f);
  EXPECT_FLOAT_EQ(first->getPositionX(), 100);
  EXPECT_FLOAT_EQ(second->getPositionX(), 0);
}

TEST_F(ActionTest, CallMadeWithANodeKeepsItAliveUntilTheActionIsDropped) {
  bool destroyed = false;
  Node* runner = makeNode();
  ProbeNode* other = ProbeNode::create(&destroyed);  // autoreleased, owned by nobody else
  Node* seen = nullptr;
  runner->runAction(Sequence::create(
      {DelayTime::create(0.5f), CallFunc::createWith(other, [&seen](Node* n) { seen = n; })}));
  // The pool is drained after the first of these frames, so from then on only the waiting call
  // keeps the node alive.
  frames(2, 0.25f);
  EXPECT_FALSE(destroyed);
  frame(0.25f);
  // Only the pointer values are compared, since the node is already destroyed here.
  EXPECT_EQ(seen, other);
  EXPECT_TRUE(destroyed) << "dropped with the finished sequence";
}

TEST_F(ActionTest, CallMadeWithAMemberFunctionCallsItOnTheObject) {
  Node* runner = makeNode();
  Node* other = makeNode();
  // The member function is called on the object given, not on the node that runs the action.
  runner->runAction(CallFunc::createWith(other, &Node::pause));
  frame(0.25f);
  EXPECT_TRUE(other->isPaused());
}

}  // namespace
}  // namespace engine::testing
