/*
 * Checks Texture's grey copy and the way TextureCache loads, shares and forgets pictures. The
 * cache tests write PNG files into a temporary folder, ask for them by path and compare the
 * pointers, sizes and log lines they get. A loaded picture is one shared object per full path, and
 * a failed one gives nullptr and a single log line until its file changes. Removing an entry ends
 * the cache's own reference and nobody else's.
 */
#include "engine/gfx/texture.h"

#include <gtest/gtest.h>

#include "engine/files/file_utils.h"
#include "engine/gfx/gfx_fixture.h"
#include "engine/gfx/texture_cache.h"

namespace engine {
namespace {

using gfx_test::colorAt;
using gfx_test::TempDir;

TEST(Texture, GreyTwinIsLuminanceWithAlphaKeptAndBuiltOnce) {
  gfx_test::DrainPool pool;
  Image image(3, 1);
  // Opaque, partly transparent and fully transparent pixels: the grey copy has to carry each alpha
  // over unchanged, even 0.
  const Color4B in[3] = {{255, 0, 0, 255}, {0, 255, 0, 100}, {10, 200, 30, 0}};
  for (int x = 0; x < 3; ++x) {
    std::uint8_t* p = image.pixel(x, 0);
    p[0] = in[x].r, p[1] = in[x].g, p[2] = in[x].b, p[3] = in[x].a;
  }
  Texture* texture = Texture::createWithImage(image);
  ASSERT_NE(texture, nullptr);
  Texture* grey = texture->getGreyTwin();
  ASSERT_NE(grey, nullptr);
  EXPECT_NE(grey, texture);
  EXPECT_TRUE(grey->isGreyTwin());
  // The twin is built on the first request and returned again afterwards. A twin answers with
  // itself, so repeated requests cannot build a chain of copies.
  EXPECT_EQ(texture->getGreyTwin(), grey);
  EXPECT_EQ(grey->getGreyTwin(), grey);
  for (int x = 0; x < 3; ++x) {
    std::uint8_t y = greyLevel(in[x].r, in[x].g, in[x].b);
    EXPECT_EQ(colorAt(grey->getImage(), x, 0), (Color4B{y, y, y, in[x].a})) << x;
  }
  EXPECT_EQ(greyLevel(255, 255, 255), 255);
  // Red counts for about 0.3 of the luminance: 76 / 255 = 0.298. A plain average of the channels
  // would give 85.
  EXPECT_EQ(greyLevel(255, 0, 0), 76);
  // The original is untouched.
  EXPECT_EQ(colorAt(texture->getImage(), 0, 0), in[0]);
  // An image without pixels gives no texture, so callers have to expect nullptr.
  EXPECT_EQ(Texture::createWithImage(Image()), nullptr);
}

class TextureCacheTest : public ::testing::Test {
protected:
  // The texture cache outlives a single test, so it is destroyed here to keep loaded textures and
  // remembered failures from reaching the next one.
  void TearDown() override {
    TextureCache::destroyInstance();
    AutoreleasePool::current().drain();
  }
  TempDir dir;
  gfx_test::LogCapture logs;
};

TEST_F(TextureCacheTest, LoadsOnceAndSharesByPath) {
  gfx_test::writePng(dir / "a.png", gfx_test::solidImage(4, 2, {1, 2, 3, 255}));
  TextureCache* cache = TextureCache::getInstance();
  Texture* a = cache->addImage(dir / "a.png");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getPixelsWide(), 4);
  EXPECT_EQ(a->getPixelsHigh(), 2);
  EXPECT_EQ(a->getContentSize(), (Size{4, 2}));
  EXPECT_EQ(a->getPath(), dir / "a.png");
  EXPECT_EQ(cache->addImage(dir / "a.png"), a);
  EXPECT_EQ(cache->getTextureForKey(dir / "a.png"), a);
  EXPECT_EQ(cache->size(), 1u);
}

TEST_F(TextureCacheTest, APrefetchedImageArrivesWholeAndAFailedOneAsAnyFailure) {
  gfx_test::writePng(dir / "sheet.png", gfx_test::coordinateImage(64, 32));
  TextureCache* cache = TextureCache::getInstance();
  cache->prefetchImage(dir / "sheet.png");
  cache->prefetchImage(dir / "sheet.png");  // once is enough
  // Prefetching reports nothing to the caller; that this file is absent shows only when addImage
  // asks for it.
  cache->prefetchImage(dir / "missing.png");
  Texture* sheet = cache->addImage(dir / "sheet.png");
  ASSERT_NE(sheet, nullptr);
  // The far corner holds its own coordinates, so this fails if addImage hands over a picture that
  // is not completely decoded.
  EXPECT_EQ(colorAt(sheet->getImage(), 63, 31), (Color4B{63, 31, 0, 255}));
  EXPECT_EQ(cache->addImage(dir / "sheet.png"), sheet);
  EXPECT_EQ(cache->addImage(dir / "missing.png"), nullptr);
  // The one line belongs to missing.png; neither the repeated prefetch nor the good picture adds
  // any.
  EXPECT_EQ(logs.get().size(), 1u);
  // The failure is not remembered, prefetched or not.
  gfx_test::writePng(dir / "missing.png", gfx_test::solidImage(2, 2, {1, 1, 1, 255}));
  EXPECT_NE(cache->addImage(dir / "missing.png"), nullptr);
}

TEST_F(TextureCacheTest, RelativeNamesResolveUnderTheResourceRoot) {
  FileUtils* files = FileUtils::getInstance();
  const std::string oldRoot = files->getResourceRoot();
  files->setResourceRoot(dir.path());
  gfx_test::writePng(dir / "b.png", gfx_test::solidImage(2, 2, {9, 9, 9, 255}));
  Texture* b = TextureCache::getInstance()->addImage("b.png");
  // The root is shared by the whole process, so it is put back before the assertion, which would
  // leave the test early on failure.
  files->setResourceRoot(oldRoot);
  ASSERT_NE(b, nullptr);
  // The entry is filed under the resolved full path, so it is found even though the root has
  // changed since.
  EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(dir / "b.png"), b);
}

TEST_F(TextureCacheTest, AFailureIsLoggedOnceAndTriedAgainOnlyWhenTheFileChanges) {
  TextureCache* cache = TextureCache::getInstance();
  EXPECT_EQ(cache->addImage(dir / "later.png"), nullptr);
  EXPECT_EQ(cache->addImage(dir / "later.png"), nullptr);
  EXPECT_EQ(logs.get().size(), 1u);
  EXPECT_EQ(cache->getTextureForKey(dir / "later.png"), nullptr);

  gfx_test::writeFile(dir / "broken.png", "half a download");
  // Stands for a game that asks for the same picture on every frame: a hundred failures add one
  // line to the one already logged.
  for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(cache->addImage(dir / "broken.png"), nullptr);
  EXPECT_EQ(logs.get().size(), 2u);

  // The game writes the files afterwards: the same paths now load.
  gfx_test::writePng(dir / "later.png", gfx_test::solidImage(5, 5, {0, 0, 0, 255}));
  gfx_test::writePng(dir / "broken.png", gfx_test::solidImage(6, 6, {0, 0, 0, 255}));
  Texture* later = cache->addImage(dir / "later.png");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->getPixelsWide(), 5);
  ASSERT_NE(cache->addImage(dir / "broken.png"), nullptr);
  // Still 2: loading the repaired files adds no line.
  EXPECT_EQ(logs.get().size(), 2u);
  EXPECT_EQ(cache->addImage(""), nullptr);
}

TEST_F(TextureCacheTest, RemovingForgetsTheCacheReferenceOnly) {
  gfx_test::writePng(dir / "a.png", gfx_test::solidImage(3, 3, {7, 7, 7, 255}));
  TextureCache* cache = TextureCache::getInstance();
  // Takes a reference of its own; a plain pointer could dangle once the cache lets go.
  RefPtr<Texture> kept = cache->addImage(dir / "a.png");
  ASSERT_TRUE(kept);
  cache->removeTextureForKey(dir / "a.png");
  EXPECT_EQ(cache->getTextureForKey(dir / "a.png"), nullptr);
  EXPECT_EQ(kept->getPixelsWide(), 3);  // still alive for its holder
  Texture* again = cache->addImage(dir / "a.png");
  ASSERT_NE(again, nullptr);
  // The old texture is still alive in kept, so the new one cannot have reused its address, and a
  // different pointer proves a fresh load.
  EXPECT_NE(again, kept.get());
  cache->removeAllTextures();
  EXPECT_EQ(cache->size(), 0u);
}

}  // namespace
}  // namespace engine
