// The toxic fog through a launch: how it is built, the eyes of the menu look, and the looks of a
// game starting, of the result popup and of the way back to the menu.
#include "game/tmorl_mt_green_fog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "game/tmorl_game_manager.h"
#include "support/game/launched_game.h"

namespace gt_testing {
namespace {

// Runs a real launch, so the fog is reached through existingFogLayer() and not built by the test.
// Looks are started by hand, then time is run a little past their length before the end state is
// checked.
class GreenFog : public LaunchedGameTest {
protected:
  // The fog as the launch leaves it: framing the main menu.
  TMorlMTGreenFog& launchToMenu() {
    // The order matters: the fog exists only after the launch has built the UI, and the pointer is
    // dereferenced unchecked.
    launchAndBuildUI();
    return *TMorlMTGreenFog::existingFogLayer();
  }
  static std::size_t eyes(const TMorlMTGreenFog& fog) { return fog.getEyesNode()->getChildrenCount(); }
};

TEST_F(GreenFog, MirrorsOneQuadrantIntoAFullFrameOnEachOfItsThreeLayers) {
  launch();
  frames(kFramesToUI);
  TMorlMTGreenFog* fog = TMorlMTGreenFog::existingFogLayer();
  ASSERT_NE(fog, nullptr);
  engine::Size visible = TMorlGameManager::getInstance()->getVisibleSize();
  EXPECT_FLOAT_EQ(fog->getContentSize().width, visible.width);
  engine::Vec2 centre = TMorlGameManager::getInstance()->getCenterScreen();
  EXPECT_FLOAT_EQ(fog->getPositionX(), centre.x);
  EXPECT_FLOAT_EQ(fog->getPositionY(), centre.y);

  struct Part {
    engine::Node* node;
    int z;
    float scale;
  };
  // The fog lies above the overlay and the overlay above the streaks. The streaks alone keep their
  // quadrants at scale 1.
  for (const Part& part : {Part{fog->getFogNode(), 2, 1.2f}, Part{fog->getOverlayNode(), 1, 1.2f},
                           Part{fog->getStreaksNode(), 0, 1.0f}}) {
    EXPECT_EQ(part.node->getLocalZOrder(), part.z);
    ASSERT_EQ(part.node->getChildrenCount(), 4u) << "z " << part.z;
    // Collects the direction each quadrant faces as a pair of signs. With four children, four
    // distinct pairs mean that each mirroring occurs exactly once; a repeated one would leave a
    // corner of the frame open.
    std::set<std::pair<int, int>> signs;
    for (engine::Node* quadrant : part.node->getChildren()) {
      EXPECT_FLOAT_EQ(std::fabs(quadrant->getScaleX()), part.scale);
      EXPECT_FLOAT_EQ(std::fabs(quadrant->getScaleY()), part.scale);
      EXPECT_FLOAT_EQ(quadrant->getAnchorPoint().x, 0);
      // With the anchor at its edge and its position at half the width, a quadrant grows outward
      // from the middle, and a negative scale flips it to the other side without moving it.
      EXPECT_FLOAT_EQ(quadrant->getPositionX(), visible.width / 2);
      signs.insert({quadrant->getScaleX() > 0, quadrant->getScaleY() > 0});
    }
    EXPECT_EQ(signs.size(), 4u) << "one quadrant each way";
  }
  // A negative order puts the eyes behind the other three layers.
  EXPECT_EQ(fog->getEyesNode()->getLocalZOrder(), -1);
  EXPECT_EQ(fog->getOverlayNode()->getOpacity(), 0);
  EXPECT_FALSE(fog->getStreaksNode()->isVisible());
  EXPECT_EQ(fog->getStreaksNode()->getOpacity(), 153);
  EXPECT_TRUE(fog->isScheduled(TMorlMTGreenFog::kFlashKey)) << "the overlay flashes until the first look";
  float turned = fog->getFogNode()->getRotation();
  seconds(1);
  // Node rotation is clockwise when positive, so a counter-clockwise turn reads as a falling
  // angle.
  EXPECT_NEAR(fog->getFogNode()->getRotation() - turned, -10, 0.5f) << "10 degrees a second, counter-clockwise";
}

TEST_F(GreenFog, TheMenuLookFramesTheMenuWithSixToNineEyesAndEndsTheFlashes) {
  TMorlMTGreenFog& fog = launchToMenu();
  EXPECT_FLOAT_EQ(fog.getScale(), 1.2f);
  EXPECT_FALSE(fog.isScheduled(TMorlMTGreenFog::kFlashKey));
  EXPECT_EQ(fog.getEyesNode()->getOpacity(), 76);
  std::set<std::size_t> counts;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    engine::setRandomSeed(seed);
    // The game look clears the ring first, so the count below belongs to this seed's menu look
    // alone and not to eyes left from the pass before.
    fog.playAnimationForGamePlay(0.4f);
    EXPECT_EQ(eyes(fog), 0u) << "starting a game removes every eye";
    fog.playAnimaitonForMainMenu(0.6f);
    // The look lasts 0.6 s, and the eyes are counted just after its end.
    seconds(0.65);
    std::size_t n = eyes(fog);
    EXPECT_GE(n, 6u);
    EXPECT_LE(n, 9u);
    counts.insert(n);
  }
  EXPECT_EQ(counts.size(), 4u) << "6, 7, 8 and 9 eyes all occur";

  float width = fog.getContentSize().width;
  engine::Vec2 centre{width / 2, fog.getContentSize().height / 2};
  for (engine::Node* eye : fog.getEyesNode()->getChildren()) {
    // The eyes lie in a ring round the centre between 0.1 and 0.25 of the fog's width. The half
    // point either way allows for rounding.
    float distance = eye->getPosition().distance(centre);
    EXPECT_GE(distance, 0.1f * width - 0.5f);
    EXPECT_LE(distance, 0.25f * width + 0.5f);
    float angle = std::atan2(eye->getPositionY() - centre.y, eye->getPositionX() - centre.x) * 57.29578f;
    // atan2 counts counter-clockwise from the right, node rotation clockwise from the top, so the
    // two convert as 90 - angle. An eye right of the centre has angle 0 and expects 90; one to the
    // left has 180 and expects 270. Adding 720 keeps the value positive, because fmod keeps the
    // sign of its first operand.
    float expected = std::fmod(90 - angle + 720, 360.0f);
    EXPECT_NEAR(std::fmod(eye->getRotation() + 720, 360.0f), expected, 0.5f) << "facing away from the centre";
    EXPECT_FLOAT_EQ(eye->getScale(), 0.7f);
  }
}

TEST_F(GreenFog, EyesKeepWanderingRoundTheRing) {
  TMorlMTGreenFog& fog = launchToMenu();
  ASSERT_GT(eyes(fog), 0u);
  engine::Node* eye = fog.getEyesNode()->getChildren()[0];
  engine::Vec2 first = eye->getPosition();
  // The longest wait is 6 x 1.4 + 0.5 = 8.9 s, so ten seconds cover at least one move whatever was
  // drawn.
  seconds(10);  // 3 to 6 blinks of 1.4 s, a 0.5 s fade, then the next place
  EXPECT_GT(eye->getPosition().distance(first), 1.0f);
  // The same node is moved to its next place and stays a child of the eyes' node, so the pointer
  // taken before the wait is still good.
  EXPECT_EQ(eye->getParent(), fog.getEyesNode());
}

TEST_F(GreenFog, TheGamePlayLookOpensWithStreaksAndHidesTheFog) {
  TMorlMTGreenFog& fog = launchToMenu();
  fog.playAnimationForGamePlay(0.6f);
  EXPECT_EQ(eyes(fog), 0u);
  EXPECT_TRUE(fog.getStreaksNode()->isVisible());
  // The streaks take 0.6 of the look's 0.6 s, which is 0.36 s, so at 0.4 s they are done while the
  // fog is still opening. The further 0.25 s passes the end of the whole look.
  seconds(0.4);
  EXPECT_FLOAT_EQ(fog.getStreaksNode()->getScale(), 3.0f) << "0.6 t";
  EXPECT_FALSE(fog.getStreaksNode()->isVisible());
  seconds(0.25);
  EXPECT_FLOAT_EQ(fog.getScale(), 2.0f);
  EXPECT_FALSE(fog.isVisible());
}

TEST_F(GreenFog, APopupLookFromHiddenShowsTheFogAtTwoClosingToOnePointSeven) {
  TMorlMTGreenFog& fog = launchToMenu();
  fog.playAnimationForGamePlay(0.6f);
  // Lets the game look finish, since the fog is hidden only at its end and the popup look is to
  // start from there.
  seconds(0.7);
  ASSERT_FALSE(fog.isVisible());
  fog.playAnimationForPopup(0.4f);
  EXPECT_TRUE(fog.isVisible());
  // Checked before any frame runs: the fog is set to 2 at once, so it does not appear at an older
  // scale and jump.
  EXPECT_FLOAT_EQ(fog.getScale(), 2.0f);
  EXPECT_FALSE(fog.getStreaksNode()->isVisible());
  seconds(0.45);
  EXPECT_FLOAT_EQ(fog.getScale(), 1.7f);
  EXPECT_EQ(eyes(fog), 0u) << "no eyes behind the popup";
}

TEST_F(GreenFog, TheWayBackToTheMenuClosesFromWideOpenWithStreaksThenAddsEyes) {
  TMorlMTGreenFog& fog = launchToMenu();
  fog.playAnimationForGamePlay(0.6f);
  seconds(0.7);
  fog.playAnimaitonForMainMenuInGame(0.6f);
  EXPECT_TRUE(fog.isVisible());
  EXPECT_FLOAT_EQ(fog.getScale(), 2.0f);
  EXPECT_TRUE(fog.getStreaksNode()->isVisible());
  EXPECT_FLOAT_EQ(fog.getStreaksNode()->getScale(), 3.0f);
  // The game look run backwards: the streaks close from 3 to 1 within 0.36 s and hide. No eyes
  // exist yet at this point; they come once the fog has closed to 1.2.
  seconds(0.4);
  EXPECT_FLOAT_EQ(fog.getStreaksNode()->getScale(), 1.0f);
  EXPECT_FALSE(fog.getStreaksNode()->isVisible());
  EXPECT_EQ(eyes(fog), 0u);
  seconds(0.25);
  EXPECT_FLOAT_EQ(fog.getScale(), 1.2f);
  EXPECT_GE(eyes(fog), 6u);
}

}  // namespace
}  // namespace gt_testing
