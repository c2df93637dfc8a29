/*
 * Writes sheets and pictures into a temporary folder, loads them through SpriteFrameCache and
 * checks the cached frames and the lines logged. Loading ends in one of three ways: the frames are
 * cached; the sheet cannot be read and adds nothing; or its picture is unusable, and the call
 * returns false yet leaves placeholders under the listed names. A failed sheet is remembered until
 * it is removed. Textures come from TextureCache, so the two caches are set up and torn down
 * together.
 */
#include "engine/gfx/sprite_frame_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/gfx_fixture.h"
#include "engine/gfx/placeholder_frames.h"
#include "engine/gfx/texture_cache.h"

namespace engine {
namespace {

using gfx_test::TempDir;

// A frame entry in format 2.
std::string frame2(const std::string& name, const std::string& rect, bool rotated,
                   const std::string& offset, const std::string& sourceSize) {
  // No sourceColorRect is written, so the offset given here is the one the frame gets. The
  // geometry strings are pasted as they stand and must already be in the sheet's brace notation.
  return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
         "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
         (rotated ? "<true/>" : "<false/>") + "<key>sourceSize</key><string>" + sourceSize +
         "</string></dict>";
}

// The texture is a name relative to the sheet's own folder: "atlas.png" in a sheet under dir is
// looked up as dir / "atlas.png".
std::string sheet(const std::string& frames, const std::string& texture, int format = 2) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>frames</key><dict>" + frames + "</dict><key>metadata</key><dict>"
         "<key>format</key><integer>" + std::to_string(format) + "</integer>"
         "<key>textureFileName</key><string>" + texture + "</string></dict></dict></plist>";
}

// Each test starts with atlas.plist on disk but not loaded. It lists one upright, one rotated and
// one trimmed frame on a 64 by 64 picture. The log capture exists before SetUp runs, so a test
// that counts lines sees everything logged since its start.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Each pixel of this picture holds its own x in red and y in green, so a test can tell from a
    // colour which texel it is looking at.
    gfx_test::writePng(dir / "atlas.png", gfx_test::coordinateImage(64, 64));
    gfx_test::writeFile(dir / "atlas.plist",
                        sheet(frame2("hero_1.png", "{{0,0},{20,10}}", false, "{0,0}", "{20,10}") +
                                  frame2("hero_2.png", "{{20,0},{30,8}}", true, "{0,0}", "{30,8}") +
                                  frame2("hero_3.png", "{{0,40},{6,4}}", false, "{-3,2}", "{20,12}"),
                              "atlas.png"));
  }
  // Both caches are shared by the whole process, so loaded frames and remembered failures would
  // otherwise carry over into the next test. The drain comes last to release whatever is still in
  // the pool once the caches are gone.
  void TearDown() override {
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    AutoreleasePool::current().drain();
  }
  SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }
  // On an empty cache and log: `xml` as bad.plist, loaded twice, failing both times.
  void loadBadSheetTwice(const std::string& xml, const char* what) {
    // Removing all frames also forgets failed sheets. Every case reuses the path bad.plist, so
    // without this the later cases would be turned away unread and log nothing.
    cache()->removeSpriteFrames();
    logs.clear();
    gfx_test::writeFile(dir / "bad.plist", xml);
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir / "bad.plist")) << what;
    // The second call must fail from memory; callers count the log lines afterwards to see that it
    // added none.
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir / "bad.plist")) << what;
  }

  TempDir dir;
  gfx_test::LogCapture logs;
};

TEST_F(SpriteFrameCacheTest, LoadsFramesWithTheirPacking) {
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(dir / "atlas.plist"));
  EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded(dir / "atlas.plist"));
  EXPECT_EQ(cache()->size(), 3u);

  SpriteFrame* plain = cache()->getSpriteFrameByName("hero_1.png");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getRect(), (Rect{0, 0, 20, 10}));
  EXPECT_FALSE(plain->isRotated());
  ASSERT_NE(plain->getTexture(), nullptr);
  // The texture is filed in the texture cache under the full path of the picture beside the sheet,
  // and the frames of a sheet share that one object.
  EXPECT_EQ(plain->getTexture(), TextureCache::getInstance()->getTextureForKey(dir / "atlas.png"));

  SpriteFrame* turned = cache()->getSpriteFrameByName("hero_2.png");
  ASSERT_NE(turned, nullptr);
  EXPECT_TRUE(turned->isRotated());
  EXPECT_EQ(turned->getOriginalSize(), (Size{30, 8}));

  SpriteFrame* trimmed = cache()->getSpriteFrameByName("hero_3.png");
  ASSERT_NE(trimmed, nullptr);
  EXPECT_EQ(trimmed->getOffset(), (Vec2{-3, 2}));
  EXPECT_EQ(trimmed->getOriginalSize(), (Size{20, 12}));
  EXPECT_EQ(trimmed->getTexture(), plain->getTexture());
  EXPECT_TRUE(logs.get().empty());
}

TEST_F(SpriteFrameCacheTest, MissingNamesAreNullAndLoadingTwiceIsHarmless) {
  // Asking for a name before its sheet is loaded must not mark it as missing for good; the same
  // name is found below.
  EXPECT_EQ(cache()->getSpriteFrameByName("hero_1.png"), nullptr);
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(dir / "atlas.plist"));
  SpriteFrame* first = cache()->getSpriteFrameByName("hero_1.png");
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(dir / "atlas.plist"));
  // The second load succeeds without rebuilding anything, so pointers handed out earlier still
  // match the cache.
  EXPECT_EQ(cache()->getSpriteFrameByName("hero_1.png"), first);
  EXPECT_EQ(cache()->size(), 3u);
  // Names are compared with regard to case.
  EXPECT_EQ(cache()->getSpriteFrameByName("Hero_1.png"), nullptr);
  EXPECT_EQ(cache()->getSpriteFrameByName(""), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovedSheetsKeepTheFramesThatAreStillShown) {
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(dir / "atlas.plist"));
  // Holds a reference of its own, taken before the removals. The next lines drop the frame
  // cache's, the texture cache's and the pool's references, so after them this one alone keeps the
  // frame and, through it, the texture.
  RefPtr<SpriteFrame> shown = cache()->getSpriteFrameByName("hero_2.png");
  cache()->removeSpriteFramesFromFile(dir / "atlas.plist");
  TextureCache::getInstance()->removeAllTextures();
  AutoreleasePool::current().drain();
  EXPECT_EQ(cache()->getSpriteFrameByName("hero_2.png"), nullptr);
  EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(dir / "atlas.plist"));
  // The frame and its texture live on with their holder.
  ASSERT_NE(shown->getTexture(), nullptr);
  EXPECT_EQ(shown->getTexture()->getPixelsWide(), 64);
  EXPECT_EQ(shown->getTexture()->getImage().pixel(63, 63)[0], 63);
  // And the sheet can come back.
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(dir / "atlas.plist"));
  EXPECT_NE(cache()->getSpriteFrameByName("hero_2.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetLeavesNamesAnotherSheetTookOver) {
  gfx_test::writeFile(dir / "other.plist",
                      sheet(frame2("hero_1.png", "{{1,1},{2,2}}", false, "{0,0}", "{2,2}") +
                                frame2("extra.png", "{{5,5},{3,3}}", false, "{0,0}", "{3,3}"),
                            "atlas.png", 2));
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(dir / "atlas.plist"));
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(dir / "other.plist"));
  // The sheet loaded later takes the name over, so the rectangle is now the one from other.plist.
  EXPECT_EQ(cache()->getSpriteFrameByName("hero_1.png")->getRect(), (Rect{1, 1, 2, 2}));
  // Removal goes by the sheet that holds a name now, not by the names the file lists: hero_2.png
  // goes, while hero_1.png belongs to other.plist and stays.
  cache()->removeSpriteFramesFromFile(dir / "atlas.plist");
  ASSERT_NE(cache()->getSpriteFrameByName("hero_1.png"), nullptr);
  EXPECT_EQ(cache()->getSpriteFrameByName("hero_1.png")->getRect(), (Rect{1, 1, 2, 2}));
  EXPECT_EQ(cache()->getSpriteFrameByName("hero_2.png"), nullptr);
  EXPECT_NE(cache()->getSpriteFrameByName("extra.png"), nullptr);
  cache()->removeSpriteFramesFromFile(dir / "other.plist");
  // The name taken over goes with its second owner, and the frame atlas.plist once had under it
  // does not come back.
  EXPECT_EQ(cache()->size(), 0u);
}

TEST_F(SpriteFrameCacheTest, FramesKeepTheNameTheyWereFirstCachedUnder) {
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(dir / "atlas.plist"));
  SpriteFrame* frame = cache()->getSpriteFrameByName("hero_2.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getName(), "hero_2.png");

  // Caching a frame again adds a second way to find the same object; it neither copies nor renames
  // it.
  cache()->addSpriteFrame(frame, "alias.png");
  EXPECT_EQ(cache()->getSpriteFrameByName("alias.png"), frame);
  EXPECT_EQ(frame->getName(), "hero_2.png");

  // A frame made straight from a texture has an empty name until it is first cached, and takes
  // that first cache name.
  SpriteFrame* loose = SpriteFrame::createWithTexture(frame->getTexture());
  EXPECT_EQ(loose->getName(), "");
  cache()->addSpriteFrame(loose, "loose.png");
  EXPECT_EQ(loose->getName(), "loose.png");
}

TEST_F(SpriteFrameCacheTest, TextureDefaultsToTheSheetNameWithPng) {
  gfx_test::writePng(dir / "plain.png", gfx_test::solidImage(8, 8, {1, 1, 1, 255}));
  // Written out by hand because sheet() always names a texture; this one has no metadata at all,
  // so plain.plist has to lead to plain.png.
  gfx_test::writeFile(dir / "plain.plist",
                      "<plist><dict><key>frames</key><dict>" +
                          frame2("p.png", "{{0,0},{8,8}}", false, "{0,0}", "{8,8}") +
                          "</dict></dict></plist>");
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(dir / "plain.plist"));
  EXPECT_EQ(cache()->getSpriteFrameByName("p.png")->getTexture()->getPath(), dir / "plain.png");
}

TEST_F(SpriteFrameCacheTest, AnUnreadableSheetLogsOneLineAndIsNotReadAgain) {
  const std::string good = frame2("ok.png", "{{0,0},{4,4}}", false, "{0,0}", "{4,4}");
  // The first text is cut after 120 characters, before its closing tags. The second puts a valid
  // frame ahead of the broken one, and the size of 0 checked below shows that not even that frame
  // is kept.
  const std::pair<const char*, std::string> cases[] = {
      {"bad XML", sheet(good, "atlas.png").substr(0, 120)},
      {"missing rectangle",
       sheet(good + "<key>bad.png</key><dict><key>rotated</key><false/></dict>", "atlas.png")},
      {"missing frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
  };
  for (const auto& [what, xml] : cases) {
    loadBadSheetTwice(xml, what);
    ASSERT_EQ(logs.get().size(), 1u) << what;
    EXPECT_NE(logs.get()[0].find(dir / "bad.plist"), std::string::npos) << "the line names the sheet";
    EXPECT_EQ(cache()->size(), 0u) << what;
    EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded(dir / "bad.plist")) << what;
  }
  logs.clear();
  EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir / "no-such.plist"));
  EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir / "no-such.plist"));
  // A sheet that does not exist is remembered like an unreadable one: two calls, one line.
  EXPECT_EQ(logs.get().size(), 1u);
}

TEST_F(SpriteFrameCacheTest, ASheetWhosePictureCannotBeUsedGivesPlaceholdersOfTheListedSizes) {
  const std::string frames = frame2("ok.png", "{{0,0},{4,4}}", false, "{0,0}", "{4,4}") +
                             frame2("trimmed.png", "{{4,0},{6,4}}", false, "{1,0}", "{30,20}");
  gfx_test::writeFile(dir / "garbage.png", "not a picture");
  // The atlas is 64 by 64. The frame big.png reaches x = 60 + 10 = 70. The rotated tall.png,
  // listed as 20 by 4, takes up 4 by 20 in the texture and reaches y = 50 + 20 = 70; without
  // swapping its sides it would end at 54 and wrongly seem to fit.
  const std::pair<const char*, std::string> cases[] = {
      {"missing texture", sheet(frames, "nowhere.png")},
      {"garbage texture", sheet(frames, "garbage.png")},
      {"frame outside the texture",
       sheet(frames + frame2("big.png", "{{60,0},{10,10}}", false, "{0,0}", "{10,10}"), "atlas.png")},
      {"rotated frame outside the texture",
       sheet(frames + frame2("tall.png", "{{0,50},{20,4}}", true, "{0,0}", "{20,4}"), "atlas.png")},
  };
  for (const auto& [what, xml] : cases) {
    loadBadSheetTwice(xml, what);
    EXPECT_EQ(logs.get().size(), std::string(what) == "garbage texture" ? 2u : 1u)
        << what << ": the sheet's line (and the texture cache's reason)";
    // Both of these frames fit the atlas, yet they become placeholders too: one frame outside the
    // texture makes the whole sheet fall back.
    SpriteFrame* ok = cache()->getSpriteFrameByName("ok.png");
    SpriteFrame* trimmed = cache()->getSpriteFrameByName("trimmed.png");
    ASSERT_TRUE(ok && trimmed) << what;
    EXPECT_TRUE(PlaceholderFrames::isPlaceholder(ok)) << what;
    EXPECT_EQ(ok->getOriginalSize(), (Size{4, 4})) << what;
    // The placeholder takes the listed source size of 30 by 20, not the packed 6 by 4.
    EXPECT_EQ(trimmed->getOriginalSize(), (Size{30, 20})) << what << ": the untrimmed size";
  }
}

TEST_F(SpriteFrameCacheTest, APlaceholderNeverHidesAnotherSheetsFrame) {
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(dir / "atlas.plist"));
  SpriteFrame* hero = cache()->getSpriteFrameByName("hero_1.png");
  gfx_test::writeFile(dir / "other.plist",
                      sheet(frame2("hero_1.png", "{{0,0},{4,4}}", false, "{0,0}", "{4,4}"), "nowhere.png"));
  EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir / "other.plist"));
  // The failed sheet supplies placeholders only for names that are free; hero_1.png already
  // belongs to the atlas and keeps the same object.
  EXPECT_EQ(cache()->getSpriteFrameByName("hero_1.png"), hero);
}

TEST_F(SpriteFrameCacheTest, AFailedSheetLoadsOnceItIsRemovedAndItsTextureExists) {
  gfx_test::writeFile(dir / "late.plist",
                      sheet(frame2("late.png", "{{0,0},{4,4}}", false, "{0,0}", "{4,4}"), "late.png"));
  EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir / "late.plist"));
  gfx_test::writePng(dir / "late.png", gfx_test::solidImage(4, 4, {0, 0, 0, 255}));
  // The picture is there by now, but the failure is remembered for the sheet, so it is not tried
  // again.
  EXPECT_FALSE(cache()->addSpriteFramesWithFile(dir / "late.plist")) << "remembered as failed";
  // Removing the sheet clears that memory, so the next load reads the sheet afresh and replaces
  // the placeholder with a real frame.
  cache()->removeSpriteFramesFromFile(dir / "late.plist");
  EXPECT_TRUE(cache()->addSpriteFramesWithFile(dir / "late.plist"));
  EXPECT_FALSE(PlaceholderFrames::isPlaceholder(cache()->getSpriteFrameByName("late.png")));
}

// A picture whose header reads but whose pixels do not: the sheet loads while it decodes, then is
// named once the decoding has failed, and its frames show the placeholder checkerboard.
TEST_F(SpriteFrameCacheTest, ASheetWhosePictureFailsToDecodeIsNamedAndShowsThePlaceholder) {
  gfx_test::writePng(dir / "cut.png", gfx_test::coordinateImage(64, 64));
  // A PNG starts with an 8-byte signature and a 25-byte header chunk, so 60 bytes keep the 33 that
  // tell the size and lose the picture data.
  std::filesystem::resize_file(dir / "cut.png", 60);  // the signature and the size, no pixels
  gfx_test::writeFile(dir / "cut.plist",
                      sheet(frame2("cut_1.png", "{{0,0},{20,10}}", false, "{0,0}", "{20,10}"), "cut.png"));
  // Must come before the load: the texture is then still being decoded when the sheet asks for it,
  // and the size from the header is enough to accept the frames.
  cache()->prefetchSheetTextures({dir / "cut.plist"});
  ASSERT_TRUE(cache()->addSpriteFramesWithFile(dir / "cut.plist"));
  SpriteFrame* frame = cache()->getSpriteFrameByName("cut_1.png");
  ASSERT_NE(frame, nullptr);
  // Has to precede the decodeFailed check, since the outcome is settled only once this wait is
  // over.
  const Image& pixels = frame->getTexture()->getImage();  // waits for the decoding
  EXPECT_TRUE(frame->getTexture()->decodeFailed());
  EXPECT_EQ(gfx_test::colorAt(pixels, 0, 0), (Color4B{255, 0, 255, 255})) << "the checkerboard's first square";
  SpriteFrameCache::checkDecodedSheets();
  // The second call finds the failure already reported and must not log it again.
  SpriteFrameCache::checkDecodedSheets();
  int namingTheSheet = 0;
  // Counts just the lines that name the sheet, so other messages about the picture do not disturb
  // the result.
  for (const std::string& line : logs.get()) namingTheSheet += line.find("cut.plist") != std::string::npos;
  EXPECT_EQ(namingTheSheet, 1) << "named once, by the sheet's name";
}

}  // namespace
}  // namespace engine
