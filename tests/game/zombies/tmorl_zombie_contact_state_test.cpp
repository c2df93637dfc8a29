/*
 * Checks how two contact flags, one for the old man and one for the barrel, become a single
 * reaction. The flags are set separately and the reaction is worked out when asked for, so the
 * order of the contacts does not count.
 */
#include "game/zombies/tmorl_zombie_contact_state.h"

#include <gtest/gtest.h>

namespace {

using Reaction = TMorlZombieContactState::Reaction;

// One row of the truth table: the two flags and the reaction they must give.
struct ContactCase {
  bool player, barrel;
  Reaction reaction;
};

class ZombieContactReaction : public ::testing::TestWithParam<ContactCase> {};

TEST_P(ZombieContactReaction, TheOldManComesBeforeTheBarrelAndNothingMeansWalkingOn) {
  TMorlZombieContactState contacts;
  contacts.setTouchingPlayer(GetParam().player);
  contacts.setTouchingBarrel(GetParam().barrel);
  EXPECT_EQ(contacts.reaction(), GetParam().reaction);
}

// Two flags give four combinations and all are listed. The last row settles the tie: touching
// both, the zombie attacks the old man.
INSTANTIATE_TEST_SUITE_P(Contacts, ZombieContactReaction,
                         ::testing::Values(ContactCase{false, false, Reaction::WalkOn},
                                           ContactCase{false, true, Reaction::AttackBarrel},
                                           ContactCase{true, false, Reaction::AttackPlayer},
                                           ContactCase{true, true, Reaction::AttackPlayer}));

// Both flags are set first, so a clear that forgot the barrel would show up as AttackBarrel.
TEST(ZombieContactState, APushEndsBothContacts) {
  TMorlZombieContactState contacts;
  contacts.setTouchingPlayer(true);
  contacts.setTouchingBarrel(true);
  contacts.clear();
  EXPECT_FALSE(contacts.touchingPlayer());
  EXPECT_FALSE(contacts.touchingBarrel());
  EXPECT_EQ(contacts.reaction(), Reaction::WalkOn);
}

}  // namespace
