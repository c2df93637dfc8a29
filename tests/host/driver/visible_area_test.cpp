#include "host/driver/visible_area.h"

#include <gtest/gtest.h>

#include "engine/app/director.h"

namespace host {
namespace {

struct FrameCase {
  engine::Size frame;
  engine::Vec2 fraction;
  engine::Vec2 design;
};

class VisibleAreaTest : public ::testing::Test {
protected:
  void TearDown() override { engine::Director::destroyInstance(); }
};

TEST_F(VisibleAreaTest, FractionsBecomeDesignPointsOfTheVisibleArea) {
  const FrameCase cases[] = {
      // The design size: the visible area is the whole design area.
      {{1024, 768}, {0, 0}, {0, 0}},
      {{1024, 768}, {0.5f, 0.5f}, {512, 384}},
      {{1024, 768}, {1, 1}, {1024, 768}},
      // 16:9 wider than 4:3: scale 1.25, 96 points cropped at the top and at the bottom.
      {{1280, 720}, {0, 0}, {0, 96}},
      {{1280, 720}, {0.5f, 0.5f}, {512, 384}},
      {{1280, 720}, {1, 1}, {1024, 672}},
      // Twice the design size: nothing cropped.
      {{2048, 1536}, {0.25f, 0.75f}, {256, 576}},
      // Taller than 4:3: the sides are cropped.
      {{768, 1024}, {0, 0.5f}, {224, 384}},
  };
  for (const auto& c : cases) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(c.frame);
    director->setDesignResolutionSize({1024, 768});
    VisibleArea area = VisibleArea::current();
    engine::Vec2 design = area.toDesign(c.fraction);
    EXPECT_NEAR(design.x, c.design.x, 1e-3) << c.frame.width << "x" << c.frame.height;
    EXPECT_NEAR(design.y, c.design.y, 1e-3) << c.frame.width << "x" << c.frame.height;
    engine::Vec2 back = area.toFraction(design);
    EXPECT_NEAR(back.x, c.fraction.x, 1e-6);
    EXPECT_NEAR(back.y, c.fraction.y, 1e-6);
  }
}

TEST_F(VisibleAreaTest, RectanglesBecomeFractionsOfTheVisibleArea) {
  VisibleArea area{{0, 96}, {1024, 576}};
  engine::Rect r = area.toFraction(engine::Rect{512, 96, 256, 288});
  EXPECT_FLOAT_EQ(r.origin.x, 0.5f);
  EXPECT_FLOAT_EQ(r.origin.y, 0.0f);
  EXPECT_FLOAT_EQ(r.size.width, 0.25f);
  EXPECT_FLOAT_EQ(r.size.height, 0.5f);
}

}  // namespace
}  // namespace host
