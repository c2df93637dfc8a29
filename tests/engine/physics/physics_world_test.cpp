// The world's routing of contacts: masks, listener answers, and changes made while reports run.

#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>

#include "engine/app/director.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

using Code = PhysicsContact::EventCode;

// Distance from a remembered start. Tests compare it with a small threshold such as 0.1 when they
// ask whether the solver pushed a node, and compare positions exactly when it must not have moved
// at all.
float moved(Node* node, Vec2 from) { return node->getPosition().distance(from); }

// --- the game's categories ---------------------------------------------------------------------

struct Kind {
  const char* name;
  // Handed to circle() in this order. The category says what the body is; the two masks are
  // matched against the category of the other body, one for reports and one for pushes.
  std::uint32_t category, contactTest, collision;
  // Becomes kPhysicsInfinity as the mass, so contacts with this body can be reported but never
  // shift it.
  bool infinite;
};

// The game's bodies and their masks.
constexpr Kind kKinds[] = {
    {"Player", 0x80, 0x88, 0x88, true},   {"Barrel", 0x40, 0x04, 0x04, true},
    {"Bullet", 0x10, 0x01, 0x01, false},  {"Energy", 0x18, 0x81, 0x81, false},
    {"Zombie", 0x0F, 0xF1, 0xF1, false},  {"Tomb", 0x0F, 0xF1, 0xF1, true},
    {"Projectile", 0x08, 0x80, 0x80, false}, {"Sensors", 0x10, 0x01, 0x01, false},
};
// Kept in step by hand: it sizes kMeets and bounds the loops over kKinds. A ninth kind needs this
// raised, a new row in kMeets, and one more character in every row.
constexpr int kKindCount = 8;

// Which pairs meet, as the engine notes list them (x = reported, - = the pair cannot occur).
// Columns in the order of kKinds.
constexpr const char* kMeets[kKindCount] = {
    "-..xxxx.",  // Player
    ".-..xx..",  // Barrel
    "....xx..",  // Bullet
    "x...xx..",  // Energy
    "xxxxxx.x",  // Zombie
    "xxxxxx.x",  // Tomb
    "x.......",  // Projectile
    "....xx..",  // Sensors
};

// Builds the 62 pairs that kMeets does not mark '-', runs them together in one world and checks
// each against its cell. A cell follows from the masks of both sides: Player against Energy gives
// 0x80 & 0x81 and 0x18 & 0x88, both non-zero, so 'x'; Player against Bullet gives 0x10 & 0x88 = 0,
// so '.'.
TEST_F(PhysicsTest, GameMaskMatrixReportsAndPushesExactlyTheListedPairs) {
  struct Pair {
    // Indices into kKinds and kMeets, kept so that the checks after the run can find the expected
    // cell again.
    int i, j;
    Node* a;
    Node* b;
    // Start positions. The nodes may have been pushed by the time they are checked, so these are
    // the reference for moved().
    Vec2 pa, pb;
  };
  std::vector<Pair> pairs;
  for (int i = 0; i < kKindCount; ++i) {
    for (int j = 0; j < kKindCount; ++j) {
      if (kMeets[i][j] == '-') continue;
      // Every pair in a place of its own, far from the others; the circles overlap by 10.
      Vec2 pa{100.0f * static_cast<float>(i), 100.0f * static_cast<float>(j)};
      Vec2 pb = pa + Vec2{10, 0};
      auto make = [&](const Kind& k, const std::string& side, Vec2 at) {
        PhysicsBody* body = circle(k.category, k.contactTest, k.collision,
                                   k.infinite ? kPhysicsInfinity : 1.0f);
        // The reports are looked up by name, so every node needs its own. The side marker
        // separates the two bodies of a kind that meets itself: "Zombie#a4,4" and "Zombie#b4,4".
        return place(std::string(k.name) + side + std::to_string(i) + "," + std::to_string(j), body, at);
      };
      pairs.push_back({i, j, make(kKinds[i], "#a", pa), make(kKinds[j], "#b", pb), pa, pb});
    }
  }
  // All pairs step together. Several frames give the push time to pass the 0.1 threshold, while
  // Begin must still have come just once.
  frames(5);
  for (const Pair& p : pairs) {
    SCOPED_TRACE(std::string(kKinds[p.i].name) + " against " + kKinds[p.j].name);
    bool meets = kMeets[p.i][p.j] == 'x';
    // Both (i, j) and (j, i) are built, so each mixed pair is also tried with the kinds placed in
    // the opposite order.
    EXPECT_EQ(kMeets[p.j][p.i], kMeets[p.i][p.j]) << "the table must be symmetric";
    EXPECT_EQ(count(Code::Begin, p.a->getName(), p.b->getName()), meets ? 1 : 0);
    EXPECT_EQ(count(Code::PreSolve, p.a->getName(), p.b->getName()) > 0, meets);
    // Counting by one name covers contacts with anybody. Together with the pair count above, it
    // shows that no neighbouring pair came within reach.
    EXPECT_EQ(count(Code::Begin, p.a->getName()), meets ? 1 : 0) << "a report for a stranger";
    // Player against Tomb is reported, but both masses are infinite, so neither may move.
    bool canMove = !(kKinds[p.i].infinite && kKinds[p.j].infinite);
    // Either node is enough, because in a pair with one infinite mass the finite one takes the
    // whole push.
    bool pushed = moved(p.a, p.pa) > 0.1f || moved(p.b, p.pb) > 0.1f;
    EXPECT_EQ(pushed, meets && canMove);
    if (kKinds[p.i].infinite) {
      EXPECT_EQ(p.a->getPosition(), p.pa) << "an infinite mass moved";
    }
    if (kKinds[p.j].infinite) {
      EXPECT_EQ(p.b->getPosition(), p.pb) << "an infinite mass moved";
    }
  }
}

// --- the rule itself, with masks the game does not use ------------------------------------------

// `tested`: Chipmunk itself looks at the pair (its shape filters let it through to the narrow
// phase). A pair it drops has no arbiter, so it costs no collision check and reaches no handler.
struct MaskCase {
  const char* what;
  // Two triples in the order circle() takes them: category, contact-test mask, collision mask.
  std::uint32_t catA, testA, collA, catB, testB, collB;
  bool reported, pushed, tested;
};

class RoutingRule : public PhysicsTest, public ::testing::WithParamInterface<MaskCase> {};

// A report needs both contact-test masks to hit the category opposite, and a push needs the same
// of both collision masks. In "one side tests, the other collides", a tests 2 and b is 2, but b
// tests 0, so there is no report; b collides with 1 and a is 1, but a collides with 0, so there is
// no push.
TEST_P(RoutingRule, ReportsAndPushesByBothSidesMasks) {
  const MaskCase& c = GetParam();
  Node* a = place("a", circle(c.catA, c.testA, c.collA), {100, 100});
  Node* b = place("b", circle(c.catB, c.testB, c.collB), {110, 100});
  frames(5);
  EXPECT_EQ(count(Code::Begin, "a", "b"), c.reported ? 1 : 0);
  EXPECT_EQ(count(Code::PreSolve, "a", "b") > 0, c.reported);
  // Both bodies must have moved for a push to count, since neither side is given an infinite mass
  // here.
  EXPECT_EQ(moved(a, {100, 100}) > 0.1f && moved(b, {110, 100}) > 0.1f, c.pushed);
  // With two bodies in the world there can be one pair at most. This tells a pair Chipmunk
  // examined without effect from one that its filters dropped.
  EXPECT_EQ(pairsChipmunkHolds(), c.tested ? 1 : 0);
}

// The three flags at the end of each case are reported, pushed and tested. They vary separately,
// so a pair can be tested with neither a report nor a push.
INSTANTIATE_TEST_SUITE_P(
    Masks, RoutingRule,
    ::testing::Values(
        MaskCase{"each tests the other", 1, 2, 2, 2, 1, 1, true, true, true},
        MaskCase{"only one side tests", 1, 2, 2, 2, 0, 0, false, false, false},
        MaskCase{"reported, never pushed", 1, 2, 0, 2, 1, 0, true, false, true},
        MaskCase{"pushed without a report", 1, 0, 2, 2, 0, 1, false, true, true},
        MaskCase{"one side refuses the push", 1, 2, 2, 2, 1, 0, true, false, true},
        MaskCase{"one side tests, the other collides", 1, 2, 0, 2, 0, 1, false, false, true},
        MaskCase{"nothing in common", 1, 1, 1, 2, 2, 2, false, false, false},
        MaskCase{"all masks empty", 0, 0, 0, 0, 0, 0, false, false, false},
        MaskCase{"defaults meet everything", 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                 0xFFFFFFFF, 0xFFFFFFFF, true, true, true},
        MaskCase{"the top bit counts", 0x80000000, 0x80000000, 0x80000000, 0x80000000,
                 0x80000000, 0x80000000, true, true, true}),
    [](const ::testing::TestParamInfo<MaskCase>& tested) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique within the suite. "each tests the other" becomes "each_tests_the_other".
      std::string name = tested.param.what;
      for (char& ch : name) {
        // The cast matters because isalnum is undefined for a negative char.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// --- listener answers --------------------------------------------------------------------------

TEST_F(PhysicsTest, DecliningBeginIgnoresThePairUntilItSeparatesAndStillReportsTheEnd) {
  onBegin = [](const PhysicsContact&) { return false; };
  Node* a = place("a", circle(1, 1, 1), {100, 100});
  Node* b = place("b", circle(1, 1, 1), {110, 100});
  frames(10);
  // Ten overlapping frames, still one Begin: the refusal is remembered and the question is not
  // asked again in each step.
  EXPECT_EQ(count(Code::Begin, "a", "b"), 1);
  EXPECT_EQ(count(Code::PreSolve, "a", "b"), 0);
  EXPECT_EQ(count(Code::PostSolve, "a", "b"), 0);
  EXPECT_EQ(a->getPosition(), Vec2(100, 100)) << "a declined pair must not push";
  EXPECT_EQ(count(Code::Separate, "a", "b"), 0);

  // Moving b away ends the overlap, but the end is reported by the next step and not by
  // setPosition itself.
  b->setPosition(300, 100);
  frames(1);
  EXPECT_EQ(count(Code::Separate, "a", "b"), 1);

  onBegin = nullptr;  // touching again is a new begin, and this time it is accepted
  b->setPosition(110, 100);
  frames(2);
  EXPECT_EQ(count(Code::Begin, "a", "b"), 2);
  // Two frames, two pre-solves: the step that reports Begin also runs PreSolve.
  EXPECT_EQ(count(Code::PreSolve, "a", "b"), 2);
}

TEST_F(PhysicsTest, DecliningPreSolveStopsThePushForThatStepOnly) {
  int steps = 0;
  // Answers false for the first three calls and true from the fourth, so the first three frames
  // must leave both bodies where they are.
  onPreSolve = [&](const PhysicsContact&) { return ++steps > 3; };
  Node* a = place("a", circle(1, 1, 1), {100, 100});
  place("b", circle(1, 1, 1), {110, 100});
  frames(3);
  EXPECT_EQ(a->getPosition(), Vec2(100, 100));
  EXPECT_EQ(count(Code::PreSolve, "a", "b"), 3) << "pre-solve comes every step, from the first";
  EXPECT_EQ(count(Code::PostSolve, "a", "b"), 0) << "no post-solve for a step without a push";
  frames(2);
  EXPECT_GT(moved(a, {100, 100}), 0.1f);
  EXPECT_EQ(count(Code::PostSolve, "a", "b"), 2);
  // Refusing PreSolve does not end the contact, so accepting it later brings no second Begin.
  EXPECT_EQ(count(Code::Begin, "a", "b"), 1);
}

TEST_F(PhysicsTest, SpeedZeroGivesNoMotionAndNoCallbacks) {
  // The velocity set while the speed is zero is kept, not lost: once the speed is back to 1, a
  // single frame both moves the body and reports the overlap.
  world_->setSpeed(0);
  Node* a = place("a", circle(1, 1, 1), {100, 100});
  a->getPhysicsBody()->setVelocity({60, 0});
  place("b", circle(1, 1, 1), {110, 100});
  frames(10);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(a->getPosition(), Vec2(100, 100));

  world_->setSpeed(1);
  frames(1);
  EXPECT_EQ(count(Code::Begin, "a", "b"), 1);
  EXPECT_GT(moved(a, {100, 100}), 0.5f);
}

TEST_F(PhysicsTest, TheNodeMovedBeforeTheFrameIsWhereTheStepSeesIt) {
  place("a", circle(1, 1, 1), {100, 100});
  Node* b = place("b", circle(1, 1, 1), {300, 100});
  frames(1);
  EXPECT_EQ(count(Code::Begin, "a", "b"), 0);
  // 15 apart is close enough to touch. The new position has to reach the physics body before the
  // step for Begin to come in this same frame.
  b->setPosition(115, 100);
  frames(1);
  EXPECT_EQ(count(Code::Begin, "a", "b"), 1);
}

// --- changes made inside callbacks ---------------------------------------------------------------

// "hub" touches both "left" and "right", which do not touch each other.
class HubTest : public PhysicsTest {
protected:
  // The hub is 12 from either neighbour, close enough to touch, and the neighbours are 24 from
  // each other, which is not. The first step therefore begins two contacts, so a change made in
  // the first callback can be checked against the second pair.
  void SetUp() override {
    PhysicsTest::SetUp();
    hub_ = place("hub", circle(1, 1, 1), {100, 100});
    left_ = place("left", circle(1, 1, 1), {88, 100});
    right_ = place("right", circle(1, 1, 1), {112, 100});
  }
  // Plain pointers that own nothing. Once a node is removed and destroyed its pointer dangles and
  // may only be compared or passed to TrackedNode::isAlive, never followed.
  Node* hub_ = nullptr;
  Node* left_ = nullptr;
  Node* right_ = nullptr;
};

// The first of the two Begins detaches the body. Although the callback answers true, neither the
// second pair's Begin nor a PreSolve may follow in that step.
TEST_F(HubTest, DetachingABodyInsideBeginEndsEveryReportForIt) {
  onBegin = [this](const PhysicsContact&) {
    hub_->setPhysicsBody(nullptr);
    return true;
  };
  frames(3);
  EXPECT_EQ(count(Code::Begin, "hub"), 1) << "the second pair of the same step was reported";
  EXPECT_EQ(count(Code::PreSolve, "hub"), 0);
  EXPECT_EQ(count(Code::Separate, "hub"), 0) << "a detached body reports nothing";
  EXPECT_TRUE(world_->getAllBodies().size() == 2);
  EXPECT_FALSE(deadNodeReported_);
}

TEST_F(HubTest, RemovingTheNodeInsideBeginIsSafeAndItsBodyLeavesAfterTheStep) {
  onBegin = [this](const PhysicsContact& contact) {
    if (contact.getNodeA() == hub_ || contact.getNodeB() == hub_) {
      hub_->removeFromParent();  // the scene held the only reference
      // The contact's nodes must outlive the removal until the callback returns, because the
      // handler may still be using them.
      EXPECT_TRUE(TrackedNode::isAlive(contact.getNodeA()));
      EXPECT_TRUE(TrackedNode::isAlive(contact.getNodeB()));
    }
    return true;
  };
  Node* hub = hub_;
  frames(3);
  EXPECT_FALSE(TrackedNode::isAlive(hub));
  EXPECT_EQ(count(Code::Begin, "hub"), 1);
  EXPECT_EQ(world_->getAllBodies().size(), 2u);
  EXPECT_FALSE(deadNodeReported_);
}

// The node may also be removed from the other callbacks: it stays alive for the call, dies
// afterwards, and no report ever names it again.
enum class RemovedFrom { PreSolve, Separate };
// Runs the same test once for removal in PreSolve and once for removal in Separate.
class HubRemovalTest : public HubTest, public ::testing::WithParamInterface<RemovedFrom> {};

TEST_P(HubRemovalTest, RemovingTheNodeInsideTheCallbackIsSafe) {
  bool removed = false;
  auto removeHub = [this, &removed](const PhysicsContact& contact) {
    // The flag is tested first because hub_ must not be used again after its removal, while
    // callbacks for other contacts can still arrive.
    if (removed || (contact.getNodeA() != hub_ && contact.getNodeB() != hub_)) return;
    removed = true;
    hub_->removeFromParent();  // the scene held the only reference
    EXPECT_TRUE(TrackedNode::isAlive(contact.getNodeA()));
    EXPECT_TRUE(TrackedNode::isAlive(contact.getNodeB()));
  };
  if (GetParam() == RemovedFrom::PreSolve) {
    // PreSolve has to return an answer and Separate does not, hence the wrapper round the shared
    // handler.
    onPreSolve = [removeHub](const PhysicsContact& contact) {
      removeHub(contact);
      return true;
    };
  } else {
    onSeparate = removeHub;
    frames(2);                     // both pairs touch
    left_->setPosition(400, 400);  // the left pair separates at the next step
  }
  Node* hub = hub_;
  frames(1);
  ASSERT_TRUE(removed);
  EXPECT_FALSE(TrackedNode::isAlive(hub));
  // The removing step may have logged the hub legitimately, so only events from this index on are
  // searched for its name.
  const std::size_t reportsSoFar = events_.size();
  frames(3);
  for (std::size_t i = reportsSoFar; i < events_.size(); ++i)
    EXPECT_TRUE(events_[i].first != "hub" && events_[i].second != "hub");
  EXPECT_EQ(world_->getAllBodies().size(), 2u);
  EXPECT_FALSE(deadNodeReported_);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, HubRemovalTest, ::testing::Values(RemovedFrom::PreSolve, RemovedFrom::Separate));

// Clearing the masks takes effect at once: the second pair gets no Begin, and the first gets no
// PreSolve even though its Begin was accepted.
TEST_F(HubTest, AMaskClearedInBeginFiltersTheRestOfThatStep) {
  onBegin = [this](const PhysicsContact&) {
    hub_->getPhysicsBody()->setBitmasks(0, 0, 0);  // a spent bullet
    return true;
  };
  frames(3);
  EXPECT_EQ(count(Code::Begin, "hub"), 1);
  EXPECT_EQ(count(Code::PreSolve, "hub"), 0) << "a spent body is not reported or pushed any more";
}

TEST_F(HubTest, ABodyAddedInsideACallbackJoinsAfterTheStep) {
  Node* late = nullptr;
  onBegin = [&](const PhysicsContact&) {
    // Begin arrives for more than one pair, and the check keeps the node from being added twice.
    // It lies 10 from the hub, so it overlaps as soon as it takes part.
    if (!late) late = place("late", circle(1, 1, 1), {100, 110});
    return true;
  };
  frames(1);
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(count(Code::Begin, "late"), 0) << "a body added during a step meets nothing in it";
  // The three hub bodies and the late one: it has joined by the end of the frame, ready for the
  // next step to report it.
  EXPECT_EQ(world_->getAllBodies().size(), 4u);
  frames(1);
  EXPECT_EQ(count(Code::Begin, "hub", "late"), 1);
}

TEST_F(PhysicsTest, MassChangesInsideBeginTakeHoldFromThatStep) {
  // Two pairs far apart. "heavy" becomes 99999 (Chipmunk takes it in the same step), "wall"
  // becomes infinite (a type change, made right after the step, before anything moved).
  Node* heavy = place("heavy", circle(1, 1, 1), {100, 100});
  // Either pair starts 12 apart with equal masses. A mass change that came too late would show as
  // movement of "heavy" or "wall" in the first step.
  Node* light = place("light", circle(1, 1, 1), {112, 100});
  Node* wall = place("wall", circle(1, 1, 1), {300, 100});
  Node* pushed = place("pushed", circle(1, 1, 1), {312, 100});
  onBegin = [&](const PhysicsContact& contact) {
    bool hasHeavy = contact.getNodeA() == heavy || contact.getNodeB() == heavy;
    // The pairs are far apart, so a contact without "heavy" must be the one with "wall".
    if (hasHeavy) heavy->getPhysicsBody()->setMass(99999);
    else wall->getPhysicsBody()->setMass(kPhysicsInfinity);
    return true;
  };
  frames(10);
  EXPECT_EQ(heavy->getPhysicsBody()->getMass(), 99999.0f);
  // A finite mass still takes a tiny share of the push, so this allows a tolerance, while the
  // infinite one below is compared exactly.
  EXPECT_LT(moved(heavy, {100, 100}), 0.01f);
  EXPECT_GT(moved(light, {112, 100}), 0.1f);
  EXPECT_EQ(wall->getPosition(), Vec2(300, 100)) << "an infinite mass is never pushed";
  EXPECT_GT(moved(pushed, {312, 100}), 0.1f);
}

// --- leaving the world while touching ----------------------------------------------------------

TEST_F(HubTest, RemovingANodeOutsideAStepReportsItsEndsAtOnceWithTheNodeAlive) {
  // Touches nothing, so its own removal adds no Separate to the two expected from the hub.
  Node* far = place("far", circle(1, 1, 1), {500, 500});
  frames(1);
  Node* hub = hub_;
  bool farRemoved = false;
  onSeparate = [&](const PhysicsContact& contact) {
    EXPECT_NE(contact.getNodeA(), nullptr);
    EXPECT_NE(contact.getNodeB(), nullptr);
    // A handler that removes another node meanwhile (its body leaves once this removal is done).
    if (!std::exchange(farRemoved, true)) far->removeFromParent();
  };
  // No frame runs between this call and the checks: both ends must be reported, and both nodes
  // destroyed, before it returns.
  hub_->removeFromParent();
  EXPECT_FALSE(TrackedNode::isAlive(hub));
  EXPECT_FALSE(TrackedNode::isAlive(far));
  EXPECT_EQ(count(Code::Separate, "hub", "left"), 1);
  EXPECT_EQ(count(Code::Separate, "hub", "right"), 1);
  EXPECT_FALSE(deadNodeReported_);
  EXPECT_EQ(world_->getAllBodies().size(), 2u);
  frames(2);
  EXPECT_EQ(count(Code::Begin, "hub"), 2) << "no report after the removal";
}

// Unlike removing the node, taking the body off it ends its two contacts without a Separate, both
// at once and in the next frame.
TEST_F(HubTest, DetachingABodyOutsideAStepReportsNothing) {
  frames(1);
  hub_->setPhysicsBody(nullptr);
  frames(1);
  EXPECT_EQ(count(Code::Separate, "hub"), 0);
  EXPECT_EQ(count(Code::Begin, "hub"), 2);
}

TEST_F(HubTest, RemoveAllBodiesEndsContactsAndKeepsBodiesOnTheirNodes) {
  frames(1);
  PhysicsBody* body = hub_->getPhysicsBody();
  // Empties the world but leaves the scene alone: the contacts end with reports, and the nodes
  // keep bodies that now belong to no world.
  world_->removeAllBodies();
  EXPECT_EQ(count(Code::Separate, "hub", "left"), 1);
  EXPECT_EQ(count(Code::Separate, "hub", "right"), 1);
  EXPECT_TRUE(world_->getAllBodies().empty());
  EXPECT_EQ(hub_->getPhysicsBody(), body);
  EXPECT_EQ(body->getWorld(), nullptr);
  body->setVelocity({60, 0});
  Vec2 before = hub_->getPosition();
  frames(3);
  EXPECT_EQ(hub_->getPosition(), before) << "a body out of the world does not move";
  EXPECT_EQ(count(Code::Begin, "hub"), 2);

  // Back in the running scene, back in the world.
  RefPtr<Node> keep(hub_);
  // Leaving and re-entering the scene is what puts the body back. The extra reference above keeps
  // the node alive in between.
  hub_->removeFromParent();
  scene_->addChild(hub_);
  EXPECT_EQ(body->getWorld(), world_);
  EXPECT_EQ(world_->getAllBodies().size(), 1u) << "the others stay out until they re-enter";
  frames(1);
  // Still the two from the first frame: the neighbours' bodies are out of the world, so the hub
  // has nobody to meet.
  EXPECT_EQ(count(Code::Begin, "hub"), 2);
}

// The body sits on a child and only the parent is removed and added, so joining and leaving have
// to reach down the tree.
TEST_F(PhysicsTest, RemovingASubtreeTakesItsBodiesOutAndAddingItBringsThemBack) {
  Node* group = Node::create();
  scene_->addChild(group);
  Node* inner = place("inner", circle(1, 1, 1), {100, 100}, group);
  place("outer", circle(1, 1, 1), {110, 100});
  frames(1);
  EXPECT_EQ(count(Code::Begin, "inner", "outer"), 1);

  // Without this reference the removal could destroy the group and its child, which are still
  // needed below.
  RefPtr<Node> keep(group);
  group->removeFromParent();
  EXPECT_EQ(inner->getPhysicsBody()->getWorld(), nullptr);
  EXPECT_EQ(count(Code::Separate, "inner", "outer"), 1);
  frames(1);
  scene_->addChild(group);
  EXPECT_EQ(inner->getPhysicsBody()->getWorld(), world_);
  frames(1);
  // The contact ended on removal, so the overlap after the return counts as new.
  EXPECT_EQ(count(Code::Begin, "inner", "outer"), 2);
}

TEST_F(PhysicsTest, ABodyAttachedToARunningNodeJoinsAtOnce) {
  Node* node = TrackedNode::create("late");
  node->setPosition(100, 100);
  scene_->addChild(node);
  place("other", circle(1, 1, 1), {110, 100});
  // The node is already in the running scene, so the body must join during this call, before any
  // frame.
  node->setPhysicsBody(circle(1, 1, 1));
  EXPECT_EQ(node->getPhysicsBody()->getWorld(), world_);
  EXPECT_EQ(world_->getAllBodies().size(), 2u);
  frames(1);
  EXPECT_EQ(count(Code::Begin, "late", "other"), 1);
}

TEST_F(PhysicsTest, AListenerIsHeardOnlyWhileItsNodeRuns) {
  // A second listener on a node that is not in the scene hears nothing until it is added.
  int heard = 0;
  auto* listener = EventListenerPhysicsContact::create();
  // The comma counts the call and then accepts the contact, so this listener does not change how
  // the pair behaves.
  listener->onContactBegin = [&](const PhysicsContact&) { return ++heard, true; };
  Node* owner = Node::create();
  world_->addContactListener(listener, owner);
  RefPtr<Node> keep(owner);
  place("a", circle(1, 1, 1), {100, 100});
  place("b", circle(1, 1, 1), {110, 100});
  frames(1);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(count(Code::Begin, "a", "b"), 1);
  scene_->addChild(owner);
  place("c", circle(1, 1, 1), {100, 110});
  frames(1);
  // The contact of a and b began before the owner was added and is not announced again.
  EXPECT_EQ(heard, 2);  // c meets a and b
}

// A listener must not keep its owner alive. When the owner dies the listener goes with it, so the
// later contact is not heard.
TEST_F(PhysicsTest, AListenerWhoseNodeNobodyKeepsIsDropped) {
  int heard = 0;
  auto* listener = EventListenerPhysicsContact::create();
  listener->onContactBegin = [&](const PhysicsContact&) { return ++heard, true; };
  Node* owner = TrackedNode::create("owner");
  scene_->addChild(owner);
  world_->addContactListener(listener, owner);
  owner->removeFromParent();
  frames(2);  // the frame's end drops the creation reference; the next frame lets the owner go
  EXPECT_FALSE(TrackedNode::isAlive(owner));
  place("a", circle(1, 1, 1), {100, 100});
  place("b", circle(1, 1, 1), {110, 100});
  frames(1);
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Uses no fixture, so it starts the director itself and destroys it at the end. The body is
// attached and the scene running before a world exists, which makes createFor responsible for
// collecting it.
TEST(PhysicsWorldCreation, AWorldMadeForARunningSceneTakesTheBodiesAlreadyThere) {
  Scene* scene = Scene::create();
  Node* node = Node::create();
  node->setPhysicsBody(PhysicsBody::createCircle(10));
  scene->addChild(node);
  Director::getInstance()->runWithScene(scene);
  EXPECT_EQ(node->getPhysicsBody()->getWorld(), nullptr);
  PhysicsWorld* world = PhysicsWorld::createFor(scene);
  EXPECT_EQ(scene->getPhysicsWorld(), world);
  EXPECT_EQ(node->getPhysicsBody()->getWorld(), world);
  EXPECT_EQ(world->getAllBodies().size(), 1u);
  Director::destroyInstance();
}

}  // namespace
}  // namespace engine::testing
