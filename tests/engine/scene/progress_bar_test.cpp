/*
 * Checks that a progress bar shows the left share of its picture by cutting it, not by squeezing
 * it. One test draws offscreen and counts the filled columns, another reads the quad's corners and
 * texture coordinates directly, and the last records the draw call to see which texture and
 * colours arrive. All of them start from the same small picture, where a column can be told by its
 * colour.
 */
#include "engine/scene/progress_bar.h"

#include <gtest/gtest.h>

#include "engine/gfx/gfx_fixture.h"
#include "engine/gfx/sdl_renderer.h"

namespace engine {
namespace {

using gfx_test::colorAt;

// A 20 x 4 bar picture whose columns are told apart by their red channel (10 x + 5).
Texture* barTexture() {
  Image image(20, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 20; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(10 * x + 5), p[1] = 100, p[2] = 0, p[3] = 255;
    }
  }
  return Texture::createWithImage(image);
}

class ProgressBarTest : public ::testing::Test {
protected:
  // Releases the bars, sprites and textures that the create functions left in the autorelease
  // pool.
  void TearDown() override { AutoreleasePool::current().drain(); }
  // Columns of the bar drawn at the bottom-left of a 24 x 6 frame that show any picture.
  int drawnColumns(ProgressBar* bar) {
    // The frame is 4 columns wider and 2 rows higher than the bar, so a bar drawn too wide would
    // be counted. Image rows run downwards, which puts the bar in rows 2 to 5.
    auto renderer = SdlRenderer::createOffscreen(24, 6);
    renderer->clear(Color4B{0, 0, 0, 0});
    bar->draw(*renderer, DrawContext{});
    auto image = renderer->readPixels(SDL_Rect{0, 0, 24, 6});
    int columns = 0;
    for (int x = 0; x < 24; ++x) {
      if (colorAt(*image, x, 4).a == 255) {
        // Within a texel: SDL's software filler maps n pixels onto about n - 1 texels.
        EXPECT_NEAR(colorAt(*image, x, 4).r, 10 * x + 5, 10) << "column " << x << " squeezed";
        EXPECT_EQ(colorAt(*image, x, 2).a, 255) << "column " << x << " not full height";
        ++columns;
      }
    }
    return columns;
  }
};

TEST_F(ProgressBarTest, DrawsTheLeftPartOfThePictureUnsqueezed) {
  // 25 % of 20 columns is 5. Values outside 0 to 100 are clamped, so -5 draws nothing and 150 the
  // whole picture.
  const std::pair<float, int> cases[] = {{0, 0},   {25, 5},   {50, 10}, {75, 15},
                                         {100, 20}, {-5, 0}, {150, 20}};
  for (const auto& [percent, columns] : cases) {
    ProgressBar* bar = ProgressBar::create(Sprite::createWithTexture(barTexture()));
    bar->setPercentage(percent);
    EXPECT_GE(bar->getPercentage(), 0);
    EXPECT_LE(bar->getPercentage(), 100);
    EXPECT_EQ(drawnColumns(bar), columns) << percent << " %";
  }
}

TEST_F(ProgressBarTest, QuadIsCutWithItsTextureCoordinates) {
  ProgressBar* bar = ProgressBar::create(Sprite::createWithTexture(barTexture()));
  EXPECT_EQ(bar->getContentSize(), (Size{20, 4}));
  EXPECT_EQ(bar->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(bar->getPercentage(), 0);
  // At 0 % there is no quad at all, rather than one of zero width.
  EXPECT_FALSE(bar->getQuad());
  bar->setPercentage(30);
  auto quad = bar->getQuad();
  ASSERT_TRUE(quad);
  // 30 % of 20 is 6 points, and the texture is cut at the same share, 0.3; corners 1 and 2 form
  // the right edge.
  EXPECT_FLOAT_EQ((*quad)[1].position.x, 6);
  EXPECT_FLOAT_EQ((*quad)[2].position.x, 6);
  EXPECT_FLOAT_EQ((*quad)[2].position.y, 4);
  EXPECT_FLOAT_EQ((*quad)[1].texCoord.x, 0.3f);
  EXPECT_FLOAT_EQ((*quad)[2].texCoord.x, 0.3f);
  EXPECT_FLOAT_EQ((*quad)[0].texCoord.x, 0);
}

TEST_F(ProgressBarTest, TheBarsColourTintsThePicture) {
  Sprite* sprite = Sprite::createWithTexture(barTexture());
  ProgressBar* bar = ProgressBar::create(sprite);
  bar->setPercentage(100);
  gfx_test::RecordingRenderer recorder;
  DrawContext context;
  context.color = Color3B{255, 0, 0};
  context.opacity = 128;
  bar->draw(recorder, context);
  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_EQ(recorder.calls[0].texture, sprite->getTexture());
  for (const Vertex& v : recorder.calls[0].vertices) EXPECT_EQ(v.color, (Color4B{255, 0, 0, 128}));
  // A bar without a sprite must draw nothing, so the count stays at 1.
  ProgressBar::create(nullptr)->draw(recorder, context);
  EXPECT_EQ(recorder.calls.size(), 1u);
}

}  // namespace
}  // namespace engine
