// The result's gift: its coins, when it is pending, and its one box.
#include "game/popups/tmorl_result_gift.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultGiftTest, GiftIsTwelveCoinsPerRankAboveTheOpenedOne) {
  struct Case {
    int giftOpenRank, currentRank, coins;
  };
  const Case cases[] = {
      {0, 1, 0},          // a gain of one rank from rank 0
      {1, 2, 12},         //
      {2, 4, 24 + 36},    // 12 x 2 + 12 x 3
      {4, 4, 0},          // nothing pending
      {5, 3, 0},          // opened beyond the rank
      {1, 27, 12 * 351},  // every rank: 12 x (1 + ... + 26)
      {1, 1000, 12 * 351},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TMorlResultGift::coins(c.giftOpenRank, c.currentRank), c.coins) << c.giftOpenRank << " -> " << c.currentRank;
}

TEST(ResultGiftTest, PendingWhileARankAboveTheOpenedOneIsReachedAndOfferedOnce) {
  EXPECT_TRUE(TMorlResultGift::pending(2, 3));
  EXPECT_FALSE(TMorlResultGift::pending(3, 3));
  EXPECT_FALSE(TMorlResultGift::pending(5, 3));
  TMorlResultGift gift;
  EXPECT_TRUE(gift.offerOnce());
  EXPECT_FALSE(gift.offerOnce()) << "one box per result";
  EXPECT_TRUE(gift.offered());
}

}  // namespace
