// Exponential eases: their curve, and driving an action through it.

#include <gtest/gtest.h>

#include <cmath>

#include "action_fixture.h"

namespace engine::testing {
namespace {

struct EaseCase {
  float t, in, out;
};

void PrintTo(const EaseCase& c, std::ostream* os) { *os << "t = " << c.t; }

// in(t) = 2^(10(t-1)) with in(0) = 0 exactly; out(t) = 1 - 2^(-10t) with out(1) = 1 exactly.
const EaseCase kEaseCases[] = {
    {0, 0, 0}, {0.1f, 1.0f / 512, 0.5f}, {0.5f, 1.0f / 32, 31.0f / 32}, {0.9f, 0.5f, 1 - 1.0f / 512},
    {1, 1, 1},
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesTheExponentialCurves) {
  const EaseCase& c = GetParam();
  // Held by RefPtr so that the eases outlive any release of the pool's own references while the
  // test reads them.
  RefPtr<EaseExponentialIn> in(EaseExponentialIn::create(DelayTime::create(1)));
  RefPtr<EaseExponentialOut> out(EaseExponentialOut::create(DelayTime::create(1)));
  EXPECT_NEAR(in->ease(c.t), c.in, 1e-6);
  EXPECT_NEAR(out->ease(c.t), c.out, 1e-6);
  // No frame runs in this test to empty the pool, so it is drained by hand; the RefPtrs drop their
  // references when the scope ends.
  AutoreleasePool::current().drain();
}

INSTANTIATE_TEST_SUITE_P(Eases, EaseTable, ::testing::ValuesIn(kEaseCases));

TEST_F(ActionTest, EasedFadesFollowTheCurve) {
  Node* up = makeNode();
  up->setOpacity(0);
  up->runAction(EaseExponentialOut::create(FadeTo::create(1, 255)));
  Node* down = makeNode();
  down->setOpacity(0);
  down->runAction(EaseExponentialIn::create(FadeTo::create(1, 153)));

  // The first step counts as t = 0 whatever its length, so neither fade has moved yet.
  frame(0.5f);
  EXPECT_EQ(up->getOpacity(), 0);
  EXPECT_EQ(down->getOpacity(), 0);
  frame(0.5f);
  // At t = 0.5 the out curve is at 31/32 and the in curve at 1/32: 247.03 rounds to 247, and 4.78
  // rounds to 5.
  EXPECT_EQ(up->getOpacity(), std::lround(255 * 31.0 / 32));
  EXPECT_EQ(down->getOpacity(), std::lround(153 / 32.0));
  frame(0.5f);
  EXPECT_EQ(up->getOpacity(), 255);
  EXPECT_EQ(down->getOpacity(), 153);
  EXPECT_EQ(up->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, EasedSequenceReachesEachChildAtTheEasedTime) {
  Node* node = makeNode();
  // Eased out, the first half of the chain is reached at t = 0.1 (ease 0.5).
  node->runAction(EaseExponentialOut::create(
      Sequence::create({DelayTime::create(0.5f), record("half"), DelayTime::create(0.5f), record("end")})));
  frame(0);
  // Two steps of 0.05 s give t = 0.1, where the ease is 1 - 2^(-1) = 0.5, just the end of the
  // first wait.
  frames(2, 0.05f);
  EXPECT_THAT(fired(), ::testing::ElementsAre(Fired{"half", 2}));
  // Runs on to frame 22, past the end. At frame 19, t = 0.95 eases to about 0.9986, still short of
  // the last call, which therefore waits for frame 20.
  frames(20, 0.05f);
  EXPECT_THAT(labels(), ::testing::ElementsAre("half", "end"));
  EXPECT_EQ(fired().back().frame, 20) << "the end comes with t = 1";
}

}  // namespace
}  // namespace engine::testing
