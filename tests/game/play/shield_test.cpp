/*
 * Checks the barrel shield as it is built: an inactive node without a body at the screen centre,
 * and four sprites around it. The pieces are looked up in the background layer by frame and
 * mirroring, then compared with a table of offsets and shadows. A null parent must give no shield.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "game/play/tmorl_shield.h"
#include "play_objects_fixture.h"

namespace gt_testing {
namespace {

using ShieldTest = PlayObjectsTest;

TEST_F(ShieldTest, FourMirroredPiecesWithTheirShadowsRingTheScreenCentre) {
  engine::Layer* background = engine::Layer::create();
  scene()->addChild(background);
  TMorlShield* shield = TMorlShield::getBarrelShield(background);
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->getParent(), background);
  EXPECT_EQ(shield->getPosition(), screen(0.5f, 0.5f));
  EXPECT_FALSE(shield->getObjectActive());
  EXPECT_EQ(shield->getPhysicsBody(), nullptr);

  struct Piece {
    std::string frame, shadow;
    // The signs pick the quadrant: a piece 100 wide with dx -1 is expected 50 left of the centre.
    float dx, dy;  // in half sizes of the piece
    bool mirrored;
  };
  const Piece pieces[] = {
      {"Barrel_Shield_Top_1", "Barrel_Shield_Top_Shadow", -1, 1, true},
      {"Barrel_Shield_Top_1", "Barrel_Shield_Top_Shadow", 1, 1, false},
      {"Barrel_Shield_Bottom_1", "Barrel_Shield_Bottom_Shadow", -1, -1, true},
      {"Barrel_Shield_Bottom_1", "Barrel_Shield_Bottom_Shadow", 1, -1, false},
  };
  // The shield node is a child of the background as well, but the four pieces hang beside it and
  // not under it, so the search runs over the background's children.
  std::vector<engine::Sprite*> found;
  for (engine::Node* child : background->getChildren())
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) found.push_back(sprite);
  ASSERT_EQ(found.size(), 4u);
  const engine::Vec2 centre = screen(0.5f, 0.5f);
  for (const Piece& piece : pieces) {
    SCOPED_TRACE(piece.frame + (piece.mirrored ? " mirrored" : ""));
    engine::Sprite* match = nullptr;
    // Left and right pieces share a frame name, so only the flip tells them apart.
    for (engine::Sprite* sprite : found)
      if (frameOf(sprite) == piece.frame && sprite->isFlippedX() == piece.mirrored) match = sprite;
    ASSERT_NE(match, nullptr);
    const engine::Size size = match->getContentSize();
    ASSERT_GT(size.width, 0);
    EXPECT_FLOAT_EQ(match->getPositionX(), centre.x + piece.dx * size.width / 2);
    EXPECT_FLOAT_EQ(match->getPositionY(), centre.y + piece.dy * size.height / 2);
    EXPECT_EQ(match->getLocalZOrder(), 0);
    ASSERT_EQ(match->getChildrenCount(), 1u);
    auto* shadow = dynamic_cast<engine::Sprite*>(match->getChildren().front());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(frameOf(shadow), piece.shadow);
    EXPECT_EQ(shadow->getLocalZOrder(), -1);
    // The position is in the piece's own space, where half its size is its middle.
    EXPECT_EQ(shadow->getPosition(), engine::Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(shadow->isFlippedX(), piece.mirrored);
  }
}

TEST_F(ShieldTest, NoParentNoShield) { EXPECT_EQ(TMorlShield::getBarrelShield(nullptr), nullptr); }

}  // namespace
}  // namespace gt_testing
