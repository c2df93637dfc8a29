/*
 * Draws quads on a SoftCanvas with drawTriangles and reads the result back, either blended onto a
 * frame of one colour or as straight ARGB values. The blending tests use a frame twice the canvas
 * in both directions, so canvas pixel (x, y) is looked up around frame pixel (2x, 2y). Together
 * they check coverage, tint, clipping and the conversion from premultiplied colour.
 */
#include "engine/gfx/soft_canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/gfx/gfx_fixture.h"

namespace engine {
namespace {

// The corners run (x0, y1), (x1, y1), (x1, y0), (x0, y0), the order kQuad relies on. Texture
// coordinates span 0 to 8 whatever the square's size, which fits the 8 by 8 picture used below.
std::array<CanvasVertex, 4> square(float x0, float y0, float x1, float y1, Color4B color) {
  return {CanvasVertex{Vec2{x0, y1}, Vec2{0, 8}, color}, CanvasVertex{Vec2{x1, y1}, Vec2{8, 8}, color},
          CanvasVertex{Vec2{x1, y0}, Vec2{8, 0}, color}, CanvasVertex{Vec2{x0, y0}, Vec2{0, 0}, color}};
}
// Both triangles share the diagonal between corners 0 and 2, the edge where a pixel could be drawn
// twice or missed.
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

// The canvas blended over a frame of one colour; the frame's pixels.
std::vector<std::uint8_t> blendedOver(const SoftCanvas& canvas, Color4B under, int width, int height) {
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(width * height * 4));
  for (std::size_t i = 0; i < frame.size(); i += 4) std::memcpy(&frame[i], &under, 4);
  canvas.blendOnto(frame.data(), width * 4, width, height);
  return frame;
}

TEST(SoftCanvas, TheTwoTrianglesOfAQuadCoverEachPixelOnce) {
  // Half-transparent, so a pixel drawn twice on the diagonal would come out darker.
  SoftCanvas canvas;
  canvas.reset(16, 12);
  auto corners = square(1.3f, 2.7f, 13.6f, 10.2f, Color4B{255, 0, 0, 128});
  canvas.drawTriangles(nullptr, corners.data(), 4, kQuad, 6);
  std::vector<std::uint8_t> frame = blendedOver(canvas, Color4B{0, 0, 0, 255}, 32, 24);
  // Frame pixels well inside the square (canvas 3..12 x 4..9, frame twice that) all alike.
  const std::uint8_t* first = &frame[(8 * 32 + 6) * 4];
  for (int y = 8; y < 18; ++y)
    for (int x = 6; x < 24; ++x) {
      const std::uint8_t* p = &frame[static_cast<std::size_t>(y * 32 + x) * 4];
      ASSERT_EQ(std::memcmp(p, first, 4), 0) << x << ", " << y;
    }
  // Red at alpha 128 over black leaves 255 * 128 / 255 = 128; a second pass would give about 192.
  EXPECT_NEAR(first[0], 128, 1);
  EXPECT_EQ(first[1], 0);
}

TEST(SoftCanvas, TexturedTrianglesTakeTheTintAndTheTexelsAlpha) {
  Texture* texture = Texture::createWithImage(gfx_test::solidImage(8, 8, Color4B{200, 100, 50, 255}));
  SoftCanvas canvas;
  canvas.reset(8, 8);
  auto corners = square(0, 0, 8, 8, Color4B{255, 128, 255, 255});
  canvas.drawTriangles(texture, corners.data(), 4, kQuad, 6);
  std::vector<std::uint8_t> frame = blendedOver(canvas, Color4B{0, 0, 255, 255}, 16, 16);
  const std::uint8_t* p = &frame[(8 * 16 + 8) * 4];
  // Texel times tint: red 200 * 255 / 255 = 200, green 100 * 128 / 255 = 50.2, blue 50 unchanged.
  EXPECT_EQ(p[0], 200);
  EXPECT_NEAR(p[1], 50, 1);
  EXPECT_EQ(p[2], 50);  // opaque: nothing of the blue under it
  AutoreleasePool::current().drain();
}

TEST(SoftCanvas, ClipsAndEdgesKeepDrawingInside) {
  SoftCanvas canvas;
  canvas.reset(10, 10);
  canvas.setClip(2, 2, 5, 5);
  // The corners lie far outside the 10 by 10 canvas, so the drawing has to be cut to the canvas as
  // well as to the clip.
  auto corners = square(-20, -20, 40, 40, Color4B{0, 255, 0, 255});
  canvas.drawTriangles(nullptr, corners.data(), 4, kQuad, 6);
  std::vector<std::uint8_t> frame = blendedOver(canvas, Color4B{0, 0, 0, 255}, 20, 20);
  EXPECT_EQ(frame[(7 * 20 + 7) * 4 + 1], 255);  // canvas (3, 3)
  EXPECT_EQ(frame[(15 * 20 + 15) * 4 + 1], 0);  // canvas (7, 7), outside the clip
}

TEST(SoftCanvas, StraightColourUndoesThePremultiplication) {
  SoftCanvas canvas;
  canvas.reset(2, 2);
  auto corners = square(0, 0, 2, 2, Color4B{200, 100, 40, 102});
  canvas.drawTriangles(nullptr, corners.data(), 4, kQuad, 6);
  std::vector<std::uint32_t> argb;
  canvas.straightArgb(argb);
  ASSERT_EQ(argb.size(), 4u);
  EXPECT_EQ(argb[0] >> 24, 102u);
  // Premultiplied red is 200 * 102 / 255 = 80, and dividing by the alpha restores 200. A rounding
  // error of half a step grows to 1.25 on the way back, hence the tolerance of 2.
  EXPECT_NEAR(static_cast<int>((argb[0] >> 16) & 255), 200, 2);
  EXPECT_NEAR(static_cast<int>((argb[0] >> 8) & 255), 100, 2);
  EXPECT_NEAR(static_cast<int>(argb[0] & 255), 40, 2);
}

}  // namespace
}  // namespace engine
