/*
 * Measures, lays out and renders text with real SDL_ttf fonts, and checks the font cache that
 * hands those fonts out. The fixture opens the system font at size 30 and asks SDL_ttf for its
 * line skip and height, so expected sizes are relations between measurements and not fixed pixel
 * counts. Layout comes first, and renderText then turns its result into an image. Font pointers
 * depend on the cache, so a font has to be fetched again once the cache is destroyed.
 */
#include "engine/gfx/text_layout.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <filesystem>

#include "engine/gfx/font_cache.h"
#include "engine/gfx/gfx_fixture.h"

namespace engine {
namespace {

// An OpenType font with CFF outlines from Debian's fonts-comic-neue (what the game's rounded
// display face is replaced by).
constexpr const char* kCffFont = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf";

class TextLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    // An empty file name selects the system font. If it can't be opened, the fatal assertion ends
    // SetUp before the null font reaches SDL_ttf, and the test body is not run.
    font = FontCache::getInstance()->getFont("", 30);
    ASSERT_NE(font, nullptr) << "the system font " << kDefaultSystemFontFile << " must be there";
    lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    fontHeight = static_cast<float>(TTF_FontHeight(font));
  }
  void TearDown() override { FontCache::destroyInstance(); }
  Size size(const std::string& text) { return layoutText(font, text, TextHAlignment::Left).size; }
  float width(const std::string& text) { return size(text).width; }

  TTF_Font* font = nullptr;
  float lineHeight = 0, fontHeight = 0;
};

TEST_F(TextLayoutTest, LinesStackAtTheLineHeightAndBlankLinesCount) {
  struct Case {
    const char* text;
    int lines;
  };
  // A newline separates lines and doesn't end them, so "last\n" has a blank second line and three
  // newlines make four lines.
  const Case cases[] = {{"Stage 1", 1}, {"Unlock at Rank:\nCaptain", 2}, {"\n", 2},
                        {"a\n\nb", 3},  {"\n\n\n", 4},                   {"last\n", 2}};
  for (const Case& c : cases) {
    // The last line adds the font height instead of a full skip: "a\n\nb" measures 2 * lineHeight
    // + fontHeight.
    EXPECT_EQ(size(c.text).height, (c.lines - 1) * lineHeight + fontHeight) << c.text;
    EXPECT_EQ(layoutText(font, c.text, TextHAlignment::Left).lines.size(),
              static_cast<std::size_t>(c.lines))
        << c.text;
  }
  // Empty text has no size at all, unlike a lone newline, which has height but no width.
  EXPECT_EQ(size(""), (Size{0, 0}));
  EXPECT_EQ(width("\n"), 0);
  EXPECT_EQ(width("short\nthe longest line\nmid"), width("the longest line"));
}

TEST_F(TextLayoutTest, LeadingAndTrailingSpacesCount) {
  EXPECT_GT(width("   You have gained  "), width("You have gained"));
  EXPECT_GT(width("a "), width("a"));
  EXPECT_GT(width(" a"), width("a"));
  EXPECT_GT(width("   "), 0);
  // A line made of spaces alone still competes for the widest line.
  EXPECT_EQ(width("a\n   "), std::max(width("a"), width("   ")));
}

TEST_F(TextLayoutTest, SoftHyphensAreNothingAndTypographicQuotesMeasure) {
  EXPECT_EQ(withoutSoftHyphens("Merry\u00ADgo\u00ADround..."), "Merrygoround...");
  EXPECT_EQ(width("Merry\u00ADgo\u00ADround..."), width("Merrygoround..."));
  // The layout keeps the stripped text, so drawing from its lines agrees with the measured width.
  EXPECT_EQ(layoutText(font, "Mer\u00ADry", TextHAlignment::Left).lines[0].text, "Merry");
  EXPECT_GT(width("it\u2019s"), width("its"));
  EXPECT_GT(width("You\u2019re the best!"), 0);
}

TEST_F(TextLayoutTest, MeasurementIsDeterministic) {
  const std::string text = "   You have gained  \nMerry\u00ADgo\u00ADround...\n\nit\u2019s";
  Size first = size(text);
  FontCache::destroyInstance();  // a fresh font object measures the same
  // size() uses the font member, which must be replaced because the old pointer went with the
  // destroyed cache.
  font = FontCache::getInstance()->getFont("", 30);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(size(text), first);
  EXPECT_EQ(size(text), first);
}

TEST_F(TextLayoutTest, CentredLinesSitInTheMiddleLeftOnesAtZero) {
  TextLayout centred = layoutText(font, "a\nwide line", TextHAlignment::Center);
  TextLayout left = layoutText(font, "a\nwide line", TextHAlignment::Left);
  EXPECT_EQ(centred.size, left.size);
  EXPECT_EQ(left.lines[0].x, 0);
  // The widest line sets the layout width, so centring leaves it at 0 too.
  EXPECT_EQ(centred.lines[1].x, 0);
  // The tolerance of one pixel leaves room for a start position rounded to a whole pixel.
  EXPECT_NEAR(centred.lines[0].x, (centred.size.width - centred.lines[0].width) / 2, 1);
}

TEST_F(TextLayoutTest, RenderedGlyphsAreWhiteOnTransparentAtTheirLines) {
  TextLayout layout = layoutText(font, "I\n\nI", TextHAlignment::Left);
  auto image = renderText(font, layout);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, static_cast<int>(std::ceil(layout.size.width)));
  EXPECT_EQ(image->height, static_cast<int>(std::ceil(layout.size.height)));
  // Counts the nearly opaque pixels in rows y0 up to but not including y1. The alpha threshold of
  // 200 leaves out the faint, smoothed edges of the glyphs.
  auto inkInRows = [&](int y0, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = 0; x < image->width; ++x) {
        const std::uint8_t* p = image->pixel(x, y);
        if (p[3] > 200) {
          EXPECT_EQ(p[0], 255);
          ++ink;
        }
      }
    }
    return ink;
  };
  const int line = static_cast<int>(lineHeight);
  EXPECT_GT(inkInRows(0, line), 0);
  EXPECT_EQ(inkInRows(line, 2 * line), 0);  // the blank line
  // The third line runs to the bottom of the image, because the last line need not be a whole line
  // skip high.
  EXPECT_GT(inkInRows(2 * line, image->height), 0);
  // An empty layout has no area, so there is no image to return.
  EXPECT_FALSE(renderText(font, layoutText(font, "", TextHAlignment::Left)));
}

TEST(FontCache, OpenTypeCffFontsOpenAndFontsAreSharedBySize) {
  if (!std::filesystem::exists(kCffFont)) GTEST_SKIP() << kCffFont << " is not installed";
  FontCache* fonts = FontCache::getInstance();
  TTF_Font* otf = fonts->getFont(kCffFont, 24);
  ASSERT_NE(otf, nullptr);
  EXPECT_GT(layoutText(otf, "Loading", TextHAlignment::Left).size.width, 0);
  EXPECT_EQ(fonts->getFont(kCffFont, 24), otf);
  // The size is part of the cache key: 24 and 25 give separate font objects from one file.
  EXPECT_NE(fonts->getFont(kCffFont, 25), otf);
  FontCache::destroyInstance();
}

TEST(FontCache, MissingFontsAreNullWithOneLogLineAndTheSystemFontIsASetting) {
  gfx_test::LogCapture logs;
  FontCache* fonts = FontCache::getInstance();
  EXPECT_EQ(fonts->getSystemFontFile(), kDefaultSystemFontFile);
  EXPECT_EQ(fonts->getFont("/no/such/font.ttf", 20), nullptr);
  // The second request fails without another log line, so the failure is remembered, unlike in the
  // texture cache, which tries the file again.
  EXPECT_EQ(fonts->getFont("/no/such/font.ttf", 20), nullptr);
  EXPECT_EQ(logs.get().size(), 1u);
  // The default file named outright and the empty name lead to the same font object.
  EXPECT_EQ(fonts->getFont(kDefaultSystemFontFile, 20), fonts->getFont("", 20));
  fonts->setSystemFontFile("/no/such/system.ttf");
  EXPECT_EQ(fonts->getFont("", 20), nullptr);
  EXPECT_EQ(fonts->getFont("", 0), nullptr);
  FontCache::destroyInstance();
  // Destroying the cache also resets the system font setting; otherwise the bad path set above
  // would reach later tests.
  EXPECT_EQ(FontCache::getInstance()->getSystemFontFile(), kDefaultSystemFontFile);
  FontCache::destroyInstance();
}

}  // namespace
}  // namespace engine
