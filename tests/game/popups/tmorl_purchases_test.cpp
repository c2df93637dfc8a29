// Purchases against the purse, through the refill popup and the rental, with what is stored after
// each: coins and goods change together, at the moment of the check, or not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_hud_types.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_purchase_ledger.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/popups/tmorl_buy_power_up_popup.h"
#include "game/tmorl_purse.h"
#include "result_popup_fixture.h"

namespace gt_testing {
namespace {

// Marks the three power-up lessons as played before each test, because a power-up whose lesson
// hasn't been played is locked in the refill popup. A test that wants one locked clears its flag
// again before showing the popup.
class PurchasesTest : public ResultPopupTest {
protected:
  void SetUp() override {
    ResultPopupTest::SetUp();
    namespace keys = QvortalisStoredKeys;
    QvortalisUserDefault* stored = QvortalisUserDefault::getInstance();
    for (const char* lesson : {keys::kPlayedShockWaveTutorial, keys::kPlayedThunderTutorial, keys::kPlayedNukeTutorial})
      stored->setBoolForKey(true, lesson);
    endGame(GameEnd{});  // the HUD's purse in the base scene, where the coins fly from
  }
  TMorlBuyPowerUpPopUp* showRefill() {
    popups()->showPopup(POPUP_BUY_POWERUP);
    for (int i = 0; i < 120 && !popups()->isBackdropRouting(); ++i) frame(kFrame);
    return dynamic_cast<TMorlBuyPowerUpPopUp*>(popups()->getCurrentPopup());
  }
  // setCoins takes a change, not a total, so the difference to the present purse is passed: with
  // 200 coins held, planting 500 passes 300.
  void plantCoins(int coins) { gameManager()->setCoins(coins - gameManager()->getCoins()); }
  static int stored(const std::string& key) { return QvortalisUserDefault::getInstance()->getIntForKey(key); }
};

// One step of a row: tap a power-up's buy button, close the popup, rent a gun, or wait.
struct Step {
  enum Kind { Buy, Close, Rent, Wait } kind;
  int what = 0;  // the HUD type bought, or the gun rented
  float seconds = 0;
};

// What a row starts with, what is done, and what must be left. The coins and power-up counts after
// it are compared with the stored values, so a purchase that changed only the running game would
// fail.
struct Row {
  const char* name;
  int coins;
  std::vector<Step> steps;
  int coinsAfter;
  int shockWaveAfter, thunderAfter;
  enumGunType gunAfter;
};

TEST_F(PurchasesTest, CoinsAndGoodsChangeTogetherOrNotAtAll) {
  const int start = 2;  // power-ups a first run owns
  // A refill costs 500 and gives five, and the rent is 30. With 700 coins one buy leaves 200 and a
  // count of 7, and with 499 nothing changes. In the overlapping row the second tap comes 0.1 s
  // after the first, and both are paid, so 1000 ends at 0. Closing 0.3 s into a buy loses neither
  // side, since coins and goods have already changed at the tap.
  const Row rows[] = {
      {"enough", 700, {{Step::Buy, HUD_SHOCKWAVE_POWERUP}, {Step::Wait, 0, 2.0f}}, 200, start + 5, start, GUN_DRUNKARD},
      {"exactly enough", 500, {{Step::Buy, HUD_SHOCKWAVE_POWERUP}, {Step::Wait, 0, 2.0f}}, 0, start + 5, start, GUN_DRUNKARD},
      {"too few", 499, {{Step::Buy, HUD_SHOCKWAVE_POWERUP}, {Step::Wait, 0, 2.0f}}, 499, start, start, GUN_DRUNKARD},
      {"two overlapping",
       1000,
       {{Step::Buy, HUD_THUNDER_POWERUP}, {Step::Wait, 0, 0.1f}, {Step::Buy, HUD_SHOCKWAVE_POWERUP}, {Step::Wait, 0, 2.0f}},
       0, start, start + 5, GUN_DRUNKARD},
      {"closed mid-buy", 500, {{Step::Buy, HUD_SHOCKWAVE_POWERUP}, {Step::Wait, 0, 0.3f}, {Step::Close}, {Step::Wait, 0, 2.0f}},
       0, start + 5, start, GUN_DRUNKARD},
      {"rent with exactly the rent", 30, {{Step::Rent, GUN_POWERBOLT}}, 0, start, start, GUN_POWERBOLT},
      {"rent one coin short", 29, {{Step::Rent, GUN_POWERBOLT}}, 29, start, start, GUN_DRUNKARD},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TMorlGameManager* game = gameManager();
    plantCoins(row.coins);
    // Counts and gun are put back for each row, since the rows share one game and a purchase would
    // otherwise carry over into the next.
    game->updatePower(HUD_SHOCKWAVE_POWERUP, start);
    game->updatePower(HUD_THUNDER_POWERUP, start);
    game->setPlayerGunByRent(GUN_DRUNKARD);
    TMorlBuyPowerUpPopUp* refill = showRefill();
    ASSERT_NE(refill, nullptr);
    for (const Step& step : row.steps) {
      switch (step.kind) {
        case Step::Buy: tapNode(refill->getButton(static_cast<enumHUDTypes>(step.what))); break;
        case Step::Close: tapNode(refill->getCloseBtn()); break;
        // Rents go straight to the purse with the price given, without the gun popup. The refill
        // popup is still open but plays no part in them.
        case Step::Rent: TMorlPurse::rentGun(static_cast<enumGunType>(step.what), 30); break;
        case Step::Wait: runFor(step.seconds); break;
      }
    }
    EXPECT_EQ(game->getCoins(), row.coinsAfter);
    EXPECT_EQ(stored(getHUDTypeName(HUD_GOLD)), row.coinsAfter);
    EXPECT_EQ(stored(getHUDTypeName(HUD_SHOCKWAVE_POWERUP)), row.shockWaveAfter);
    EXPECT_EQ(stored(getHUDTypeName(HUD_THUNDER_POWERUP)), row.thunderAfter);
    EXPECT_EQ(game->getPlayerGun(), row.gunAfter);
    EXPECT_TRUE(QvortalisPurchaseLedger::entries().empty()) << "every show has ended or gone with its popup";
    // Back to no popup for the next row.
    popups()->removeAllRelationship();
    // The second that follows lets the popup go completely, so the next row's showRefill() opens a
    // new one instead of finding this one.
    popups()->removePopup(false);
    runFor(1.0f);
  }
}

TEST_F(PurchasesTest, ABuyShowsTheCountAt062SAndTheButtonComesBackAt162S) {
  plantCoins(5000);
  TMorlBuyPowerUpPopUp* refill = showRefill();
  ASSERT_NE(refill, nullptr);
  QvortalisCustomButton* button = refill->getButton(HUD_SHOCKWAVE_POWERUP);
  // The purchase is complete at the tap, and what follows is only its show. The count goes from 2
  // to 7 at once, while the label keeps the old number until the coins arrive.
  tapNode(button);
  EXPECT_EQ(gameManager()->getPowerupCount(HUD_SHOCKWAVE_POWERUP), 7) << "granted at the tap";
  EXPECT_EQ(refill->getCountLabel(HUD_SHOCKWAVE_POWERUP)->getString(), "2");
  // The waits add up to 0.6 s, 0.65 s and 1.65 s after the tap, just before and after the change
  // at 0.62 s and just after the button's return at 1.62 s. In between, the bought item's button
  // stays disabled.
  runFor(0.6f);
  EXPECT_EQ(refill->getCountLabel(HUD_SHOCKWAVE_POWERUP)->getString(), "2");
  runFor(0.05f);
  EXPECT_EQ(refill->getCountLabel(HUD_SHOCKWAVE_POWERUP)->getString(), "7");
  EXPECT_FALSE(button->getUserInteractionEnable());
  EXPECT_TRUE(refill->getButton(HUD_NUKE_POWERUP)->getUserInteractionEnable()) << "the others stay usable";
  runFor(1.0f);
  EXPECT_TRUE(button->getUserInteractionEnable());
}

TEST_F(PurchasesTest, ACountOf97BecomesTheCapAndTheButtonTurnsMaxedOut) {
  plantCoins(500);
  // Five more would make 102, so the count stops at 99 and three of them are lost, though all 500
  // coins are taken.
  gameManager()->updatePower(HUD_SHOCKWAVE_POWERUP, 97);
  TMorlBuyPowerUpPopUp* refill = showRefill();
  ASSERT_NE(refill, nullptr);
  QvortalisCustomButton* button = refill->getButton(HUD_SHOCKWAVE_POWERUP);
  tapNode(button);
  EXPECT_EQ(gameManager()->getCoins(), 0) << "the full price even so";
  EXPECT_EQ(stored(getHUDTypeName(HUD_SHOCKWAVE_POWERUP)), 99);
  // Just past 1.62 s, when a button normally comes back. At the cap it turns into a disabled
  // "Maxed Out" one instead.
  runFor(1.65f);
  EXPECT_EQ(button->getLabel(1)->getString(), "Maxed Out");
  EXPECT_FALSE(button->getUserInteractionEnable());
}

TEST_F(PurchasesTest, AnUntaughtPowerUpIsLockedAndCannotBeBought) {
  // Undoes what SetUp stored, and must come before the popup is shown for the lock to appear.
  // Thunder keeps its lesson, so its plain panel shows that the lock falls on the untaught item
  // alone.
  QvortalisUserDefault::getInstance()->setBoolForKey(false, QvortalisStoredKeys::kPlayedNukeTutorial);
  plantCoins(5000);
  TMorlBuyPowerUpPopUp* refill = showRefill();
  ASSERT_NE(refill, nullptr);
  EXPECT_FALSE(refill->getButton(HUD_NUKE_POWERUP)->isVisible());
  EXPECT_FALSE(refill->getButton(HUD_NUKE_POWERUP)->getUserInteractionEnable());
  EXPECT_EQ(refill->getGainLabel(HUD_NUKE_POWERUP)->getString(), "LOCKED");
  EXPECT_FALSE(refill->getBadge(HUD_NUKE_POWERUP)->isVisible());
  EXPECT_EQ(refill->getPanel(HUD_NUKE_POWERUP)->getLook(), engine::Sprite::Look::Grey);
  EXPECT_EQ(refill->getPanel(HUD_THUNDER_POWERUP)->getLook(), engine::Sprite::Look::Plain);
}

}  // namespace
}  // namespace gt_testing
