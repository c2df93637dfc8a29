#include "engine/gfx/sdl_renderer.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/gfx/gfx_fixture.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

using gfx_test::colorAt;

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};


class SdlRendererTest : public ::testing::Test {
protected:
  void SetUp() override {
    renderer = SdlRenderer::createOffscreen(64, 48);
    ASSERT_TRUE(renderer);
    renderer->clear(kBlack);
  }
  void TearDown() override { AutoreleasePool::current().drain(); }
  Image frame() {
    auto image = renderer->readPixels(SDL_Rect{0, 0, 64, 48});
    return image ? *image : Image();
  }
  void fill(const Rect& r, Color4B c, Texture* texture = nullptr) { gfx_test::fillRect(*renderer, r, c, texture); }

  std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlRendererTest, WorldPointsAreYUpAndReadBackIsUpright) {
  EXPECT_EQ(renderer->getOutputSize(), (Size{64, 48}));
  fill(Rect{0, 24, 64, 24}, kRed);   // upper half of the world
  fill(Rect{0, 0, 32, 24}, kBlue);   // lower left quarter
  Image image = frame();
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 48);
  EXPECT_EQ(colorAt(image, 5, 2), kRed);       // top row of the picture
  EXPECT_EQ(colorAt(image, 60, 23), kRed);
  EXPECT_EQ(colorAt(image, 5, 45), kBlue);     // bottom left
  EXPECT_EQ(colorAt(image, 31, 24), kBlue);
  EXPECT_EQ(colorAt(image, 40, 40), kBlack);   // bottom right untouched
  EXPECT_EQ(colorAt(image, 32, 30), kBlack);
}

TEST_F(SdlRendererTest, ViewportScalesAndOffsetsDesignPoints) {
  // Twice the size, the design origin 10 px right of and 6 px above the frame's bottom.
  renderer->setViewport(Viewport{2, Vec2{10, 42}, Size{64, 48}});
  fill(Rect{0, 0, 5, 5}, kGreen);  // -> pixels x 10..20, y 32..42
  Image image = frame();
  EXPECT_EQ(colorAt(image, 10, 32), kGreen);
  EXPECT_EQ(colorAt(image, 19, 41), kGreen);
  EXPECT_EQ(colorAt(image, 9, 36), kBlack);
  EXPECT_EQ(colorAt(image, 20, 36), kBlack);
  EXPECT_EQ(colorAt(image, 15, 31), kBlack);
  EXPECT_EQ(colorAt(image, 15, 42), kBlack);
}

TEST_F(SdlRendererTest, TexturesAreSampledUprightAndTintedPerVertex) {
  // A 4 x 4 texture of 2 x 2 blocks: top red, green; bottom blue, white. (SDL's software
  // triangle filler samples 2 x 2 textures wrongly, and the game has no textures that small.)
  Image pixels(4, 4);
  const Color4B colors[4] = {kRed, kGreen, kBlue, kWhite};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const Color4B& c = colors[(y / 2) * 2 + x / 2];
      std::uint8_t* p = pixels.pixel(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  Texture* texture = Texture::createWithImage(pixels);
  fill(Rect{0, 8, 32, 32}, kWhite, texture);  // pixels x 0..32, y 8..40
  fill(Rect{40, 8, 16, 16}, Color4B{255, 128, 0, 255}, texture);  // tinted orange
  Image image = frame();
  // Samples well inside each texel's quarter, so linear filtering cannot mix neighbours in.
  EXPECT_EQ(colorAt(image, 3, 11), kRed);
  EXPECT_EQ(colorAt(image, 28, 11), kGreen);
  EXPECT_EQ(colorAt(image, 3, 36), kBlue);
  EXPECT_EQ(colorAt(image, 28, 36), kWhite);
  Color4B tintedWhite = colorAt(image, 54, 38);  // bottom-right texel, white x orange
  EXPECT_EQ(tintedWhite.r, 255);
  EXPECT_NEAR(tintedWhite.g, 128, 1);
  EXPECT_EQ(tintedWhite.b, 0);
}

TEST_F(SdlRendererTest, AlphaBlendsOverWhatIsThere) {
  fill(Rect{0, 0, 64, 48}, kBlue);
  fill(Rect{0, 0, 64, 48}, Color4B{255, 0, 0, 128});
  Color4B mixed = colorAt(frame(), 30, 30);
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.b, 127, 2);
  EXPECT_EQ(mixed.g, 0);
}

TEST_F(SdlRendererTest, ShearedQuadsDrawAsParallelograms) {
  // x' = x + y: a unit square sheared to the right, as a rotated child of a non-uniformly scaled
  // parent would be.
  std::array<Vertex, 4> q = {Vertex{Vec2{8, 8}, Vec2{}, kRed}, Vertex{Vec2{24, 8}, Vec2{}, kRed},
                             Vertex{Vec2{40, 24}, Vec2{}, kRed}, Vertex{Vec2{24, 24}, Vec2{}, kRed}};
  renderer->drawQuad(nullptr, q.data());
  Image image = frame();
  // Row at world y = 20 (pixel row 27): covered for x in (20, 36).
  EXPECT_EQ(colorAt(image, 22, 27), kRed);
  EXPECT_EQ(colorAt(image, 34, 27), kRed);
  EXPECT_EQ(colorAt(image, 12, 27), kBlack);  // inside the unsheared square, outside the shape
  EXPECT_EQ(colorAt(image, 38, 27), kBlack);
  // Row at world y = 10 (pixel row 37): covered for x in (10, 26).
  EXPECT_EQ(colorAt(image, 11, 37), kRed);
  EXPECT_EQ(colorAt(image, 28, 37), kBlack);
}

TEST_F(SdlRendererTest, ClipsNestByIntersectionAndPopBack) {
  renderer->pushClip(Rect{0, 0, 32, 48});      // left half
  renderer->pushClip(Rect{16, 0, 48, 24});     // ... and the lower half -> x 16..32, y 0..24
  fill(Rect{0, 0, 64, 48}, kRed);
  renderer->popClip();
  fill(Rect{0, 40, 64, 8}, kGreen);            // top strip, left half only
  renderer->popClip();
  fill(Rect{60, 0, 4, 4}, kBlue);              // no clip
  Image image = frame();
  EXPECT_EQ(colorAt(image, 20, 40), kRed);
  EXPECT_EQ(colorAt(image, 31, 24), kRed);
  EXPECT_EQ(colorAt(image, 12, 40), kBlack);   // outside the inner clip
  EXPECT_EQ(colorAt(image, 20, 20), kBlack);
  EXPECT_EQ(colorAt(image, 40, 40), kBlack);
  EXPECT_EQ(colorAt(image, 10, 2), kGreen);
  EXPECT_EQ(colorAt(image, 40, 2), kBlack);
  EXPECT_EQ(colorAt(image, 62, 46), kBlue);
}

TEST_F(SdlRendererTest, AnEmptyClipDrawsNothingUntilPopped) {
  renderer->pushClip(Rect{0, 0, 10, 10});
  renderer->pushClip(Rect{30, 30, 10, 10});  // disjoint: nothing left
  fill(Rect{0, 0, 64, 48}, kRed);
  renderer->pushClip(Rect{0, 0, 64, 48});    // nested inside an empty clip stays empty
  fill(Rect{0, 0, 64, 48}, kRed);
  renderer->popClip();
  renderer->popClip();
  fill(Rect{0, 0, 64, 48}, kGreen);          // the first clip again
  renderer->popClip();
  renderer->popClip();                        // one too many is harmless
  Image image = frame();
  EXPECT_EQ(colorAt(image, 5, 43), kGreen);
  EXPECT_EQ(colorAt(image, 35, 13), kBlack);
  EXPECT_EQ(colorAt(image, 20, 20), kBlack);
}

TEST_F(SdlRendererTest, ConsecutiveTrianglesOfOneTextureGoOutAsOneBatch) {
  // Turned quads: SDL draws them (the offscreen frame's upright ones the CPU draws, one by one).
  auto turned = [&](float x, Color4B c, Texture* texture) {
    auto corners = gfx_test::quad(Rect{x, 0, 1, 1}, c);
    corners[2].position.x += 0.5f;
    corners[3].position.x += 0.5f;
    renderer->drawQuad(texture, corners.data());
  };
  Texture* a = Texture::createWithImage(gfx_test::solidImage(2, 2, kWhite));
  Texture* b = Texture::createWithImage(gfx_test::solidImage(2, 2, kWhite));
  renderer->resetStats();
  for (int i = 0; i < 5; ++i) turned(static_cast<float>(i), kWhite, a);
  renderer->flush();
  EXPECT_EQ(renderer->getStats().batches, 1);
  EXPECT_EQ(renderer->getStats().triangles, 10);

  renderer->resetStats();
  turned(0, kWhite, a);
  turned(0, kWhite, b);
  turned(0, kWhite, a);
  turned(0, kWhite, nullptr);
  turned(0, kWhite, nullptr);
  renderer->pushClip(Rect{0, 0, 8, 8});
  turned(0, kWhite, nullptr);
  renderer->popClip();
  fill(Rect{0, 0, 2, 2}, kWhite, a);  // upright and not shrunk: drawn by the CPU
  renderer->present();
  EXPECT_EQ(renderer->getStats().batches, 5);  // a, b, a, flat x2, flat inside the clip
  EXPECT_EQ(renderer->getStats().cpuDraws, 1);
}

// The software renderer's fixed-point interpolation overflows on large triangles taken from deep
// inside a big sheet (a fog sheet or a background at play scale); such quads must still show
// their own texels.
TEST(SdlRendererLargeQuads, AScreenSizedQuadFromDeepInABigSheetShowsItsRegion) {
  constexpr int kSheetW = 2048, kSheetH = 3072;
  Image sheet = gfx_test::solidImage(kSheetW, kSheetH, kGreen);
  for (int y = 2400; y < 3000; ++y)
    for (int x = 1400; x < 2000; ++x) {
      std::uint8_t* p = sheet.pixel(x, y);
      p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
    }
  auto big = SdlRenderer::createOffscreen(1024, 768);
  ASSERT_TRUE(big);
  big->clear(kBlack);
  Texture* texture = Texture::createWithImage(sheet);
  // The red region's middle (1500..1900 x 2500..2900 texels) over the whole frame, with a tint.
  const float u0 = 1500.0f / kSheetW, u1 = 1900.0f / kSheetW, v0 = 2500.0f / kSheetH, v1 = 2900.0f / kSheetH;
  const Color4B tint{255, 255, 255, 200};
  const std::array<Vertex, 4> corners = {Vertex{Vec2{0, 0}, Vec2{u0, v1}, tint}, Vertex{Vec2{1024, 0}, Vec2{u1, v1}, tint},
                                         Vertex{Vec2{1024, 768}, Vec2{u1, v0}, tint},
                                         Vertex{Vec2{0, 768}, Vec2{u0, v0}, tint}};
  big->drawQuad(texture, corners.data());
  big->present();
  auto image = big->readPixels(SDL_Rect{0, 0, 1024, 768});
  ASSERT_TRUE(image);
  for (int y = 4; y < 768; y += 37)
    for (int x = 4; x < 1024; x += 41) {
      Color4B c = colorAt(*image, x, y);
      EXPECT_TRUE(c.r >= 195 && c.g <= 5 && c.b <= 5) << "at " << x << ", " << y << ": " << int(c.r) << " "
                                                     << int(c.g) << " " << int(c.b);
      if (::testing::Test::HasFailure()) return;
    }
  AutoreleasePool::current().drain();
}

TEST_F(SdlRendererTest, UnindexedVerticesAreConsecutiveTriangles) {
  std::array<Vertex, 6> triangles = {
      Vertex{Vec2{0, 0}, Vec2{}, kRed},    Vertex{Vec2{16, 0}, Vec2{}, kRed},
      Vertex{Vec2{0, 16}, Vec2{}, kRed},   Vertex{Vec2{40, 0}, Vec2{}, kGreen},
      Vertex{Vec2{56, 0}, Vec2{}, kGreen}, Vertex{Vec2{56, 16}, Vec2{}, kGreen}};
  renderer->drawTriangles(nullptr, triangles.data(), 6, nullptr, 0);
  Image image = frame();
  EXPECT_EQ(colorAt(image, 3, 44), kRed);
  EXPECT_EQ(colorAt(image, 53, 44), kGreen);
  EXPECT_EQ(colorAt(image, 42, 36), kBlack);
}

TEST_F(SdlRendererTest, ReadPixelsIsClippedToTheFrame) {
  fill(Rect{0, 0, 64, 48}, kGreen);
  auto part = renderer->readPixels(SDL_Rect{60, -5, 10, 10});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->width, 4);
  EXPECT_EQ(part->height, 5);
  EXPECT_EQ(colorAt(*part, 3, 4), kGreen);
  EXPECT_FALSE(renderer->readPixels(SDL_Rect{64, 0, 5, 5}));
  EXPECT_FALSE(renderer->readPixels(SDL_Rect{0, 0, 0, 5}));
}

TEST_F(SdlRendererTest, TexturesSurviveTheirRenderer) {
  RefPtr<Texture> texture = Texture::createWithImage(gfx_test::solidImage(4, 4, kBlue));
  fill(Rect{0, 0, 8, 8}, kWhite, texture.get());
  renderer->flush();
  renderer.reset();  // the upload is dropped with its renderer
  renderer = SdlRenderer::createOffscreen(16, 16);
  ASSERT_TRUE(renderer);
  renderer->clear(kBlack);
  fill(Rect{0, 0, 16, 16}, kWhite, texture.get());
  auto image = renderer->readPixels(SDL_Rect{0, 0, 16, 16});
  ASSERT_TRUE(image);
  EXPECT_EQ(colorAt(*image, 8, 8), kBlue);
}

}  // namespace
}  // namespace engine
