// The gun-select and coins-store popups, the coin burst and the unlock-gun overlay, shown through
// the popup manager over the base scene.
#include <gtest/gtest.h>

#include "game/play/field_seam_doubles.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_store_popup_animation.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_custom_in_app_view.h"
#include "framework/ui/qvortalis_in_app_shop.h"
#include "game/popups/tmorl_gun_select_popup.h"
#include "game/popups/tmorl_store_popup.h"
#include "game/popups/tmorl_unlock_gun_popup.h"
#include "game/tmorl_in_app_shop.h"
#include "result_popup_fixture.h"

namespace gt_testing {
namespace {

// A tutorial whose popup lessons are plain nodes, counted.
class LessonTutorial final : public QuietTutorial {
public:
  // Makes a new node at each call. The popup keeps it as its tutorial node, and the lesson test
  // finds the same node under the manager's gun-select tag.
  engine::Node* getTutorialForPopup() override { return engine::Node::create(); }
  void showRentGunTutorial(engine::Node*) override { ++rentLessons; }
  int rentLessons = 0;
};

// Adds a shop and an already ended default game to the result stage. The shop is handed out by
// address, so TearDown withdraws it before the rest of the stage is taken down and before shop_
// itself is destroyed.
class EconomyPopupsTest : public ResultPopupTest {
protected:
  void SetUp() override {
    ResultPopupTest::SetUp();
    QvortalisInAppShop::fill(&shop_);
    endGame(GameEnd{});
  }
  void TearDown() override {
    QvortalisInAppShop::fill(nullptr);
    ResultPopupTest::TearDown();
  }
  template <class Popup>
  Popup* show(enumPopupTypes type) {
    // Waits for the landing as showResult does, for at most 120 frames. A popup of another type
    // comes back as null, so callers assert the pointer.
    popups()->showPopup(type);
    for (int i = 0; i < 120 && !popups()->isBackdropRouting(); ++i) frame(kFrame);
    return dynamic_cast<Popup*>(popups()->getCurrentPopup());
  }
  // False makes the gun-select popup open with its first-time lesson, true without it. It has to
  // be set before the popup is shown.
  void rentedOnce(bool rented) {
    QvortalisUserDefault::getInstance()->setBoolForKey(rented, QvortalisStoredKeys::kPlayedRentGunPopup);
  }

private:
  TMorlInAppShop shop_;
};

TEST_F(EconomyPopupsTest, TheGunSelectPopupOpensOnGunOneInTheMiddle) {
  rentedOnce(true);
  auto* popup = show<TMorlGunSelectPopup>(POPUP_GUN_SELECT);
  ASSERT_NE(popup, nullptr);
  QvortalisCustomInAppView* list = popup->getListView();
  EXPECT_EQ(list->getCellCount(), 11);
  EXPECT_EQ(list->getZoomedIndex(), 0);
  EXPECT_FALSE(list->getForTutorial());
  EXPECT_EQ(popup->getTutorialNode(), nullptr);
  EXPECT_TRUE(list->cellAtIndex(0)->getCostBtn()->getUserInteractionEnable());
}

TEST_F(EconomyPopupsTest, TheFirstTimeLessonOpensOnGunTwoAndGoesAtTheFirstCostTap) {
  rentedOnce(false);
  LessonTutorial tutorial;
  // The seam is filled before the popup is shown, so that the popup finds this tutorial. Declared
  // after tutorial, the fill is destroyed before it.
  SeamFill<TMorlTutorialGuide> lessons(TMorlFieldSeams::tutorial(), tutorial);
  // setCoins takes a change and not a total, so minus the current balance leaves 0.
  gameManager()->setCoins(-gameManager()->getCoins());  // the rental will fail: the lesson goes anyway
  auto* popup = show<TMorlGunSelectPopup>(POPUP_GUN_SELECT);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(tutorial.rentLessons, 1);
  ASSERT_NE(popup->getTutorialNode(), nullptr);
  EXPECT_EQ(popups()->getChildByTag(QvortalisPopupManager::kGunSelectTutorialTag), popup->getTutorialNode());
  QvortalisCustomInAppView* list = popup->getListView();
  EXPECT_TRUE(list->getForTutorial());
  // The list needs this time to move on to the second cell, index 1, whose cost button is tapped
  // next.
  runFor(0.25f);
  EXPECT_EQ(list->getZoomedIndex(), 1);
  tapNode(list->cellAtIndex(1)->getCostBtn());
  EXPECT_EQ(popup->getTutorialNode(), nullptr);
  EXPECT_EQ(popups()->getChildByTag(QvortalisPopupManager::kGunSelectTutorialTag), nullptr);
  // The gun-select popup is put aside and not closed, so it can come back after the advice.
  EXPECT_EQ(popups()->getPutAsideTypes(), std::vector<enumPopupTypes>{POPUP_GUN_SELECT}) << "the advice takes its place";
}

TEST_F(EconomyPopupsTest, RentingFromThePopupEquipsTheGunAndClosesIt) {
  rentedOnce(true);
  // Brings the balance to exactly 30 whatever it was. The rental then leaves 0, so gun two costs
  // 30.
  gameManager()->setCoins(30 - gameManager()->getCoins());
  auto* popup = show<TMorlGunSelectPopup>(POPUP_GUN_SELECT);
  ASSERT_NE(popup, nullptr);
  popup->getListView()->moveToIndex(1);
  runFor(0.25f);
  tapNode(popup->getListView()->cellAtIndex(1)->getCostBtn());
  EXPECT_EQ(gameManager()->getCoins(), 0);
  EXPECT_EQ(gameManager()->getPlayerGun(), GUN_POWERBOLT);
  EXPECT_TRUE(QvortalisUserDefault::getInstance()->getBoolForKey(QvortalisStoredKeys::kPlayedRentGunPopup));
  runFor(1.4f);  // closing from 1.32 s
  EXPECT_FALSE(popups()->getHasPopupAppeared());
}

TEST_F(EconomyPopupsTest, OpeningTheStorePlaysTheCoinBurstWhichIsGoneAfterItsTime) {
  popups()->showPopup(POPUP_COINS_STORE);
  // The children are searched anew at each call and no pointer is kept, because the burst is
  // removed between the last two checks, at some time from 1.5 s to 1.65 s.
  auto burst = [this] {
    for (engine::Node* child : popups()->getChildren())
      if (dynamic_cast<QvortalisStorePopupAnimation*>(child)) return child;
    // The cast gives both return statements the same type, which a lambda without a declared
    // return type requires.
    return static_cast<engine::Node*>(nullptr);
  };
  ASSERT_NE(burst(), nullptr);
  EXPECT_EQ(burst()->getLocalZOrder(), QvortalisPopupManager::kCoinRainZOrder);
  runFor(1.5f);
  EXPECT_NE(burst(), nullptr);
  runFor(0.15f);
  EXPECT_EQ(burst(), nullptr);
}

TEST_F(EconomyPopupsTest, TheStoresSingleCellKeepsTheScrollGlowAtTheBarsStart) {
  auto* store = show<TMorlStorePopup>(POPUP_COINS_STORE);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getListView()->getCellCount(), 1);
  engine::Sprite* glow = store->getScrollGlow();
  ASSERT_NE(glow, nullptr);
  // One cell leaves nothing to scroll. A glow position worked out as a share of a zero range could
  // become NaN, so an offset is forced here and both coordinates are checked.
  store->getListView()->setContentOffset({-40, 0});
  EXPECT_FLOAT_EQ(glow->getPositionX(), 0.0f);
  EXPECT_FALSE(std::isnan(glow->getPositionY()));
}

TEST_F(EconomyPopupsTest, TheGunListsGlowRunsFromTheBarsStartToItsEnd) {
  rentedOnce(true);
  auto* popup = show<TMorlGunSelectPopup>(POPUP_GUN_SELECT);
  ASSERT_NE(popup, nullptr);
  QvortalisCustomInAppView* list = popup->getListView();
  const float bar = popup->getScrollBar()->getContentSize().width;
  // The largest offset is the start of the list and the smallest its end, so the glow goes from 0
  // to the bar's width as the offset falls.
  list->setContentOffset(list->maxContainerOffset());
  EXPECT_NEAR(popup->getScrollGlow()->getPositionX(), 0.0f, 0.01f);
  list->setContentOffset(list->minContainerOffset());
  EXPECT_NEAR(popup->getScrollGlow()->getPositionX(), bar, 0.01f);
}

TEST_F(EconomyPopupsTest, ReachingRankOneShowsItsThreeGunsInTheFirstRow) {
  // The first rank is left out and the second counted in: (2, 4) finds the gun of rank 3, while
  // (3, 4) does not give it again.
  EXPECT_EQ(TMorlUnlockGunPopup::unlockedGuns(0, 1), (std::vector<enumGunType>{GUN_DRUNKARD, GUN_POWERBOLT, GUN_ELECTRO}));
  EXPECT_EQ(TMorlUnlockGunPopup::unlockedGuns(2, 4), std::vector<enumGunType>{GUN_SONAR});
  EXPECT_TRUE(TMorlUnlockGunPopup::unlockedGuns(3, 4).empty());
  // Fractions of the area: the first picture is in the middle, the second to its left, the third
  // to its right, and the fourth starts a lower row.
  const engine::Vec2 places[] = {{0.5f, 0.65f}, {0.3f, 0.65f}, {0.7f, 0.65f}, {0.5f, 0.4f}};
  for (int n = 0; n < 4; ++n) {
    EXPECT_FLOAT_EQ(TMorlUnlockGunPopup::picturePlace(n).x, places[n].x) << n;
    EXPECT_FLOAT_EQ(TMorlUnlockGunPopup::picturePlace(n).y, places[n].y) << n;
  }
}

}  // namespace
}  // namespace gt_testing
