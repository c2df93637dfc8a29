/*
 * Checks the in-app cell through a real list: what a gun cell shows when it is rentable, locked or
 * reused, how a rental is paid and shown, and how the store's video offer follows the shop. The
 * planted shop supplies the facts, so a test sets coins, rank or unlocked guns and then reads the
 * cell's labels, images and button. Cell indices count from 0 and guns from 1, so index 1 is gun
 * 2.
 */
#include <gtest/gtest.h>

#include "engine/events/notification_center.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_purchase_ledger.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "in_app_list_fixture.h"

namespace gt_testing {
namespace {

class GunCell : public InAppListTest {
protected:
  // The kind has to be set before a list is made, because the delegate gives it to each cell as it
  // creates it.
  void SetUp() override {
    InAppListTest::SetUp();
    delegate.kind = CELL_PANEL_GUN;
  }
  void TearDown() override {
    // Goes before the stage beneath it is taken down.
    QvortalisPopupManager::destroyInstance();
    InAppListTest::TearDown();
  }
  // The cell of `index` in a list of eleven guns, glided to the middle.
  QvortalisCustomInAppCell* showGun(int index) {
    // The list is made on the first call and reused after that, so shop facts meant for its first
    // fill must be planted before showGun.
    if (!view) view = makeList(11, {400, 200}, {50, 100});
    view->moveToIndex(index);
    runFor(0.25f);
    return view->cellAtIndex(index);
  }
  QvortalisCustomInAppView* view = nullptr;
};

// The cost goes by cell index, not by gun number: index 1, which is gun 2, costs 30.
TEST(InAppCellRules, RentCostsByIndexAndNothingOutside) {
  const int costs[] = {10, 30, 60, 100, 150, 300, 400, 600, 800, 1200, 2000, 4000};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(QvortalisCustomInAppCell::getRentCost(i), costs[i]) << i;
  EXPECT_EQ(QvortalisCustomInAppCell::getRentCost(-1), 0);
  EXPECT_EQ(QvortalisCustomInAppCell::getRentCost(12), 0);
}

TEST(InAppCellRules, ALockedGunNamesTheFirstRankAboveThatUnlocksIt) {
  struct Row {
    int gun, rank, unlocking;
  };
  // Gun 4 unlocks at rank 3 when seen from rank 1, but from rank 27 no higher rank unlocks it, and
  // 0 says so.
  const Row rows[] = {{4, 1, 3}, {11, 1, 21}, {5, 4, 5}, {12, 1, 0}, {4, 27, 0}};
  for (const Row& r : rows)
    EXPECT_EQ(QvortalisCustomInAppCell::getUnlockingRank(r.gun, r.rank), r.unlocking) << r.gun << " at " << r.rank;
}

TEST_F(GunCell, ARentableGunShowsItsTitlePicturesAndRent) {
  QvortalisCustomInAppCell* cell = showGun(1);
  ASSERT_NE(cell, nullptr);
  // Gun 2 is among the shop's unlocked guns while the purse is empty, so the state follows the
  // unlock list and not the coins.
  EXPECT_EQ(cell->getGunState(), QvortalisCustomInAppCell::kGunRentable);
  EXPECT_EQ(cell->getTitleLabel()->getString(), "gun 2");
  EXPECT_FALSE(cell->getRankTitleLabel()->isVisible());
  EXPECT_TRUE(cell->getCostBtn()->isVisible());
  EXPECT_EQ(cell->getCostBtn()->getLabel(1)->getString(), "30");
  EXPECT_TRUE(cell->getRightGunImage()->isFlippedX());
  EXPECT_FALSE(cell->getLeftGunImage()->isFlippedX());
  EXPECT_EQ(cell->getLeftGunImage()->getLook(), engine::Sprite::Look::Plain);
}

TEST_F(GunCell, ALockedGunShowsTheRankThatUnlocksItInGrey) {
  shop.rank = 1;
  QvortalisCustomInAppCell* cell = showGun(3);  // gun 4
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getGunState(), QvortalisCustomInAppCell::kGunLocked);
  EXPECT_FALSE(cell->getCostBtn()->isVisible());
  EXPECT_TRUE(cell->getRankCaptionLabel()->isVisible());
  EXPECT_EQ(cell->getRankCaptionLabel()->getString(), "Earn the Rank:");
  // Rank 3 is the first above rank 1 that unlocks gun 4, as in the table of ranks above.
  EXPECT_EQ(cell->getRankTitleLabel()->getString(), "rank 3");
  EXPECT_EQ(cell->getLeftGunImage()->getLook(), engine::Sprite::Look::Grey);
  EXPECT_EQ(cell->getRightGunImage()->getLook(), engine::Sprite::Look::Grey);
  EXPECT_FALSE(cell->getCostBtn()->getUserInteractionEnable()) << "a locked cell's button never takes taps";
}

TEST_F(GunCell, AReusedRadicalCellLosesItsCoreAndGreyLook) {
  QvortalisCustomInAppCell* cell = showGun(10);  // the Radical, locked at rank 1
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(cell->getLeftGunImage()->getChildrenCount(), 1u);
  EXPECT_EQ(cell->getLeftGunImage()->getLook(), engine::Sprite::Look::Grey);
  shop.unlocked = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  // A new index on the same cell stands in for reuse by the list: it turns from gun 11 into gun 2,
  // and nothing of the old look may stay.
  cell->setIdx(1);
  EXPECT_EQ(cell->getLeftGunImage()->getChildrenCount(), 0u);
  EXPECT_EQ(cell->getLeftGunImage()->getLook(), engine::Sprite::Look::Plain);
  EXPECT_EQ(cell->getGunState(), QvortalisCustomInAppCell::kGunRentable);
}

TEST_F(GunCell, ARentalPaysAtTheTapThenShowsEquippedAndClosesThePopup) {
  // Exactly the price of gun 2, so the purse must end at 0.
  shop.coins = 30;
  QvortalisPopupManager::getInstance();
  QvortalisCustomInAppCell* cell = showGun(1);
  ASSERT_TRUE(cell->getCostBtn()->getUserInteractionEnable());
  tapAt(centre(cell->getCostBtn()));
  // Paid and equipped in the same step as the check: nothing later can undo half of it.
  EXPECT_EQ(shop.coins, 0);
  EXPECT_EQ(shop.rented, std::vector<int>{2});
  EXPECT_FALSE(view->getUserInteraction());
  // The ledger holds the rental from the payment until the cell shows it as equipped; by then the
  // entry is gone.
  ASSERT_EQ(QvortalisPurchaseLedger::entries().size(), 1u);
  EXPECT_EQ(QvortalisPurchaseLedger::entries().front().kind, "rent");
  runFor(1.0f);
  EXPECT_NE(cell->getCostBtn()->getLabel(1)->getString(), "Equipped");
  runFor(0.05f);  // 1.05 s: shown at 1.02 s
  EXPECT_EQ(cell->getCostBtn()->getLabel(1)->getString(), "Equipped");
  EXPECT_EQ(cell->getCostBtn()->getNormalFrameName(0), QvortalisCustomInAppCell::kRedNormal);
  EXPECT_TRUE(QvortalisPurchaseLedger::entries().empty());
  // The delegate hears of the tap once, by cell index, while the shop recorded gun number 2.
  EXPECT_EQ(delegate.tapped, std::vector<int>{1});
}

TEST_F(GunCell, AShortPurseChangesNothing) {
  // One coin short of the rent of 30.
  shop.coins = 29;
  QvortalisPopupManager::getInstance();
  QvortalisCustomInAppCell* cell = showGun(1);
  tapAt(centre(cell->getCostBtn()));
  // Runs past the 1.02 s at which a paid rental would show, so a late change would be caught too.
  runFor(1.5f);
  EXPECT_EQ(shop.coins, 29);
  EXPECT_TRUE(shop.rented.empty());
  EXPECT_TRUE(view->getUserInteraction());
  EXPECT_EQ(cell->getCostBtn()->getLabel(1)->getString(), "30");
  EXPECT_TRUE(QvortalisPurchaseLedger::entries().empty());
}

TEST_F(InAppListTest, TheFreeCoinsOfferFollowsTheVideosAvailability) {
  delegate.kind = CELL_PANEL_STORE;
  QvortalisCustomInAppView* view = makeList(1, {400, 200});
  QvortalisCustomButton* watch = view->cellAtIndex(0)->getWatchVideoBtn();
  ASSERT_NE(watch, nullptr);
  EXPECT_EQ(watch->getLabel(1)->getString(), "Not Available");
  EXPECT_FALSE(watch->getUserInteractionEnable());
  EXPECT_EQ(watch->getSlotSprite(0)->getLook(), engine::Sprite::Look::Grey);
  shop.videoAvailable = true;
  // The cell is not reloaded: the notification alone must make the same button read the shop again
  // and change its text, its look and whether it takes taps.
  engine::NotificationCenter::getInstance()->postNotification(QvortalisCustomInAppCell::kRewardVideoNotification);
  EXPECT_EQ(watch->getLabel(1)->getString(), "Watch");
  EXPECT_TRUE(watch->getUserInteractionEnable());
  EXPECT_EQ(watch->getSlotSprite(0)->getLook(), engine::Sprite::Look::Plain);
}

}  // namespace
}  // namespace gt_testing
