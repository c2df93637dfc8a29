/*
 * Checks a record of one bonus, either a power-up refill or a gun, with its amount and a pending
 * mark. Adding a bonus makes it pending, and consume() takes the mark off but keeps the details. A
 * gun picked up in play uses the same amount as its shot count without becoming pending.
 */
#include "game/play/tmorl_retry_bonus.h"

#include <gtest/gtest.h>

namespace {

TEST(RetryBonus, APowerupRefillIsPendingWithItsAmountAndTypeUntilItsStageBegins) {
  TMorlRetryBonus bonus;
  EXPECT_FALSE(bonus.isPending());
  bonus.addPowerup(3, HUD_NUKE_POWERUP);
  EXPECT_TRUE(bonus.isPending(TMorlRetryBonus::POWERUP_REFILL));
  EXPECT_FALSE(bonus.isPending(TMorlRetryBonus::BONUS_GUN));
  EXPECT_EQ(bonus.getKind(), 1);
  EXPECT_EQ(bonus.getValue(), 3);
  EXPECT_EQ(bonus.getHUDType(), HUD_NUKE_POWERUP);

  bonus.consume();
  EXPECT_FALSE(bonus.isPending());
  EXPECT_FALSE(bonus.isPending(TMorlRetryBonus::POWERUP_REFILL));
  EXPECT_EQ(bonus.getKind(), 1);  // what it was stays readable for the result screen
}

TEST(RetryBonus, AGunPickedUpInPlayCountsItsShotsAndCanBeCarriedToTheNextStage) {
  TMorlRetryBonus bonus;
  bonus.setInGameGun(GUN_SNIPER, 2);
  EXPECT_FALSE(bonus.isPending());
  // The count is lowered first and then returned, so two shots give 1, 0 and then -1; it does not
  // stop at zero.
  EXPECT_EQ(bonus.useShot(), 1);
  EXPECT_EQ(bonus.useShot(), 0);
  EXPECT_EQ(bonus.useShot(), -1);

  bonus.setInGameGun(GUN_RADICAL, 20);
  // addGun() takes no amount and leaves the stored one alone, which is how the 20 shots carry
  // over.
  bonus.addGun(bonus.getGun());
  EXPECT_TRUE(bonus.isPending(TMorlRetryBonus::BONUS_GUN));
  EXPECT_EQ(bonus.getKind(), 2);
  EXPECT_EQ(bonus.getGun(), GUN_RADICAL);
  EXPECT_EQ(bonus.getValue(), 20);  // the shots travel with the gun
}

TEST(RetryBonus, ClearForgetsKindAmountAndPendingButNotTheGunOrType) {
  TMorlRetryBonus bonus;
  bonus.addPowerup(2, HUD_THUNDER_POWERUP);
  // The gun replaces the refill as the kind of bonus, yet the power-up type set before it survives
  // both this call and clear().
  bonus.addGun(GUN_RADICAL);
  bonus.clear();
  EXPECT_FALSE(bonus.isPending());
  EXPECT_EQ(bonus.getKind(), 0);
  EXPECT_EQ(bonus.getValue(), 0);
  EXPECT_EQ(bonus.getGun(), GUN_RADICAL);
  EXPECT_EQ(bonus.getHUDType(), HUD_THUNDER_POWERUP);
}

}  // namespace
