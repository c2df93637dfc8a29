/*
 * Tests text labels from measuring to pixels. Layout is checked through content size and line
 * positions, and drawing in two ways: a recording renderer shows the calls and vertex colours, and
 * an offscreen SDL renderer shows where the ink lands. Textures are made on request and kept until
 * the text changes. Fonts come from a shared cache, which is destroyed after each test.
 */
#include "engine/scene/label.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/font_cache.h"
#include "engine/gfx/gfx_fixture.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

using gfx_test::colorAt;

constexpr const char* kCffFont = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";

class LabelTest : public ::testing::Test {
protected:
  void TearDown() override {
    // Releases the pooled labels before the font cache goes, so that none outlives the fonts it
    // was made with.
    AutoreleasePool::current().drain();
    FontCache::destroyInstance();
  }
};

TEST_F(LabelTest, ContentSizeIsTheMeasuredTextAndFollowsSetString) {
  const char* texts[] = {"Stage 1", "Unlock at Rank:\nCaptain", "   You have gained  ", "\n", "",
                         "Merry\u00ADgo\u00ADround...", "You\u2019re the best!"};
  for (const char* text : texts) {
    Label* label = Label::createWithSystemFont(text, 40);
    EXPECT_EQ(label->getContentSize(), Label::measure(text, "", 40)) << text;
    EXPECT_EQ(label->getContentSize(), Label::measure(text, kDefaultSystemFontFile, 40)) << text;
  }
  Label* label = Label::createWithSystemFont("1", 40);
  const Size one = label->getContentSize();
  // A second line adds height and its two digits add width, so both dimensions must grow.
  label->setString("1\n22");
  EXPECT_GT(label->getContentSize().width, one.width);
  EXPECT_GT(label->getContentSize().height, one.height);
  EXPECT_EQ(label->getString(), "1\n22");
  label->setString("");
  EXPECT_EQ(label->getContentSize(), (Size{0, 0}));
  EXPECT_GT(Label::measure("123", "", 60).width, Label::measure("123", "", 30).width);
}

TEST_F(LabelTest, DefaultsAndAlignment) {
  Label* label = Label::create("a\nbbbb", "", 30);
  EXPECT_EQ(label->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Center);
  EXPECT_TRUE(label->isCascadeOpacityEnabled());
  EXPECT_TRUE(label->isCascadeColorEnabled());
  // The content box is as wide as "bbbb", so the centred "a" starts to the right of zero; aligned
  // left it starts at zero.
  EXPECT_GT(label->getLayout().lines[0].x, 0);
  label->setHorizontalAlignment(TextHAlignment::Left);
  EXPECT_EQ(label->getLayout().lines[0].x, 0);
}

TEST_F(LabelTest, OpenTypeCffFontsRender) {
  // The font is a system file that may be absent, in which case the test is skipped and does not
  // fail.
  if (!std::filesystem::exists(kCffFont)) GTEST_SKIP() << kCffFont << " is not installed";
  Label* label = Label::create("Loading", kCffFont, 30, TextHAlignment::Left);
  EXPECT_GT(label->getContentSize().width, 0);
  Texture* texture = label->getRenderedTexture();
  ASSERT_NE(texture, nullptr);
  int ink = 0;
  const Image& image = texture->getImage();
  // Starts at 3 and steps by 4 to read the alpha byte of every RGBA pixel; more than half opaque
  // counts as ink.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) ink += image.rgba[i] > 128;
  EXPECT_GT(ink, 50);
}

// A font that cannot be loaded is no error for the caller: the label exists, has no size and no
// texture, and the failure is logged once per file.
TEST_F(LabelTest, MissingFontsGiveEmptyLabelsAndOneLinePerFile) {
  gfx_test::LogCapture logs;
  Label* label = Label::create("Stage 1", "/no/such/font.otf", 30);
  EXPECT_EQ(label->getContentSize(), (Size{0, 0}));
  EXPECT_EQ(label->getRenderedTexture(), nullptr);
  EXPECT_EQ(logs.get().size(), 1u);
  // Other sizes and other labels of the same file: nothing more is said.
  for (int size : {12, 25, 30, 40}) Label::create("Stage " + std::to_string(size), "/no/such/font.otf", size);
  EXPECT_EQ(logs.get().size(), 1u) << "one line per font file, not per size";
}

TEST_F(LabelTest, RenderedTextureIsCachedAndRefreshedOnChange) {
  Label* label = Label::createWithSystemFont("12", 30);
  Texture* first = label->getRenderedTexture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(label->getRenderedTexture(), first);
  label->setString("12");  // the same text: nothing to do
  EXPECT_EQ(label->getRenderedTexture(), first);
  label->setString("123");
  Texture* second = label->getRenderedTexture();
  ASSERT_NE(second, nullptr);
  // The first texture is still held when the second is made, or the allocator could reuse its
  // address and the pointers would match by chance.
  EXPECT_NE(second, first);
  EXPECT_GT(second->getPixelsWide(), 0);
  EXPECT_EQ(second->getContentSize().width, std::ceil(label->getContentSize().width));
}

TEST_F(LabelTest, TextColourMultipliesTheDisplayedColourAndOpacity) {
  Label* label = Label::createWithSystemFont("Stage 1", 30);
  label->setTextColor(Color4B{255, 200, 100, 128});
  gfx_test::RecordingRenderer recorder;
  DrawContext context;
  context.color = Color3B{255, 0, 255};
  context.opacity = 255;
  label->draw(recorder, context);
  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_EQ(recorder.calls[0].texture, label->getRenderedTexture());
  // Channel by channel, text colour times context colour over 255: red 255 * 255 / 255 = 255,
  // green 200 * 0 / 255 = 0, blue 100 * 255 / 255 = 100, and alpha 128 * 255 / 255 = 128.
  for (const Vertex& v : recorder.calls[0].vertices) EXPECT_EQ(v.color, (Color4B{255, 0, 100, 128}));
  context.opacity = 0;
  label->draw(recorder, context);
  // Still the one call from before: a fully transparent label draws nothing.
  EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(LabelTest, AnOutlineRingsTheGlyphsInItsOwnColourUnderTheText) {
  Label* label = Label::createWithSystemFont("I", 30, TextHAlignment::Left);
  label->setTextColor(Color4B{255, 255, 255, 255});
  label->enableOutline(Color4B{0, 0, 255, 255}, 2);
  auto renderer = SdlRenderer::createOffscreen(64, 64);
  renderer->clear(Color4B{0, 0, 0, 255});
  DrawContext context;
  context.world = AffineTransform{1, 0, 0, 1, 8, 8};
  context.opacity = 128;
  gfx_test::RecordingRenderer recorder;
  label->draw(recorder, context);
  // The order matters: the text comes last, at index 8, so it covers the copies beneath it.
  ASSERT_EQ(recorder.calls.size(), 9u) << "eight outline copies, then the text";
  EXPECT_EQ(recorder.calls[0].vertices[0].color, (Color4B{0, 0, 255, 128})) << "the outline fades with the label";
  EXPECT_EQ(recorder.calls[8].vertices[0].color, (Color4B{255, 255, 255, 128}));

  context.opacity = 255;
  label->draw(*renderer, context);
  auto image = renderer->readPixels(SDL_Rect{0, 0, 64, 64});
  ASSERT_TRUE(image);
  int white = 0, blueOnly = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      Color4B c = colorAt(*image, x, y);
      // The outline has no red or green, so strong values in both can only come from the white
      // text. Blue without red is outline that the text left uncovered.
      if (c.r > 200 && c.g > 200) ++white;
      if (c.b > 200 && c.r < 50) ++blueOnly;
    }
  }
  EXPECT_GT(white, 20) << "the text stays on top";
  EXPECT_GT(blueOnly, 20) << "the ring shows round it";
  label->disableOutline();
  // The recorder keeps adding to its list, so the nine earlier calls are dropped before the plain
  // text is counted.
  recorder.calls.clear();
  label->draw(recorder, context);
  EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(LabelTest, DrawsItsGlyphsInsideItsContentBox) {
  Label* label = Label::createWithSystemFont("II", 30, TextHAlignment::Left);
  const Size size = label->getContentSize();
  auto renderer = SdlRenderer::createOffscreen(64, 64);
  renderer->clear(Color4B{0, 0, 0, 255});
  label->setTextColor(Color4B{0, 255, 0, 255});
  DrawContext context;
  context.world = AffineTransform{1, 0, 0, 1, 4, 4};
  label->draw(*renderer, context);
  auto image = renderer->readPixels(SDL_Rect{0, 0, 64, 64});
  ASSERT_TRUE(image);
  int inside = 0, outside = 0;
  const int left = 4, right = 4 + static_cast<int>(std::ceil(size.width));
  // The label's origin is 4 up from the bottom, but image rows count downwards, so its box ends at
  // row 64 - 4 = 60 and starts its own height above that. Rounding the height up keeps partly
  // covered rows inside.
  const int top = 64 - 4 - static_cast<int>(std::ceil(size.height)), bottom = 60;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      Color4B c = colorAt(*image, x, y);
      // The text is pure green on black, so red anywhere would mean a wrong colour.
      EXPECT_EQ(c.r, 0);
      if (c.g > 0) (x >= left && x < right && y >= top && y < bottom ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
}

TEST_F(LabelTest, FadingALabelFadesThePicturesItHolds) {
  Label* label = Label::createWithSystemFont("Bonus", 30);
  Image white = gfx_test::solidImage(4, 4, Color4B{255, 255, 255, 255});
  Sprite* gun = Sprite::createWithTexture(Texture::createWithImage(white));
  label->addChild(gun);
  // Set on the label alone. The white sprite must take on both values, which makes its vertices
  // red with alpha 128, the same as the text.
  label->setOpacity(128);
  label->setColor(Color3B{255, 0, 0});
  gfx_test::RecordingRenderer recorder;
  label->visit(recorder, DrawContext{});
  // The label draws its own text before its child, which gives the two calls their order.
  ASSERT_EQ(recorder.calls.size(), 2u);
  EXPECT_EQ(recorder.calls[0].vertices[0].color, (Color4B{255, 0, 0, 128}));  // the text
  EXPECT_EQ(recorder.calls[1].vertices[0].color, (Color4B{255, 0, 0, 128}));  // the picture
}

}  // namespace
}  // namespace engine
