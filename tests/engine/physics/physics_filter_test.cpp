// Chipmunk's shape filters against masks that change while the bodies are in the world: the
// listeners see exactly what the masks say, and a pair Chipmunk has met is never forgotten early.

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

using Code = PhysicsContact::EventCode;

// Two kinematic circles overlapping by 10 points: nothing pushes them apart, so they touch until a
// test moves one.
class MaskChangeTest : public PhysicsTest {
protected:
  Node* placeFixed(const std::string& name, std::uint32_t masks, Vec2 at) {
    return place(name, circle(masks, masks, masks, kPhysicsInfinity), at);
  }
  // Takes "b" out of reach and brings it back, two frames each.
  void partAndMeetAgain(Node* b) {
    Vec2 at = b->getPosition();
    b->setPosition(at + Vec2{200, 0});
    frames(2);
    b->setPosition(at);
    frames(2);
  }
};

TEST_F(MaskChangeTest, MasksClearedDuringATouchEndNothingUntilThePairParts) {
  Node* a = placeFixed("a", 1, {100, 100});
  Node* b = placeFixed("b", 1, {110, 100});
  frames(2);
  ASSERT_EQ(count(Code::Begin, "a", "b"), 1);
  a->getPhysicsBody()->setBitmasks(0, 0, 0);  // a bullet spent on its hit
  clearEvents();
  frames(3);
  EXPECT_EQ(count(Code::PreSolve, "a", "b"), 0) << "the masks decide the reports";
  EXPECT_EQ(count(Code::Separate, "a", "b"), 0) << "they still touch";
  a->getPhysicsBody()->setBitmasks(1, 1, 0);  // the bullet goes on to its next zombie
  frames(3);
  EXPECT_EQ(count(Code::Begin, "a", "b"), 0) << "the same touch, not a new one";
  EXPECT_GT(count(Code::PreSolve, "a", "b"), 0);
  b->setPosition({300, 100});
  frames(2);
  EXPECT_EQ(count(Code::Separate, "a", "b"), 1);
}

TEST_F(MaskChangeTest, APairMetWhileTheMasksExcludedItStaysIgnoredUntilItParts) {
  Node* a = placeFixed("a", 1, {100, 100});
  frames(1);
  a->getPhysicsBody()->setBitmasks(0, 0, 0);
  Node* b = placeFixed("b", 1, {110, 100});
  frames(2);
  a->getPhysicsBody()->setBitmasks(1, 1, 1);
  frames(2);
  EXPECT_EQ(count(Code::Begin, "a", "b"), 0) << "its begin was declined while the masks excluded it";
  partAndMeetAgain(b);
  EXPECT_EQ(count(Code::Begin, "a", "b"), 1);
}

TEST_F(MaskChangeTest, MasksWidenedBeyondThoseTheBodiesJoinedWithMeetAtTheNextStep) {
  Node* a = placeFixed("a", 1, {100, 100});
  Node* b = placeFixed("b", 2, {110, 100});
  frames(2);
  EXPECT_EQ(pairsChipmunkHolds(), 0) << "a pair the masks keep apart costs Chipmunk nothing";
  a->getPhysicsBody()->setBitmasks(1, 3, 3);
  b->getPhysicsBody()->setBitmasks(2, 3, 3);
  frames(1);
  EXPECT_EQ(count(Code::Begin, "a", "b"), 1);
}

TEST_F(MaskChangeTest, MasksSetBeforeTheFirstStepOrOnComingBackAreAllChipmunkSees) {
  Node* a = placeFixed("a", 0xFFFFFFFF, {100, 100});
  place("b", circle(2, 3, 3, kPhysicsInfinity), {110, 100});
  a->getPhysicsBody()->setBitmasks(1, 1, 1);  // given right after joining, before any step
  frames(2);
  EXPECT_EQ(pairsChipmunkHolds(), 0);
  a->getPhysicsBody()->setBitmasks(1, 3, 3);
  a->getPhysicsBody()->setBitmasks(1, 1, 1);
  frames(2);
  ASSERT_EQ(pairsChipmunkHolds(), 1) << "a filter never narrows while its body may touch";
  a->retain();
  a->removeFromParent();
  scene_->addChild(a);
  a->release();
  frames(3);
  EXPECT_EQ(pairsChipmunkHolds(), 0);
  EXPECT_EQ(count(Code::Begin, "a"), 0);
}

}  // namespace
}  // namespace engine::testing
