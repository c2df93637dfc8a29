/*
 * Checks that the listing of physics bodies reports names, world positions, masks and the dynamic
 * flag, and leaves out a body whose node has been removed.
 */
#include "engine/physics/physics_dump.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, TheListingNamesEveryBodyInTheWorldWithItsWorldPlace) {
  Node* layer = Node::create();
  layer->setPosition(100, 50);
  layer->setScale(0.5f);
  scene_->addChild(layer);
  place("zombie", circle(0x0F, 0xF1, 0xF1, 50), {40, 20}, layer);
  place("player", circle(0x80, 0x88, 0x88, kPhysicsInfinity), {500, 400});
  Node* gone = place("bullet", circle(0x10, 0x01, 0x01, 0.2f), {700, 700});
  frames(1);
  // Removed after the frame has put its body into the world, so the listing must notice the
  // removal without another step.
  gone->removeFromParent();

  std::vector<PhysicsBodyInfo> bodies = listPhysicsBodies(*world_);
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0].nodeName, "zombie");
  // The layer's scale applies before its position: 100 + 40 * 0.5 = 120 and 50 + 20 * 0.5 = 60.
  EXPECT_EQ(bodies[0].position, Vec2(120, 60));
  EXPECT_EQ(bodies[0].category, 0x0Fu);
  EXPECT_TRUE(bodies[0].dynamic);
  EXPECT_EQ(bodies[1].nodeName, "player");
  EXPECT_EQ(bodies[1].position, Vec2(500, 400));
  EXPECT_EQ(bodies[1].contactTest, 0x88u);
  EXPECT_FALSE(bodies[1].dynamic);
}

}  // namespace
}  // namespace engine::testing
