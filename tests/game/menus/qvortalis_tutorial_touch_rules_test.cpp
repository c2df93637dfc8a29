// Which touches the first game's lesson lets through, step by step.
#include "game/menus/qvortalis_tutorial_touch_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace rules = QvortalisTutorialTouchRules;
using rules::PausedTouch;

// Runs through all steps from 0 to 18, so a step in neither set, such as 6 or 12, is checked as
// well: the touch goes on but the pause stays.
TEST(TutorialTouchRulesTest, APausedTouchDownResumesOnlyTheStepsThatWaitForOne) {
  const std::set<int> goOn = {3, 11, 15};
  const std::set<int> stop = {0, 1, 2, 4, 5, 8};
  for (int step = 0; step <= 18; ++step) {
    // The two sets share no step, so the order of the two lookups does not matter.
    const PausedTouch expected = goOn.count(step) ? PausedTouch::ResumeAndGoOn
                                 : stop.count(step) ? PausedTouch::ResumeAndStop
                                                    : PausedTouch::GoOn;
    EXPECT_EQ(rules::pausedTouchBegan(true, step), expected) << "step " << step;
    EXPECT_EQ(rules::pausedTouchBegan(false, step), PausedTouch::Ignored) << "no lesson, step " << step;
  }
}

TEST(TutorialTouchRulesTest, TheTriggerWaitsForStepThreeOfTheLessonOnly) {
  // Steps 2 and 3 are the border inside the lesson; outside it the step is not looked at, so even
  // 0 holds the trigger.
  EXPECT_FALSE(rules::touchHoldsTrigger(true, 2));
  EXPECT_TRUE(rules::touchHoldsTrigger(true, 3));
  EXPECT_TRUE(rules::touchHoldsTrigger(false, 0));
}

TEST(TutorialTouchRulesTest, SwipesAreLookedAtOutsidePausesAndTheStepsThatForbidThem) {
  struct Case {
    bool paused;
    bool tutorial;
    int step;
    bool considered;
  };
  // A pause blocks swipes when there is no lesson, but step 6 takes one while paused because it
  // asks for it. Steps 7 and 10 refuse swipes even while play runs.
  const Case cases[] = {
      {false, false, 0, true},  {true, false, 0, false}, {true, true, 5, false}, {true, true, 6, true},
      {false, true, 7, false},  {false, true, 10, false}, {true, true, 14, false}, {false, true, 13, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rules::swipeConsidered(c.paused, c.tutorial, c.step), c.considered)
        << "paused " << c.paused << " tutorial " << c.tutorial << " step " << c.step;
}

TEST(TutorialTouchRulesTest, DirectedStepsTakeOnlyTheirAngles) {
  EXPECT_TRUE(rules::stepAsksForSwipe(6));
  EXPECT_TRUE(rules::stepAsksForSwipe(9));
  EXPECT_TRUE(rules::stepAsksForSwipe(13));
  EXPECT_FALSE(rules::stepAsksForSwipe(12));
  // Step 9 points right, steps 6 and 13 left; the bounds are part of the rule.
  EXPECT_TRUE(rules::stepAcceptsAngle(9, 24));
  // Step 9 accepts up to 24 degrees to either side of 0. The range wraps round the full circle, so
  // 336 is as far off as 24, and 335 and 25 are both just outside.
  EXPECT_FALSE(rules::stepAcceptsAngle(9, 25));
  EXPECT_FALSE(rules::stepAcceptsAngle(9, 335));
  EXPECT_TRUE(rules::stepAcceptsAngle(9, 336));
  // The same 24 degrees around 180: from 156 to 204.
  for (int step : {6, 13}) {
    EXPECT_FALSE(rules::stepAcceptsAngle(step, 155)) << step;
    EXPECT_TRUE(rules::stepAcceptsAngle(step, 156)) << step;
    EXPECT_TRUE(rules::stepAcceptsAngle(step, 204)) << step;
    EXPECT_FALSE(rules::stepAcceptsAngle(step, 205)) << step;
  }
  // Step 12 asks for no swipe, so it has no direction to enforce and even straight up is accepted.
  EXPECT_TRUE(rules::stepAcceptsAngle(12, 90));
}

}  // namespace
