#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/ref.h"
#include "framework/qvortalis_hud_manager.h"
#include "game/play/tmorl_coin_base.h"
#include "game/tmorl_game_manager.h"
#include "play_objects_fixture.h"

namespace gt_testing {
namespace {

class CoinBaseTest : public PlayObjectsTest {
protected:
  void SetUp() override {
    PlayObjectsTest::SetUp();
    // The coins fly to the HUD's purse.
    hud_ = QvortalisHUDManager::getHUD();
    coins_ = TMorlCoinBase::getCoinBase();
    scene()->addChild(coins_, TMorlCoinBase::kZOrder);
    purse_ = hud_->getHUDCoinPosition();
  }
  int icons() const { return countShowing(coins_, TMorlCoinBase::kCoinIcon); }
  static TMorlGameManager& manager() { return *TMorlGameManager::getInstance(); }

  engine::RefPtr<QvortalisHUDManager> hud_;
  TMorlCoinBase* coins_ = nullptr;
  engine::Vec2 purse_;
};

TEST_F(CoinBaseTest, PlainIconsByTheNumberOfCoins) {
  const int table[][2] = {{1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {12, 5}};
  for (const auto& row : table) EXPECT_EQ(TMorlCoinBase::plainIconCount(row[0]), row[1]) << row[0] << " coins";
}

// Five coins show six icons, 0.02 s apart; the game counts them at once, the wallet once, by five,
// when the last icon (the one with the amount) reaches the purse.
TEST_F(CoinBaseTest, FiveCoinsFlySixIconsAndPayTheWalletOnceOnArrival) {
  const int wallet = manager().getCoins();
  const int collected = manager().getCoinCollected();
  coins_->playCoinAniamtion(screen(0.7f, 0.3f), 5);
  EXPECT_EQ(manager().getCoinCollected(), collected + 5);
  EXPECT_EQ(sounds_.count("UI/Coin_Collect"), 1);
  frame(kFrame);
  EXPECT_EQ(icons(), 1);
  int most = 0;
  for (int i = 0; i < 10; ++i) {
    frame(0.02f);
    most = std::max(most, icons());
  }
  EXPECT_EQ(most, 6);
  EXPECT_EQ(manager().getCoins(), wallet);
  runFor(0.6f);  // the last icon left at 0.1 s and lands 0.7 s later
  EXPECT_EQ(manager().getCoins(), wallet);
  runFor(0.05f);
  EXPECT_EQ(manager().getCoins(), wallet + 5);
  runFor(1.0f);
  EXPECT_EQ(manager().getCoins(), wallet + 5);
  EXPECT_EQ(icons(), 0);  // popped, faded and gone
  EXPECT_EQ(sounds_.count("UI/Coin_Collect"), 1);
}

// The curve's first control point leans outwards from the screen centre (x 1.2 on the left,
// 0.8 on the right; y 1.2 below, 0.7 above), the second is 0.9 x the purse.
TEST_F(CoinBaseTest, TheIconFliesOnItsBezierCurveToThePurse) {
  struct Row {
    engine::Vec2 start;
    engine::Vec2 control;
  };
  const engine::Vec2 left = screen(0.2f, 0.3f), right = screen(0.8f, 0.7f);
  const Row rows[] = {
      {left, {left.x * 1.2f, left.y * 1.2f}},
      {right, {right.x * 0.8f, right.y * 0.7f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "from " << row.start.x << ", " << row.start.y);
    coins_->releaseCoin(row.start, 0);
    engine::Sprite* icon = childOf<engine::Sprite>(coins_);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPosition(), row.start);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.3f);
    EXPECT_EQ(icon->getLocalZOrder(), 11);
    frame(kFrame);   // the flight's first step
    frames(10, 0.035f);  // half of it
    const engine::Vec2 c2{purse_.x * 0.9f, purse_.y * 0.9f};
    const engine::Vec2 mid = row.start * 0.125f + row.control * 0.375f + c2 * 0.375f + purse_ * 0.125f;
    EXPECT_NEAR(icon->getPositionX(), mid.x, 0.5f);
    EXPECT_NEAR(icon->getPositionY(), mid.y, 0.5f);
    EXPECT_NEAR(icon->getScale(), 0.65f, 0.01f);
    frames(10, 0.035f);
    EXPECT_NEAR(icon->getPositionX(), purse_.x, 0.01f);
    EXPECT_NEAR(icon->getPositionY(), purse_.y, 0.01f);
    runFor(0.6f);
    EXPECT_EQ(icons(), 0);
  }
}

TEST_F(CoinBaseTest, PausedCoinsWaitForTheResume) {
  const int wallet = manager().getCoins();
  coins_->playCoinAniamtion(screen(0.5f, 0.2f), 2);
  runFor(0.2f);
  coins_->gamePaused();
  runFor(2.0f);
  EXPECT_EQ(manager().getCoins(), wallet);
  EXPECT_EQ(icons(), 2);
  coins_->gameResume();
  runFor(1.5f);
  EXPECT_EQ(manager().getCoins(), wallet + 2);
  EXPECT_EQ(icons(), 0);
}

}  // namespace
}  // namespace gt_testing
