/*
 * Steps a zombie's presence by hand, without scene or physics. The first test takes it from
 * waiting through entry, a push and a return to play until it is gone; the second sends two
 * thunder strikes that end differently. Both read the result through the query methods after a
 * step, so the order of the calls is what they test.
 */
#include "game/zombies/tmorl_zombie_presence.h"

#include <gtest/gtest.h>

namespace {

using State = TMorlZombiePresence::State;

TEST(ZombiePresence, AZombieIsInPlayFromItsEntryUntilItIsGone) {
  TMorlZombiePresence presence;
  presence.setWandering(true);
  // Wandering was switched on just before, so the checks below show that reset clears it.
  presence.reset();
  EXPECT_EQ(presence.getState(), State::Waiting);
  EXPECT_TRUE(presence.isOutsideScreen());
  EXPECT_FALSE(presence.isActive());
  EXPECT_FALSE(presence.isWandering());

  presence.enterScreen();
  EXPECT_TRUE(presence.isActive());
  EXPECT_FALSE(presence.isOutsideScreen());

  presence.push();
  EXPECT_FALSE(presence.isActive());
  presence.play();
  EXPECT_TRUE(presence.isActive());
  presence.leave();
  EXPECT_EQ(presence.getState(), State::Gone);
  EXPECT_FALSE(presence.isOutsideScreen()) << "once on screen, always on screen";
}

TEST(ZombiePresence, AThunderStrikeHoldsItAndLetsItPlayOnOnlyWhenItLives) {
  TMorlZombiePresence presence;
  presence.enterScreen();
  presence.saveVelocity({3, -4});
  presence.stun();
  EXPECT_TRUE(presence.isStunned());
  EXPECT_FALSE(presence.isActive());
  presence.endStrike(true);
  EXPECT_TRUE(presence.isActive());
  EXPECT_FALSE(presence.isStunned());
  EXPECT_EQ(presence.getSavedVelocity(), (engine::Vec2{3, -4}));

  // No second enterScreen is needed: surviving the first strike put the zombie back in play.
  presence.stun();
  presence.endStrike(false);
  EXPECT_EQ(presence.getState(), State::Gone);
  EXPECT_FALSE(presence.isStunned());
}

}  // namespace
