// The swipe: armed past 30 points while the trigger is held, counted only when lifted before the
// window closes, and armed once per touch.
#include "game/menus/qvortalis_swipe_tracker.h"

#include <gtest/gtest.h>

namespace {

TEST(SwipeTrackerTest, AMovePastTheDistanceWhileHoldingArmsOnceAndALiftCountsIt) {
  QvortalisSwipeTracker swipe;
  swipe.touchBegan();
  EXPECT_FALSE(swipe.touchMoved(29.0f, true));
  EXPECT_FALSE(swipe.touchMoved(30.0f, true)) << "exactly 30 points is not beyond the distance";
  EXPECT_TRUE(swipe.touchMoved(31.0f, true)) << "the move that arms asks for the window's timer";
  EXPECT_FALSE(swipe.touchMoved(80.0f, true)) << "an armed swipe starts no second timer";
  EXPECT_TRUE(swipe.armed());
  EXPECT_TRUE(swipe.touchEnded());
  EXPECT_FALSE(swipe.armed()) << "a lift clears the tracker for the next touch";
}

TEST(SwipeTrackerTest, NothingCountsWithoutTheTriggerHeldOrAfterTheWindowClosed) {
  QvortalisSwipeTracker swipe;
  swipe.touchBegan();
  EXPECT_FALSE(swipe.touchMoved(200.0f, false)) << "a finger that does not hold the trigger never swipes";
  EXPECT_FALSE(swipe.touchEnded());

  swipe.touchBegan();
  ASSERT_TRUE(swipe.touchMoved(50.0f, true));
  swipe.windowClosed();  // 0.3 s went by: a held finger, not a swipe
  EXPECT_FALSE(swipe.touchEnded());
}

TEST(SwipeTrackerTest, ANewTouchForgetsAnArmedSwipe) {
  QvortalisSwipeTracker swipe;
  ASSERT_TRUE(swipe.touchMoved(50.0f, true));
  swipe.touchBegan();
  EXPECT_FALSE(swipe.armed());
  EXPECT_TRUE(swipe.touchMoved(50.0f, true)) << "the new touch can arm again";
}

}  // namespace
