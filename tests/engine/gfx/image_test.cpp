/*
 * Checks that the file name's extension picks the image format, that pixels survive being written
 * and read, and that bad names, images or files are refused. The saving tests write into a
 * temporary folder and load the result back, so saveImageFile and loadImageFile are tested against
 * each other. SDL_image is called directly only where the stored pixel format itself matters.
 */
#include "engine/gfx/image.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include "engine/gfx/gfx_fixture.h"

namespace engine {
namespace {

using gfx_test::colorAt;
using gfx_test::TempDir;

TEST(ImageFile, FormatFollowsTheExtension) {
  // Letter case is ignored, and only the last extension of the last path component counts, so a
  // dot in a folder name gives no format.
  const std::pair<const char*, std::optional<ImageFileFormat>> cases[] = {
      {"shot.png", ImageFileFormat::Png},       {"/a/b/shot.jpg", ImageFileFormat::Jpg},
      {"SHOT.PNG", ImageFileFormat::Png},       {"shot.Jpg", ImageFileFormat::Jpg},
      {"shot.jpeg", std::nullopt},              {"shot.bmp", std::nullopt},
      {"shot", std::nullopt},                   {"dir.png/shot", std::nullopt},
      {"shot.png.txt", std::nullopt},           {"", std::nullopt},
  };
  for (const auto& [name, format] : cases) EXPECT_EQ(imageFormatForFileName(name), format) << name;
}

TEST(ImageFile, PngKeepsPixelsAndAlphaOrDropsAlpha) {
  TempDir dir;
  Image image(3, 2);
  const Color4B colors[6] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0},
                             {10, 20, 30, 255}, {200, 100, 50, 255}, {1, 2, 3, 4}};
  // Row by row: i = 4 lands at column 1, row 1.
  for (int i = 0; i < 6; ++i) {
    std::uint8_t* p = image.pixel(i % 3, i / 3);
    p[0] = colors[i].r, p[1] = colors[i].g, p[2] = colors[i].b, p[3] = colors[i].a;
  }
  ASSERT_TRUE(saveImageFile(image, dir / "a.png"));
  auto back = loadImageFile(dir / "a.png");
  ASSERT_TRUE(back);
  ASSERT_EQ(back->width, 3);
  ASSERT_EQ(back->height, 2);
  EXPECT_EQ(back->rgba, image.rgba);

  ASSERT_TRUE(saveImageFile(image, dir / "opaque.png", /*keepAlpha=*/false));
  // Image carries four channels, so loading through it could not show whether the file has an
  // alpha channel.
  SDL_Surface* raw = IMG_Load((dir / "opaque.png").c_str());
  ASSERT_NE(raw, nullptr);
  EXPECT_FALSE(SDL_ISPIXELFORMAT_ALPHA(raw->format->format));
  SDL_FreeSurface(raw);
  auto opaque = loadImageFile(dir / "opaque.png");
  ASSERT_TRUE(opaque);
  // This pixel had alpha 128. Its colour comes back undimmed, so alpha is dropped rather than
  // blended in.
  EXPECT_EQ(colorAt(*opaque, 1, 0), (Color4B{0, 255, 0, 255}));
  EXPECT_EQ(colorAt(*opaque, 2, 1), (Color4B{1, 2, 3, 255}));
}

TEST(ImageFile, JpgIsWrittenAndOtherNamesFail) {
  TempDir dir;
  Image image = gfx_test::solidImage(16, 16, {200, 40, 40, 255});
  ASSERT_TRUE(saveImageFile(image, dir / "a.jpg"));
  auto back = loadImageFile(dir / "a.jpg");
  ASSERT_TRUE(back);
  Color4B c = colorAt(*back, 8, 8);
  // JPEG is lossy, hence the tolerance.
  EXPECT_NEAR(c.r, 200, 8);
  EXPECT_NEAR(c.g, 40, 8);
  EXPECT_FALSE(saveImageFile(image, dir / "a.bmp"));
  EXPECT_FALSE(saveImageFile(Image(), dir / "empty.png"));
  // Saving does not create missing folders.
  EXPECT_FALSE(saveImageFile(image, dir / "no-such-folder/a.png"));
}

TEST(ImageFile, MissingOrGarbageFilesDoNotLoad) {
  TempDir dir;
  gfx_test::writeFile(dir / "garbage.png", "not a picture");
  std::string error;
  EXPECT_FALSE(loadImageFile(dir / "missing.png", &error));
  EXPECT_FALSE(error.empty());
  // The error argument may be left out.
  EXPECT_FALSE(loadImageFile(dir / "garbage.png"));
}

}  // namespace
}  // namespace engine
