// The installed fonts: each file the game names opens with SDL2_ttf, is the face meant for it,
// has the glyphs of a typical label and renders it; the licences lie beside them.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path fontsDir() {
  const char* root = std::getenv("GT_RESOURCES");
  return fs::path(root ? root : "") / "res" / "fonts";
}

struct FontCase {
  const char* file;    // the name the game loads
  const char* family;  // the free face installed under it
  const char* licence;
};

const FontCase kFonts[] = {
    {"Boogaloo-Regular.otf", "Comic Neue", "fonts-comic-neue.copyright"},
    // An OpenType (CFF) font under a .ttf name: FreeType goes by the content.
    {"edo.ttf", "Kaushan Script", "fonts-kaushanscript.copyright"},
    {"arial.ttf", "Liberation Sans", "fonts-liberation2.copyright"},
};

// A curly apostrophe and a soft hyphen, as the game's texts have them.
constexpr const char* kLabel = "Gravetally\u2019s\u00ADtest";

class FontFilesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ready_ = SDL_Init(0) == 0 && TTF_Init() == 0;
  }
  static void TearDownTestSuite() {
    TTF_Quit();
    SDL_Quit();
  }
  void SetUp() override { ASSERT_TRUE(ready_) << TTF_GetError(); }

  static inline bool ready_ = false;
};

// Counts pixels with some coverage in a rendered ARGB surface.
int inkedPixels(SDL_Surface* surface) {
  int inked = 0;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
      inked += a > 0 ? 1 : 0;
    }
  }
  SDL_UnlockSurface(surface);
  return inked;
}

TEST_F(FontFilesTest, EachFontOpensAsItsFaceAndRendersALabel) {
  for (const FontCase& font : kFonts) {
    SCOPED_TRACE(font.file);
    const std::string path = (fontsDir() / font.file).string();
    TTF_Font* face = TTF_OpenFont(path.c_str(), 32);
    ASSERT_NE(face, nullptr) << TTF_GetError();
    EXPECT_STREQ(TTF_FontFaceFamilyName(face), font.family);

    for (Uint32 codepoint : {Uint32{'G'}, Uint32{'y'}, Uint32{0x2019}}) {
      EXPECT_TRUE(TTF_GlyphIsProvided32(face, codepoint)) << "no glyph U+" << std::hex << codepoint;
    }

    SDL_Surface* label = TTF_RenderUTF8_Blended(face, kLabel, SDL_Color{255, 255, 255, 255});
    ASSERT_NE(label, nullptr) << TTF_GetError();
    int shortWidth = 0, shortHeight = 0;
    ASSERT_EQ(TTF_SizeUTF8(face, "Gravetally", &shortWidth, &shortHeight), 0);
    EXPECT_GT(label->w, shortWidth) << "the label stopped short";
    EXPECT_GE(label->h, shortHeight);
    EXPECT_GT(inkedPixels(label), label->w * label->h / 20) << "the label rendered (nearly) blank";
    SDL_FreeSurface(label);
    TTF_CloseFont(face);
  }
}

TEST_F(FontFilesTest, LicencesLieBesideTheFonts) {
  EXPECT_TRUE(fs::exists(fontsDir() / "LICENSES" / "README.txt"));
  for (const FontCase& font : kFonts) {
    const fs::path licence = fontsDir() / "LICENSES" / font.licence;
    ASSERT_TRUE(fs::exists(licence)) << licence;
    EXPECT_GT(fs::file_size(licence), 500u) << licence;
  }
}

}  // namespace
