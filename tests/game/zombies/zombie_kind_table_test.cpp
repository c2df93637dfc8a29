/*
 * Checks the per-kind zombie numbers and animation strokes against literal copies kept here, so a
 * deliberate change to a table has to be made in both places. One test walks the rows of kinds 1
 * to 15, and another asks for numbers outside that range. Later tests cover boss status, walking
 * traits and the killed-count keys. The last compares the push, pull and attack strokes of the ten
 * walking kinds. The lookups are static and take just the kind, so the tests share no state and
 * can run in any order.
 */
#include "game/zombies/tmorl_zombie_kind_table.h"

#include <gtest/gtest.h>

#include "game/zombies/tmorl_zombie_base_strokes.h"

namespace {

// Rows are filled by position, so the order of these fields must match the braces in kRows.
// Swapping two fields of the same type, such as health and coins, would still compile and silently
// check the wrong column.
struct KindRow {
  int kind;
  const char* name;
  enumZombieCategoryType category;
  int divisorMin, divisorMax, attack;
  float delayMin, delayMax;
  int health, coins, walkFrames;
  float walkCycle;
};

// Pit is the exception among the bosses: its speed divisors, walk frames and walk cycle are all
// zero, while its attack, delays, health and coins are set. The name "Rubgy" is spelled as the
// table returns it, and the killed-count key checked further down ends in the same spelling.
constexpr KindRow kRows[] = {
    {1, "Bottle", CATEGORY_NORMAL, 35, 60, 10, 0.2f, 0.7f, 10, 1, 13, 1.4f},
    {2, "Cable", CATEGORY_NORMAL, 45, 75, 5, 0.4f, 0.8f, 8, 1, 13, 1.0f},
    {3, "Door", CATEGORY_NORMAL, 55, 85, 15, 0.4f, 0.8f, 16, 2, 13, 1.0f},
    {4, "Mini", CATEGORY_NORMAL, 8, 18, 5, 0.1f, 0.4f, 7, 1, 8, 0.6f},
    {5, "Blindfolded", CATEGORY_MEDIUM, 30, 50, 12, 0.3f, 0.7f, 13, 1, 10, 0.6f},
    {6, "Box", CATEGORY_MEDIUM, 25, 60, 8, 0.3f, 0.6f, 11, 1, 17, 0.7f},
    {7, "Wheel", CATEGORY_MEDIUM, 50, 85, 15, 0.5f, 0.8f, 18, 1, 15, 0.6f},
    {8, "Paperboy", CATEGORY_MEDIUM, 60, 85, 8, 0.6f, 1.1f, 22, 2, 15, 1.3f},
    {9, "Tomato", CATEGORY_MEDIUM, 70, 95, 10, 0.7f, 1.3f, 28, 3, 16, 1.8f},
    {10, "Chef", CATEGORY_MEDIUM, 80, 110, 20, 0.5f, 0.8f, 34, 2, 18, 1.6f},
    {11, "Pit", CATEGORY_BOSS, 0, 0, 10, 0.4f, 0.8f, 45, 6, 0, 0.0f},
    {12, "Lollipop", CATEGORY_BOSS, 90, 110, 35, 0.4f, 0.8f, 190, 15, 20, 3.0f},
    {13, "Nurse", CATEGORY_BOSS, 90, 120, 40, 0.5f, 0.8f, 220, 20, 15, 2.0f},
    {14, "Driller", CATEGORY_BOSS, 100, 130, 45, 0.4f, 0.8f, 250, 25, 4, 0.4f},
    {15, "Rubgy", CATEGORY_BOSS, 85, 110, 50, 0.5f, 0.9f, 280, 30, 20, 0.8f},
};

TEST(ZombieKindTableTest, EveryKindHasItsRow) {
  for (const KindRow& row : kRows) {
    // The expectations sit in a loop, so without the trace a failure would show two numbers and
    // not the row they belong to.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(TMorlZombieKindTable::kindName(row.kind), row.name);
    EXPECT_EQ(TMorlZombieKindTable::category(row.kind), row.category);
    EXPECT_EQ(TMorlZombieKindTable::speedDivisorMin(row.kind), row.divisorMin);
    EXPECT_EQ(TMorlZombieKindTable::speedDivisorMax(row.kind), row.divisorMax);
    EXPECT_EQ(TMorlZombieKindTable::attackValue(row.kind), row.attack);
    EXPECT_FLOAT_EQ(TMorlZombieKindTable::attackDelayMin(row.kind), row.delayMin);
    EXPECT_FLOAT_EQ(TMorlZombieKindTable::attackDelayMax(row.kind), row.delayMax);
    EXPECT_EQ(TMorlZombieKindTable::health(row.kind), row.health);
    EXPECT_EQ(TMorlZombieKindTable::coins(row.kind), row.coins);
    EXPECT_EQ(TMorlZombieKindTable::walkFrames(row.kind), row.walkFrames);
    EXPECT_FLOAT_EQ(TMorlZombieKindTable::walkCycle(row.kind), row.walkCycle);
  }
}

TEST(ZombieKindTableTest, ValuesOutsideTheKindsAreEmpty) {
  // 0 and 16 lie directly beside the first and last kinds and catch a bound that is off by one; -1
  // and 200 catch a lookup that uses the number as an index without checking it.
  for (int kind : {-1, 0, 16, 200}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(TMorlZombieKindTable::kindName(kind), "");
    EXPECT_EQ(TMorlZombieKindTable::category(kind), CATEGORY_NONE);
    EXPECT_EQ(TMorlZombieKindTable::speedDivisorMax(kind), 0);
    EXPECT_EQ(TMorlZombieKindTable::health(kind), 0);
    EXPECT_EQ(TMorlZombieKindTable::coins(kind), 0);
    EXPECT_EQ(TMorlZombieKindTable::walkFrames(kind), 0);
    EXPECT_FALSE(TMorlZombieKindTable::isBoss(kind));
  }
}

// Category and isBoss are separate answers: Pit has the boss category yet isBoss is false, so code
// that wants real bosses can't test the category instead.
TEST(ZombieKindTableTest, ThePitZombieIsOfTheBossFamilyButNoBoss) {
  EXPECT_EQ(TMorlZombieKindTable::category(ZOMBIE_PIT), CATEGORY_BOSS);
  EXPECT_FALSE(TMorlZombieKindTable::isBoss(ZOMBIE_PIT));
  // This visits each integer between the two constants, so a kind inserted between them has to be
  // a boss as well. Chef, checked next, is of the medium category and marks the other side of the
  // border.
  for (int kind = ZOMBIE_LOLLIPOP; kind <= ZOMBIE_RUGBY; ++kind) EXPECT_TRUE(TMorlZombieKindTable::isBoss(kind));
  EXPECT_FALSE(TMorlZombieKindTable::isBoss(ZOMBIE_CHEF));
}

TEST(ZombieKindTableTest, TheWalkingFamiliesShareTheirMovesAndOnlyTheMiniAndBlindfoldedWander) {
  // The push fields are compared with the shock wave traits: pushFraction with shockWaveFraction,
  // pushSeconds with shockWaveDuration.
  struct Family {
    int kind;
    float mass, pushFraction, pushSeconds, thunderScale;
    int wanderZOrder;
    bool wanders;
  };
  // Each walking family is sampled by two kinds with equal numbers that differ just in wandering:
  // Bottle and Mini share mass 50, Blindfolded and Chef share mass 200. Pit, Rugby and the none
  // kind all expect zeros, so a boss gets the same empty traits as no zombie at all.
  const Family families[] = {
      {ZOMBIE_BOTTLE, 50, 0.6f, 0.5f, 0.9f, 0, false},      {ZOMBIE_MINI, 50, 0.6f, 0.5f, 0.9f, 0, true},
      {ZOMBIE_BLINDFOLDED, 200, 0.4f, 0.4f, 0.75f, 1, true}, {ZOMBIE_CHEF, 200, 0.4f, 0.4f, 0.75f, 1, false},
      {ZOMBIE_PIT, 0, 0, 0, 0, 0, false},                   {ZOMBIE_RUGBY, 0, 0, 0, 0, 0, false},
      {ZOMBIE_NONE, 0, 0, 0, 0, 0, false},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(f.kind);
    const TMorlWalkerTraits traits = TMorlZombieKindTable::walkerTraits(f.kind);
    EXPECT_FLOAT_EQ(traits.walkingMass, f.mass);
    EXPECT_FLOAT_EQ(traits.shockWaveFraction, f.pushFraction);
    EXPECT_FLOAT_EQ(traits.shockWaveDuration, f.pushSeconds);
    EXPECT_FLOAT_EQ(traits.thunderScale, f.thunderScale);
    EXPECT_EQ(traits.wanderZOrder, f.wanderZOrder);
    EXPECT_EQ(TMorlZombieKindTable::wanders(f.kind), f.wanders);
  }
}

// The key is a fixed prefix, a space and the kind's name as the table spells it. Correcting
// "Rubgy" would produce a different key, and a count stored under the old one would no longer be
// found.
TEST(ZombieKindTableTest, TheKilledCountKeyKeepsItsSpaceAndTheRugbySpelling) {
  EXPECT_EQ(TMorlZombieKindTable::killedCountKey(ZOMBIE_BOTTLE), "Zombie Killed Count of Bottle");
  EXPECT_EQ(TMorlZombieKindTable::killedCountKey(ZOMBIE_RUGBY), "Zombie Killed Count of Rubgy");
}

// A substituted stroke is written out in full, not just by its part name: Door's pull repeats 16
// frames, 1.4 seconds and hit frame 9 from its push. When a stroke that stands in for another
// changes, each of its copies in the row must change too.
struct StrokeRow {
  enumZombieType kind;
  TMorlZombieStroke push, pull, attack;
};

// The substitutions: Door and Mini pull with the push, the Blindfolded pushes and the Wheel
// pushes and pulls with the attack.
const StrokeRow kStrokeRows[] = {
    {ZOMBIE_BOTTLE, {"_Push_", 12, 1.4f, 9, 0}, {"_Pull_", 12, 1.4f, 8, 0}, {"_Attack_", 11, 1.8f, 6, 0}},
    {ZOMBIE_CABLE, {"_Push_", 17, 1.4f, 9, 0}, {"_Pull_", 17, 1.4f, 12, 0}, {"_Attack_", 13, 2.0f, 7, 0}},
    {ZOMBIE_DOOR, {"_Push_", 16, 1.4f, 9, 0}, {"_Push_", 16, 1.4f, 9, 0}, {"_Attack_", 9, 2.5f, 7, 0}},
    {ZOMBIE_MINI, {"_Push_", 9, 1.4f, 7, 0}, {"_Push_", 9, 1.4f, 7, 0}, {"_Attack_", 14, 1.0f, 7, 0}},
    {ZOMBIE_BLINDFOLDED, {"_Attack_", 15, 1.3f, 10, 0}, {"_Pull_", 13, 1.4f, 7, 0}, {"_Attack_", 15, 1.3f, 10, 0}},
    {ZOMBIE_BOX, {"_Push_", 14, 1.4f, 11, 0}, {"_Pull_", 14, 1.4f, 7, 0}, {"_Attack_", 14, 1.5f, 7, 13}},
    {ZOMBIE_WHEEL, {"_Attack_", 15, 1.2f, 12, 0}, {"_Attack_", 15, 1.2f, 12, 0}, {"_Attack_", 15, 1.2f, 12, 0}},
    {ZOMBIE_PAPERBOY, {"_Push_", 17, 1.4f, 13, 0}, {"_Pull_", 12, 1.4f, 9, 0}, {"_Attack_", 12, 1.0f, 10, 0}},
    {ZOMBIE_TOMATO, {"_Push_", 16, 1.4f, 14, 0}, {"_Pull_", 15, 1.4f, 10, 0}, {"_Attack_", 15, 1.8f, 10, 15}},
    {ZOMBIE_CHEF, {"_Push_", 13, 1.4f, 9, 0}, {"_Pull_", 11, 1.4f, 7, 0}, {"_Attack_", 10, 1.5f, 7, 8}},
};

// Compares field by field so that a failure names the value that differs, and goes on after a
// mismatch to show the rest.
void expectStroke(const TMorlZombieStroke& got, const TMorlZombieStroke& want) {
  // EXPECT_EQ on two C strings would compare their addresses; EXPECT_STREQ compares the text.
  EXPECT_STREQ(got.part, want.part);
  EXPECT_EQ(got.frames, want.frames);
  EXPECT_FLOAT_EQ(got.duration, want.duration);
  EXPECT_EQ(got.hitFrame, want.hitFrame);
  EXPECT_EQ(got.secondHitFrame, want.secondHitFrame);
}

TEST(ZombieKindTableTest, WalkingKindsStrokeWithTheirOwnOrTheSubstitutedAnimation) {
  for (const StrokeRow& row : kStrokeRows) {
    SCOPED_TRACE(TMorlZombieKindTable::kindName(row.kind));
    expectStroke(TMorlZombieStrokes::push(row.kind), row.push);
    expectStroke(TMorlZombieStrokes::pull(row.kind), row.pull);
    expectStroke(TMorlZombieStrokes::attack(row.kind), row.attack);
  }
  // A stroke of 0 frames is how the table says that a kind has no such animation: Pit has no
  // attack stroke and Chef doesn't throw, while Chef does have an eating stroke of 19 frames.
  EXPECT_EQ(TMorlZombieStrokes::attack(ZOMBIE_PIT).frames, 0);
  EXPECT_EQ(TMorlZombieStrokes::throwing(ZOMBIE_TOMATO).secondHitFrame, 11);
  EXPECT_EQ(TMorlZombieStrokes::throwing(ZOMBIE_CHEF).frames, 0);
  EXPECT_EQ(TMorlZombieStrokes::eat(ZOMBIE_CHEF).frames, 19);
}

}  // namespace
