/*
 * Checks the store of scheduled notifications, which is keyed by tag and kept in a JSON file. Time
 * comes from a virtual clock that the tests advance by hand, and tick is what delivers the notices
 * that have come due. A store built again on the same file picks up what the earlier one had
 * saved.
 */
#include "host/desktop/notice_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/clock.h"
#include "support/temp_dir.h"

namespace host {
namespace {

class NoticeStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto clock = std::make_unique<engine::VirtualClock>(1800000000);
    // setClock takes over the clock, so this plain pointer is kept for advancing it and must not
    // be used after TearDown.
    clock_ = clock.get();
    engine::setClock(std::move(clock));
  }
  void TearDown() override { engine::setClock(nullptr); }
  std::string file() const { return dir_.path() + "/notifications.json"; }

  gt_testing::TempDir dir_;
  engine::VirtualClock* clock_ = nullptr;
};

TEST_F(NoticeStoreTest, ATagIsScheduledOnceAndItsTimeCountsDown) {
  NoticeStore store(file());
  EXPECT_TRUE(store.schedule("first", 3600, 1, false, false));
  // The same tag replaces both text and time: after 200 seconds, 7200 - 200 = 7000 remain, where
  // the first time would have left 3400.
  EXPECT_TRUE(store.schedule("again", 7200, 1, false, false));
  ASSERT_EQ(store.notices().size(), 1u) << "the tag is the key";
  EXPECT_EQ(store.notices()[0].text, "again");
  clock_->advance(200);
  EXPECT_EQ(store.remainingSeconds(1), 7000);
  EXPECT_EQ(store.remainingSeconds(3), 0) << "none pending";
  store.cancel(1);
  EXPECT_TRUE(store.notices().empty());
}

TEST_F(NoticeStoreTest, OnlyPendingNoticesCountForARangeAndDueOnesAreDeliveredOnce) {
  NoticeStore store(file());
  store.schedule("weekend", 60, 105, true, false);
  EXPECT_TRUE(store.anyPending(100, 200));
  EXPECT_FALSE(store.anyPending(1000, 2000));
  store.tick(0);  // the start: nothing due yet
  clock_->advance(61);
  store.tick(1.0f);
  // The second tick must not deliver the notice again, so the list still holds one text.
  store.tick(1.0f);
  EXPECT_EQ(store.deliveredTexts(), std::vector<std::string>{"weekend"});
  EXPECT_FALSE(store.anyPending(100, 200)) << "a delivered notice is no longer pending";
  EXPECT_EQ(store.remainingSeconds(105), 0);
}

TEST_F(NoticeStoreTest, NoticesOutliveTheProgramAndThoseDueMeanwhileAreDeliveredAtTheStart) {
  {
    NoticeStore store(file());
    store.schedule("later", 600, 3, false, false);
    store.schedule("TGIF", 86400, 4, false, true);
  }
  // 700 seconds is past the 600 of the first notice but well short of the 86400 of the second.
  // Both are still listed on reopening, and the first tick delivers just the one that is due.
  clock_->advance(700);
  NoticeStore reopened(file());
  ASSERT_EQ(reopened.notices().size(), 2u);
  EXPECT_TRUE(reopened.notices()[1].flag);
  reopened.tick(0);
  EXPECT_EQ(reopened.deliveredTexts(), std::vector<std::string>{"later"});
}

TEST_F(NoticeStoreTest, OutOfRangeTimesAndOverlongTextsAreRefused) {
  NoticeStore store(file());
  // Each call breaks one rule and keeps to the others: a negative delay, a delay of 36 days, and a
  // text of 513 characters.
  EXPECT_FALSE(store.schedule("past", -1, 1, false, false));
  EXPECT_FALSE(store.schedule("far", 36 * 86400, 1, false, false));
  EXPECT_FALSE(store.schedule(std::string(513, 'x'), 60, 1, false, false));
  EXPECT_TRUE(store.notices().empty());
}

}  // namespace
}  // namespace host
