/*
 * Checks the drifting fog by running the scene's frames and reading where four sprites stand. The
 * fixture puts one fog layer in the scene, and the tests pick its sheets by child index, so the
 * order of the layer's children matters. Positions are measured against screen(x, y), where one
 * unit of x is one visible width.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/sprite.h"
#include "field_fixture.h"
#include "game/play/tmorl_fog_layer.h"

namespace gt_testing {
namespace {

class FogLayerTest : public FieldTest {
protected:
  void SetUp() override {
    FieldTest::SetUp();
    fog_ = TMorlFogLayer::getBGFogLayer();
    scene()->addChild(fog_);
  }
  std::vector<engine::Sprite*> sheets() const {
    std::vector<engine::Sprite*> found;
    // The cast is unchecked, so it holds only while the fog layer has nothing but sprites as
    // children.
    for (engine::Node* child : fog_->getChildren()) found.push_back(static_cast<engine::Sprite*>(child));
    return found;
  }
  TMorlFogLayer* fog_ = nullptr;
};

TEST_F(FogLayerTest, FourSheetsOneScreenWideAndOneAndAHalfTall) {
  std::vector<engine::Sprite*> fog = sheets();
  ASSERT_EQ(fog.size(), 4u);
  const engine::Vec2 starts[] = {screen(0.5f, 0.5f), screen(-0.5f, 0.5f), screen(0.5f, 0.5f), screen(1.5f, 0.5f)};
  for (std::size_t i = 0; i < fog.size(); ++i) {
    EXPECT_EQ(fog[i]->getPosition(), starts[i]) << i;
    engine::Size frame = fog[i]->getContentSize();
    // Stops here before the divisions below, which would divide by zero for a frame without a
    // width.
    ASSERT_GT(frame.width, 0) << "a fog frame is missing";
    EXPECT_FLOAT_EQ(fog[i]->getScaleX(), visibleSize().width / frame.width);
    EXPECT_FLOAT_EQ(fog[i]->getScaleY(), 1.5f * visibleSize().height / frame.height);
    engine::Color3B c = fog[i]->getColor();
    for (int channel : {c.r, c.g, c.b}) {
      EXPECT_GE(channel, 30);
      EXPECT_LE(channel, 249);
    }
  }
}

TEST_F(FogLayerTest, SheetsCrossEachOtherAndCarryOnForEver) {
  std::vector<engine::Sprite*> fog = sheets();
  // No time passes in this frame, so the second that follows is the whole measured drift.
  frame(0);
  runFor(1.0f);
  EXPECT_GT(fog[0]->getPositionX(), screen(0.5f, 0.5f).x) << "drifting right";
  EXPECT_GT(fog[1]->getPositionX(), screen(-0.5f, 0.5f).x) << "drifting right";
  EXPECT_LT(fog[2]->getPositionX(), screen(0.5f, 0.5f).x) << "drifting left";
  EXPECT_LT(fog[3]->getPositionX(), screen(1.5f, 0.5f).x) << "drifting left";
  // About 33 points per second.
  EXPECT_NEAR(fog[0]->getPositionX() - screen(0.5f, 0.5f).x, 1.0f / 0.03f, 1.0f);
}

TEST_F(FogLayerTest, CentreSheetReachesTheFarSideAfterOneWidthAndComesBackFromTheOther) {
  engine::Sprite* sheet = sheets()[0];  // starts at the centre, drifting right
  float width = visibleSize().width;
  float oneWidth = 0.03f * width;  // seconds for one visible width
  frame(0);
  // With a width of 1000 this runs 29.5 s of a 30 s pass, so the sheet is still 0.5 / 0.03, about
  // 16.7 points, short of the far end.
  runFor(oneWidth - 0.5f);
  EXPECT_NEAR(sheet->getPositionX(), screen(1.5f, 0.5f).x - 0.5f / 0.03f, 2.0f);
  runFor(1.0f);
  // Restarted from the left end on a pass of two widths (0.03 x 2 x width seconds).
  EXPECT_LT(sheet->getPositionX(), screen(-0.5f, 0.5f).x + 0.5f / 0.03f + 2.0f);
  EXPECT_GT(sheet->getPositionX(), screen(-0.5f, 0.5f).x);
  EXPECT_FLOAT_EQ(sheet->getPositionY(), screen(0.5f, 0.5f).y);
  // Half a second of the second pass is already gone, so this stops about 16.7 points before its
  // end. A pass of one width would leave the sheet near the centre instead.
  runFor(2 * oneWidth - 1.0f);
  EXPECT_GT(sheet->getPositionX(), screen(1.5f, 0.5f).x - 1.0f / 0.03f - 2.0f) << "the second pass is two widths long";
}

}  // namespace
}  // namespace gt_testing
