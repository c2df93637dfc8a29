// The offscreen renderer's soft layers, baked pictures and CPU drawing against what drawing the
// same things directly gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/gfx/gfx_fixture.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/gfx/texture.h"
#include "engine/render/draw_recording.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

using gfx_test::colorAt;

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr int kWidth = 64, kHeight = 48;

Image frameOf(SdlRenderer& renderer) {
  auto image = renderer.readPixels(SDL_Rect{0, 0, kWidth, kHeight});
  return image ? *image : Image();
}

// The largest difference of any channel of any pixel.
int largestDifference(const Image& a, const Image& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
    largest = std::max(largest, std::abs(int{a.rgba[i]} - int{b.rgba[i]}));
  return largest;
}

class SdlRendererLayers : public ::testing::Test {
protected:
  void SetUp() override {
    renderer = SdlRenderer::createOffscreen(kWidth, kHeight);
    ASSERT_TRUE(renderer);
    renderer->clear(kBlack);
  }
  void TearDown() override { AutoreleasePool::current().drain(); }
  std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlRendererLayers, SoftLayersInARowBlendLikeDirectDrawingOfTheSameHaze) {
  // A coloured ground, then two half-transparent hazes (flat and textured), each pixel of which
  // is smooth, so the half-size canvas cannot lose detail.
  Texture* haze = Texture::createWithImage(gfx_test::solidImage(8, 8, Color4B{40, 200, 90, 160}));
  auto draw = [&](bool soft) {
    renderer->clear(kBlack);
    gfx_test::fillRect(*renderer, Rect{0, 0, 64, 48}, Color4B{200, 60, 20, 255});
    if (soft) renderer->beginSoftLayer();
    gfx_test::fillRect(*renderer, Rect{0, 0, 64, 48}, Color4B{10, 10, 120, 100});
    if (soft) renderer->endSoftLayer();
    if (soft) renderer->beginSoftLayer();
    gfx_test::fillRect(*renderer, Rect{0, 0, 64, 48}, Color4B{255, 255, 255, 200}, haze);
    if (soft) renderer->endSoftLayer();
    renderer->present();
    return frameOf(*renderer);
  };
  const Image direct = draw(false);
  const Image soft = draw(true);
  EXPECT_LE(largestDifference(direct, soft), 3);
  EXPECT_NE(colorAt(soft, 30, 20), (Color4B{200, 60, 20, 255}));  // the haze is there
}

TEST_F(SdlRendererLayers, ASoftLayerGoesUnderWhatIsDrawnAfterIt) {
  renderer->beginSoftLayer();
  gfx_test::fillRect(*renderer, Rect{0, 0, 64, 48}, Color4B{255, 0, 0, 255});
  renderer->endSoftLayer();
  gfx_test::fillRect(*renderer, Rect{0, 0, 32, 48}, Color4B{0, 0, 255, 255});
  renderer->present();
  const Image image = frameOf(*renderer);
  EXPECT_EQ(colorAt(image, 10, 10), (Color4B{0, 0, 255, 255}));
  EXPECT_EQ(colorAt(image, 50, 10), (Color4B{255, 0, 0, 255}));
}

// A baked node over one sprite, drawn through the tree as a frame does.
class BakedSprite : public SdlRendererLayers {
protected:
  void SetUp() override {
    SdlRendererLayers::SetUp();
    root = RefPtr<Node>(Node::create());
    root->setComposition(Node::Composition::Baked);
    Texture* texture = Texture::createWithImage(gfx_test::solidImage(16, 16, Color4B{255, 255, 255, 255}));
    sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(16, 24);
    root->addChild(sprite);
  }
  Image drawFrame() {
    renderer->clear(kBlack);
    root->visit(*renderer, DrawContext{});
    renderer->present();
    return frameOf(*renderer);
  }
  RefPtr<Node> root;
  Sprite* sprite = nullptr;
};

TEST_F(BakedSprite, ThePictureFollowsEveryChangeOfTheSubtree) {
  Image first = drawFrame();
  EXPECT_EQ(colorAt(first, 16, 24), (Color4B{255, 255, 255, 255}));
  // Drawn again unchanged: the kept picture, the same pixels.
  EXPECT_EQ(largestDifference(first, drawFrame()), 0);
  sprite->setColor(Color3B{0, 255, 0});
  EXPECT_EQ(colorAt(drawFrame(), 16, 24), (Color4B{0, 255, 0, 255}));
  sprite->setPosition(48, 24);
  Image moved = drawFrame();
  EXPECT_EQ(colorAt(moved, 16, 24), kBlack);
  EXPECT_EQ(colorAt(moved, 48, 24), (Color4B{0, 255, 0, 255}));
}

TEST_F(BakedSprite, ARendererGoingFirstLeavesThePictureHarmless) {
  drawFrame();
  renderer.reset();  // the node's picture outlives the renderer that made it
  renderer = SdlRenderer::createOffscreen(kWidth, kHeight);
  ASSERT_TRUE(renderer);
  EXPECT_EQ(colorAt(drawFrame(), 16, 24), (Color4B{255, 255, 255, 255}));
}

TEST_F(SdlRendererLayers, CpuDrawnSpritesMatchTheirPlaceAndColour) {
  // Scaled, mirrored and tinted upright sprites go onto the offscreen frame on the CPU.
  Texture* texture = Texture::createWithImage(gfx_test::coordinateImage(8, 8));
  auto corners = gfx_test::quad(Rect{8, 8, 32, 16}, Color4B{255, 255, 255, 255});
  std::swap(corners[0].texCoord, corners[1].texCoord);  // mirrored left to right
  std::swap(corners[3].texCoord, corners[2].texCoord);
  renderer->drawQuad(texture, corners.data());
  gfx_test::fillRect(*renderer, Rect{48, 0, 8, 8}, Color4B{255, 255, 255, 128}, texture);
  renderer->present();
  const Image image = frameOf(*renderer);
  // Pixel rows 24..39 and columns 8..39 hold the picture, the leftmost texel column on the right.
  EXPECT_EQ(colorAt(image, 38, 30).r, 0);
  EXPECT_EQ(colorAt(image, 9, 30).r, 7);
  EXPECT_EQ(colorAt(image, 7, 30), kBlack);
  EXPECT_EQ(colorAt(image, 40, 30), kBlack);
  // Half opacity over black halves the colour: the texel (7, 7) in green.
  EXPECT_NEAR(colorAt(image, 55, 47).g, 7 / 2, 1);
}

}  // namespace
}  // namespace engine
