#include "game/play/tmorl_collision_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "collision_fixture.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_contact.h"

namespace gt_testing {
namespace {

using engine::PhysicsContact;
using engine::Vec2;
namespace categories = TMorlPhysicsCategories;
using Code = PhysicsContact::EventCode;

struct Kind {
  const char* name;
  TMorlPhysicsMasks masks;
  float mass;
};

const Kind kKinds[] = {
    {"player", categories::kPlayer, engine::kPhysicsInfinity},
    {"barrel", categories::kBarrel, engine::kPhysicsInfinity},
    {"bullet", categories::kBullet, 0.2f},
    {"spentBullet", categories::kSpentBullet, 0.2f},
    {"energy", categories::kBeerEnergy, 1},
    {"zombie", categories::kZombie, 50},
    {"tomb", categories::kPitZombieTomb, engine::kPhysicsInfinity},
    {"projectile", categories::kZombieProjectile, 1},
    {"collisionIndicator", categories::kCollisionIndicator, 1},
    {"longFocusIndicator", categories::kLongFocusIndicator, 1},
};

// The pairs that meet. The tomb carries the zombie's masks, so it meets everything a zombie meets
// (the last six pairs follow from the masks; its own handler declines them in the game).
const std::set<std::pair<std::string, std::string>> kMeetingPairs = {
    {"player", "player"},  // its test mask holds its own category; there is only one player
    {"player", "zombie"},    {"player", "projectile"}, {"player", "energy"},
    {"barrel", "zombie"},    {"zombie", "bullet"},     {"zombie", "zombie"},
    {"zombie", "energy"},    {"zombie", "tomb"},       {"bullet", "tomb"},
    {"zombie", "collisionIndicator"}, {"zombie", "longFocusIndicator"},
    {"tomb", "player"},      {"tomb", "barrel"},       {"tomb", "energy"},
    {"tomb", "tomb"},        {"tomb", "collisionIndicator"}, {"tomb", "longFocusIndicator"},
};

bool meets(const std::string& a, const std::string& b) {
  return kMeetingPairs.count({a, b}) != 0 || kMeetingPairs.count({b, a}) != 0;
}

std::string call(const std::string& who, const char* what, const std::string& other) {
  return who + "." + what + "(" + other + ")";
}

using TMorlCollisionManagerTest = CollisionTest;

TEST_F(TMorlCollisionManagerTest, EveryPairOfTheTableMeetsExactlyAsTheMasksSay) {
  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    for (std::size_t j = i; j < std::size(kKinds); ++j) {
      const Kind& x = kKinds[i];
      const Kind& y = kKinds[j];
      std::string xName = x.name, yName = std::string(y.name) + (i == j ? "'" : "");
      SCOPED_TRACE(xName + " and " + yName);
      log_.clear();
      CollisionProbe* first = place(xName, x.masks, {300, 300}, x.mass);
      CollisionProbe* second = place(yName, y.masks, {305, 300}, y.mass);
      frames(2);
      // Both leave the world while touching: a pair that met hears of the end.
      first->removeFromParent();
      second->removeFromParent();
      if (meets(x.name, y.name)) {
        EXPECT_EQ(count(call(xName, "begin", yName)), 1);
        EXPECT_EQ(count(call(yName, "begin", xName)), 1);
        EXPECT_EQ(count(call(xName, "end", yName)), 1);
        EXPECT_EQ(count(call(yName, "end", xName)), 1);
      } else {
        EXPECT_EQ(log_, CallLog());
      }
    }
  }
}

// The router's rule with the order of A and B fixed: reports made by hand on two probes.
TEST_F(TMorlCollisionManagerTest, BeginAndPreSolveShortCircuitEndAndPostSolveTellBoth) {
  CollisionProbe* a = place("A", categories::kZombie, {100, 100});
  CollisionProbe* b = place("B", categories::kZombie, {700, 100});
  engine::PhysicsShape* shapeA = a->getPhysicsBody()->getShapes().front();
  engine::PhysicsShape* shapeB = b->getPhysicsBody()->getShapes().front();
  struct Row {
    Code code;
    bool aAccepts, bAccepts;
    bool answer;
    CallLog calls;
  };
  const Row rows[] = {
      {Code::Begin, true, true, true, {"A.begin(B)", "B.begin(A)"}},
      {Code::Begin, true, false, false, {"A.begin(B)", "B.begin(A)"}},
      {Code::Begin, false, true, false, {"A.begin(B)"}},
      {Code::Begin, false, false, false, {"A.begin(B)"}},
      {Code::PreSolve, true, true, true, {"A.preSolve(B)", "B.preSolve(A)"}},
      {Code::PreSolve, true, false, false, {"A.preSolve(B)", "B.preSolve(A)"}},
      {Code::PreSolve, false, true, false, {"A.preSolve(B)"}},
      {Code::PreSolve, false, false, false, {"A.preSolve(B)"}},
      {Code::PostSolve, false, false, false, {"A.postSolve(B)", "B.postSolve(A)"}},
      {Code::Separate, false, false, false, {"A.end(B)", "B.end(A)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "code " << static_cast<int>(row.code) << ", A " << row.aAccepts << ", B "
                                    << row.bAccepts);
    log_.clear();
    a->acceptsBegin = a->acceptsPreSolve = row.aAccepts;
    b->acceptsBegin = b->acceptsPreSolve = row.bAccepts;
    PhysicsContact contact(row.code, shapeA, shapeB);
    bool answer = false;
    switch (row.code) {
      case Code::Begin: answer = manager_->onContactBegin(contact); break;
      case Code::PreSolve: answer = manager_->onContactPreSolve(contact); break;
      case Code::PostSolve: manager_->onContactPostSolve(contact); break;
      case Code::Separate: manager_->onContactEnd(contact); break;
    }
    EXPECT_EQ(answer, row.answer);
    EXPECT_EQ(log_, row.calls);
  }
}

TEST_F(TMorlCollisionManagerTest, AReportWhoseNodeLostItsBodyIsIgnored) {
  struct Row {
    const char* what;
    bool aSide;  // which side loses its body
    bool byRemovingTheShape;
  };
  const Row rows[] = {{"A detached", true, false}, {"B detached", false, false}, {"A's shape taken off", true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CollisionProbe* a = place("A", categories::kZombie, {100, 100});
    CollisionProbe* b = place("B", categories::kZombie, {700, 100});
    engine::RefPtr<engine::PhysicsShape> shapeA(a->getPhysicsBody()->getShapes().front());
    engine::RefPtr<engine::PhysicsShape> shapeB(b->getPhysicsBody()->getShapes().front());
    CollisionProbe* loser = row.aSide ? a : b;
    if (row.byRemovingTheShape) {
      loser->getPhysicsBody()->removeShape(shapeA.get());
    } else {
      loser->setPhysicsBody(nullptr);
    }
    log_.clear();
    EXPECT_FALSE(manager_->onContactBegin(PhysicsContact(Code::Begin, shapeA.get(), shapeB.get())));
    EXPECT_FALSE(manager_->onContactPreSolve(PhysicsContact(Code::PreSolve, shapeA.get(), shapeB.get())));
    manager_->onContactPostSolve(PhysicsContact(Code::PostSolve, shapeA.get(), shapeB.get()));
    manager_->onContactEnd(PhysicsContact(Code::Separate, shapeA.get(), shapeB.get()));
    EXPECT_EQ(log_, CallLog());
    a->removeFromParent();
    b->removeFromParent();
  }
}

// A declined begin: whichever side the engine names first, the decliner is told once, the pair
// is ignored until it separates (no pre-solve, no push) and both hear of the end.
TEST_F(TMorlCollisionManagerTest, ADeclinedBeginIgnoresThePairUntilItSeparates) {
  CollisionProbe* decliner = place("decliner", categories::kZombie, {300, 300}, 50);
  CollisionProbe* other = place("other", categories::kZombie, {310, 300}, 50);
  decliner->acceptsBegin = false;
  frames(10);
  EXPECT_EQ(count("decliner.begin(other)"), 1);
  EXPECT_LE(count("other.begin(decliner)"), 1);
  for (const std::string& entry : log_) EXPECT_EQ(entry.find("Solve"), std::string::npos) << entry;
  EXPECT_EQ(decliner->getPosition(), Vec2(300, 300));
  EXPECT_EQ(other->getPosition(), Vec2(310, 300));
  decliner->setPosition(600, 300);
  frames(1);
  EXPECT_EQ(count("decliner.end(other)"), 1);
  EXPECT_EQ(count("other.end(decliner)"), 1);
}

// The aiming indicators work in pre-solve and decline it: they are told every step and nothing
// is pushed. Accepted, two zombies push each other apart.
TEST_F(TMorlCollisionManagerTest, PreSolveRunsEveryStepAndDecidesThePush) {
  CollisionProbe* indicator = place("indicator", categories::kCollisionIndicator, {300, 300}, 1);
  CollisionProbe* zombie = place("zombie", categories::kZombie, {310, 300}, 50);
  indicator->acceptsPreSolve = false;
  frames(10);
  EXPECT_EQ(count("indicator.preSolve(zombie)"), 10);
  EXPECT_EQ(count("indicator.postSolve(zombie)"), 0);
  EXPECT_EQ(indicator->getPosition(), Vec2(300, 300));
  EXPECT_EQ(zombie->getPosition(), Vec2(310, 300));

  CollisionProbe* left = place("left", categories::kZombie, {300, 500}, 50);
  CollisionProbe* right = place("right", categories::kZombie, {310, 500}, 50);
  frames(10);
  EXPECT_GT(count("left.preSolve(right)"), 0);
  EXPECT_GT(count("right.postSolve(left)"), 0);
  EXPECT_GT(right->getPosition().x - left->getPosition().x, 10);
}

TEST_F(TMorlCollisionManagerTest, AZombieStopsAgainstThePlayerAndTheBarrelWhichDoNotMove) {
  for (const Kind& wall : {kKinds[0], kKinds[1]}) {
    SCOPED_TRACE(wall.name);
    CollisionProbe* still = place(wall.name, wall.masks, {400, 300}, wall.mass);
    CollisionProbe* zombie = place("zombie", categories::kZombie, {340, 300}, 50);
    zombie->getPhysicsBody()->setVelocity({120, 0});
    frames(60);  // unhindered it would end at x = 460
    EXPECT_EQ(still->getPosition(), Vec2(400, 300));
    EXPECT_LT(zombie->getPosition().x, 382);
    EXPECT_GT(zombie->getPosition().x, 370);
    EXPECT_EQ(count(call("zombie", "begin", wall.name)), 1);
    still->removeFromParent();
    zombie->removeFromParent();
  }
}

// The zombie that takes a bullet's hit spends it at once; the spent bullet meets nothing more,
// even another zombie it already overlaps in the same step.
TEST_F(TMorlCollisionManagerTest, ASpentBulletPassesThroughEveryOtherZombie) {
  std::vector<CollisionProbe*> zombies;
  for (int k = 0; k < 4; ++k) {
    CollisionProbe* zombie = place("zombie" + std::to_string(k), categories::kZombie, {300.0f + 15 * k, 300}, 50);
    zombie->onBegin = [](engine::Node* other) {
      if (other->getName() == "bullet") categories::kSpentBullet.applyTo(other->getPhysicsBody());
      return true;
    };
    zombies.push_back(zombie);
  }
  CollisionProbe* bullet = place("bullet", categories::kBullet, {308, 300}, 0.2f, 4);  // overlaps two
  bullet->getPhysicsBody()->setVelocity({300, 0});
  frames(30);
  int hits = 0;
  for (CollisionProbe* zombie : zombies) hits += count(call(zombie->getName(), "begin", "bullet"));
  EXPECT_EQ(hits, 1);
  EXPECT_GT(bullet->getPosition().x, zombies.back()->getPosition().x + 20);
}

// Beer energy: its handler collects, takes the drop off at once and declines. It is collected
// exactly once whichever side the report names first and whoever else touches it in that step.
class EnergyTest : public CollisionTest {
protected:
  CollisionProbe* energyDrop(Vec2 position, bool removeNode) {
    CollisionProbe* energy = place("energy", categories::kBeerEnergy, position);
    energy->onBegin = [this, energy, removeNode](engine::Node* other) {
      if (other->getName() == "player" || other->getName() == "zombie") {
        ++collected;
        if (removeNode) {
          energy->removeFromParent();
        } else {
          energy->setPhysicsBody(nullptr);
        }
      }
      return false;
    };
    return energy;
  }
  int collected = 0;
};

TEST_F(EnergyTest, CollectedOnceWhicheverSideIsNamedFirst) {
  for (bool energyFirst : {true, false}) {
    SCOPED_TRACE(energyFirst ? "energy named first" : "player named first");
    collected = 0;
    log_.clear();
    CollisionProbe* player = place("player", categories::kPlayer, {700, 100}, engine::kPhysicsInfinity);
    CollisionProbe* energy = energyDrop({100, 100}, false);
    engine::RefPtr<engine::PhysicsShape> shapeE(energy->getPhysicsBody()->getShapes().front());
    engine::RefPtr<engine::PhysicsShape> shapeP(player->getPhysicsBody()->getShapes().front());
    auto report = [&](bool eFirst) {
      return eFirst ? manager_->onContactBegin(PhysicsContact(Code::Begin, shapeE.get(), shapeP.get()))
                    : manager_->onContactBegin(PhysicsContact(Code::Begin, shapeP.get(), shapeE.get()));
    };
    EXPECT_FALSE(report(energyFirst));
    EXPECT_EQ(log_, energyFirst ? CallLog({"energy.begin(player)"})
                                : CallLog({"player.begin(energy)", "energy.begin(player)"}));
    // The other side's report comes after the drop took its body off: ignored.
    EXPECT_FALSE(report(!energyFirst));
    EXPECT_EQ(collected, 1);
    energy->removeFromParent();
    player->removeFromParent();
  }
}

TEST_F(EnergyTest, CollectedOnceWhenThePlayerAndAZombieTouchItInOneStep) {
  place("player", categories::kPlayer, {300, 300}, engine::kPhysicsInfinity);
  place("zombie", categories::kZombie, {316, 300}, 50);
  energyDrop({308, 300}, true);
  frames(10);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(count("energy.begin(player)") + count("energy.begin(zombie)"), 1);
  // The declined pair is ignored (no solving), the other pair of the drop never begins, and the
  // player and the zombie go on meeting each other.
  int beginsNamingEnergy = 0;
  for (const std::string& entry : log_) {
    if (entry.find("energy") == std::string::npos) continue;
    EXPECT_EQ(entry.find("Solve"), std::string::npos) << entry;
    if (entry.find("begin") != std::string::npos) ++beginsNamingEnergy;
  }
  EXPECT_LE(beginsNamingEnergy, 2);  // the collecting report: the drop, perhaps its partner first
  EXPECT_GT(count("zombie.preSolve(player)"), 0);
}

TEST_F(TMorlCollisionManagerTest, TheListenerWorksWhileTheManagerIsInTheScene) {
  manager_->retain();
  manager_->removeFromParent();
  CollisionProbe* a = place("a", categories::kZombie, {300, 300}, 50);
  place("b", categories::kZombie, {310, 300}, 50);
  frames(3);
  EXPECT_EQ(log_, CallLog());
  scene_->addChild(manager_);
  manager_->release();
  a->setPosition(305, 300);  // a fresh touch for the new listener: separate, then meet again
  a->setPosition(600, 300);
  frames(1);
  a->setPosition(305, 300);
  frames(1);
  EXPECT_EQ(count("a.begin(b)"), 1);
  EXPECT_EQ(count("b.begin(a)"), 1);

  // Gone for good: no report reaches anybody, and nothing dangles.
  manager_->removeFromParent();
  manager_ = nullptr;
  frames(2);
  log_.clear();
  a->setPosition(600, 300);
  frames(1);
  a->setPosition(305, 300);
  frames(3);
  EXPECT_EQ(log_, CallLog());
}

TEST_F(TMorlCollisionManagerTest, ABodyNodeThatIsNoDelegateTakesTheDefaults) {
  engine::Node* plain = engine::Node::create();
  plain->setName("plain");
  plain->setPosition(300, 300);
  engine::PhysicsBody* body = engine::PhysicsBody::createCircle(10, {1, 0, 1});
  categories::kZombie.applyTo(body);
  body->setMass(50);
  plain->setPhysicsBody(body);
  scene_->addChild(plain);
  place("zombie", categories::kZombie, {310, 300}, 50);
  frames(2);
  EXPECT_EQ(count("zombie.begin(plain)"), 1);
  EXPECT_GT(count("zombie.preSolve(plain)"), 0);
  EXPECT_EQ(TMorlCollisionDelegate::of(nullptr), nullptr);
  EXPECT_NE(TMorlCollisionDelegate::of(plain), nullptr);
}

TEST_F(TMorlCollisionManagerTest, EachBodyAnswersWithTheDelegateOfTheNodeCarryingIt) {
  CollisionProbe* zombie = place("zombie", categories::kZombie, {300, 300}, 50);
  place("bullet", categories::kBullet, {310, 300});
  frames(3);
  ASSERT_EQ(count("zombie.begin(bullet)"), 1);
  EXPECT_EQ(TMorlCollisionDelegate::of(zombie), static_cast<TMorlCollisionDelegate*>(zombie));
  // The same body on another node: the answer left for the first node must not come back.
  engine::RefPtr<engine::PhysicsBody> body(zombie->getPhysicsBody());
  engine::RefPtr<CollisionProbe> other(CollisionProbe::create("other", &log_));
  zombie->setPhysicsBody(nullptr);
  other->setPhysicsBody(body.get());
  EXPECT_EQ(TMorlCollisionDelegate::of(other.get()), static_cast<TMorlCollisionDelegate*>(other.get()));
}

}  // namespace
}  // namespace gt_testing
