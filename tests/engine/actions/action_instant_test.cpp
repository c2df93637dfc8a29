// Instant actions inside chains: visibility changes land in the frame the chain reaches them.

#include <gtest/gtest.h>

#include "action_fixture.h"

namespace engine::testing {
namespace {

TEST_F(ActionTest, HideAndShowHappenWhenTheChainReachesThem) {
  Node* node = makeNode();
  // The first step counts as 0 s, so the 0.5 s delay ends in the third frame. Show and the second
  // Hide both run in that step, which leaves the node hidden; the 0.25 s delay then ends in the
  // fourth.
  node->runAction(Sequence::create({Hide::create(), DelayTime::create(0.5f), Show::create(), Hide::create(),
                                    DelayTime::create(0.25f), Show::create()}));
  std::vector<bool> visible;
  for (int i = 0; i < 5; ++i) {
    frame(0.25f);
    visible.push_back(node->isVisible());
  }
  EXPECT_EQ(visible, (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(ActionTest, ClonedChainRunsLikeTheOriginalOnAnotherNode) {
  Node* first = makeNode();
  Node* second = makeNode();
  RefPtr<Sequence> chain(Sequence::create({MoveBy::create(0.5f, Vec2{10, 0}), record("done")}));
  first->runAction(chain.get());
  // The clone is taken before any step. It has its own progress, but its copied call writes to the
  // same log, so "done" appears twice, both at 0.5 s in frame 2.
  second->runAction(chain->clone());
  frames(3, 0.25f);
  EXPECT_FLOAT_EQ(first->getPositionX(), 10);
  EXPECT_FLOAT_EQ(second->getPositionX(), 10);
  EXPECT_THAT(fired(), ::testing::ElementsAre(Fired{"done", 2}, Fired{"done", 2}));
}

}  // namespace
}  // namespace engine::testing
