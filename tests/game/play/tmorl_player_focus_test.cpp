/*
 * Checks two things kept side by side: the node in focus, which is retained while set, and whether
 * the player is being held. holdBy() affects both, forget() drops the focus alone, letGo() ends
 * the hold, and clear() drops the two together.
 */
#include "game/play/tmorl_player_focus.h"

#include <gtest/gtest.h>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace {

TEST(PlayerFocus, AnAttackerHoldsHimAndTakesTheFocusOnlyWhenNoneIsSetOrItIsForced) {
  engine::RefPtr<engine::Node> first(engine::Node::create());
  engine::RefPtr<engine::Node> second(engine::Node::create());
  TMorlPlayerFocus focus;

  EXPECT_TRUE(focus.holdBy(first.get(), false));
  EXPECT_TRUE(focus.isHeld());
  EXPECT_EQ(focus.get(), first.get());

  // The result tells whether the focus changed hands: an unforced second attacker gets false and
  // the first node stays in focus.
  EXPECT_FALSE(focus.holdBy(second.get(), false));
  EXPECT_EQ(focus.get(), first.get());
  EXPECT_TRUE(focus.holdBy(second.get(), true));
  EXPECT_EQ(focus.get(), second.get());

  focus.forget();  // a hurt or a shot does not let him go
  EXPECT_FALSE(focus.has());
  EXPECT_TRUE(focus.isHeld());
  focus.letGo();
  EXPECT_FALSE(focus.isHeld());
}

TEST(PlayerFocus, KeepsItsZombieAliveUntilItIsForgottenOrCleared) {
  engine::RefPtr<engine::Node> zombie(engine::Node::create());
  // Counts are compared with this baseline, since the local RefPtr already holds a reference of
  // its own.
  const unsigned before = zombie->getReferenceCount();
  TMorlPlayerFocus focus;
  focus.set(zombie.get());
  EXPECT_EQ(zombie->getReferenceCount(), before + 1);
  focus.forget();
  EXPECT_EQ(zombie->getReferenceCount(), before);

  focus.holdBy(zombie.get(), false);
  focus.clear();
  EXPECT_FALSE(focus.has());
  EXPECT_FALSE(focus.isHeld());
  EXPECT_EQ(zombie->getReferenceCount(), before);
}

}  // namespace
