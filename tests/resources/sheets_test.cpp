// The generated sprite sheets against the artwork manifest: every frame the manifest lists is
// in its sheet with its canvas size, every sheet's atlas exists and matches its metadata,
// frames are cropped consistently and sit inside the atlas without overlapping, and the
// pictures loaded from files exist.
#include "resources/sheets_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

namespace gt_test {
namespace {

// The sheets the game loads by name (the nine at start-up, the intro sheet, one per gun).
const char* const kGameSheets[] = {
    "BG/GamePlayBG1",          "GamePlay/GamePlayer1",     "UI/GameUI1",
    "Zombie/GameBossZombie1",  "Zombie/GameBossZombie2",   "Zombie/GameNormalZombie1",
    "Zombie/GameMediumZombie1", "Zombie/GamePitZombie1",   "GamePlay/GamePowerup1",
    "GamePlay/PlayerIntro1",   "Guns/Drunkard",            "Guns/Powerbolt",
    "Guns/Electro",            "Guns/Sonar",               "Guns/Pepper",
    "Guns/Plasma",             "Guns/Sniper",              "Guns/Zombiespray",
    "Guns/Jumboice",           "Guns/Skullbow",            "Guns/Radical",
    "Guns/Ultimate",
};

// The manifest and every sheet it names are read once for the whole suite and then only looked at
// by the tests, through two static pointers. The map holds an entry for each sheet the manifest
// names, even one whose plist could not be read, so a test can tell an unlisted sheet from an
// unreadable one.
class SheetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    rows_ = new std::vector<ManifestRow>(readArtManifest());
    sheets_ = new std::map<std::string, std::optional<Sheet>>();
    for (const ManifestRow& row : *rows_) {
      // Several rows may name the same sheet, so the count check parses each plist once. A failed
      // read is stored as an empty optional. Rows marked "file" are loose pictures and have no
      // plist to read.
      if (row.sheet != "file" && !sheets_->count(row.sheet)) (*sheets_)[row.sheet] = readSheet(plistPath(row.sheet));
    }
  }
  static void TearDownTestSuite() {
    delete rows_;
    delete sheets_;
    rows_ = nullptr;
    sheets_ = nullptr;
  }
  // A fatal failure here skips the test body. Without these two checks an empty manifest would let
  // the loops below run zero times and pass.
  void SetUp() override {
    ASSERT_FALSE(resourceDir().empty()) << "GT_RESOURCES must name the generated resource folder";
    ASSERT_FALSE(rows_->empty()) << "no manifest rows under " << artManifestDir();
  }

  static std::string plistPath(const std::string& sheet) { return resourceDir() + "/res/plist/" + sheet + ".plist"; }
  // Gives null both for a name the manifest lacks and for a plist that failed to parse. It looks
  // up with find, because operator[] would add an empty entry that later tests iterating over the
  // map would trip on. The pointer stays good until the suite is torn down.
  static const Sheet* sheet(const std::string& name) {
    auto it = sheets_->find(name);
    return it == sheets_->end() || !it->second ? nullptr : &*it->second;
  }

  static std::vector<ManifestRow>* rows_;
  static std::map<std::string, std::optional<Sheet>>* sheets_;
};

std::vector<ManifestRow>* SheetsTest::rows_ = nullptr;
std::map<std::string, std::optional<Sheet>>* SheetsTest::sheets_ = nullptr;

TEST_F(SheetsTest, EveryGameSheetHasAFrameListAndAnAtlasOfTheStatedSize) {
  for (const char* name : kGameSheets) {
    SCOPED_TRACE(name);
    // Checked before the lookup so that a gap in the manifest and a broken plist give different
    // messages, since sheet() answers null for both.
    ASSERT_TRUE(sheets_->count(name)) << "the manifest has no frames for this sheet";
    const Sheet* s = sheet(name);
    ASSERT_NE(s, nullptr) << "missing or unreadable " << plistPath(name);
    EXPECT_EQ(s->format, 2);
    // The texture name is resolved against the plist's own folder, so the atlas for "Guns/Sonar"
    // is sought under res/plist/Guns.
    std::filesystem::path png = std::filesystem::path(plistPath(name)).parent_path() / s->textureFileName;
    auto size = pngSize(png.string());
    ASSERT_TRUE(size.has_value()) << "texture " << png << " is missing or not a PNG";
    EXPECT_EQ(size->first, s->atlasW);
    EXPECT_EQ(size->second, s->atlasH);
    EXPECT_LE(size->first, 4096);
    EXPECT_LE(size->second, 4096);
  }
}

TEST_F(SheetsTest, EachSheetHoldsExactlyTheManifestFramesAtTheirCanvasSize) {
  // Sets, so a name listed by two rows counts once, as it does in the sheet's own map of frames.
  std::map<std::string, std::set<std::string>> expected;
  for (const ManifestRow& row : *rows_) {
    if (row.sheet == "file") continue;
    const Sheet* s = sheet(row.sheet);
    ASSERT_NE(s, nullptr) << row.sheet;
    for (const std::string& name : row.names) {
      expected[row.sheet].insert(name);
      auto it = s->frames.find(name);
      ASSERT_NE(it, s->frames.end()) << name << " is not in " << row.sheet;
      EXPECT_EQ(it->second.sourceW, row.width) << name;
      EXPECT_EQ(it->second.sourceH, row.height) << name;
    }
  }
  // Every expected name was found above, so an equal count means the two sets are the same. With
  // 10 expected names and 11 frames, one frame is not in the manifest.
  for (const auto& [name, names] : expected) {
    const auto* loaded = sheet(name);
    ASSERT_NE(loaded, nullptr) << name;
    EXPECT_EQ(loaded->frames.size(), names.size()) << name << " holds frames the manifest does not list";
  }
}

TEST_F(SheetsTest, CropsAreConsistentWithTheirOffsets) {
  for (const auto& [name, parsed] : *sheets_) {
    ASSERT_TRUE(parsed.has_value()) << name;
    for (const auto& [frameName, f] : parsed->frames) {
      SCOPED_TRACE(name + ": " + frameName);
      // SheetFrame starts with rotated set to true, so a frame whose flag was never filled in
      // fails here too.
      EXPECT_FALSE(f.rotated);
      // The crop is stored unscaled: the rectangle in the atlas and the one in the canvas may
      // differ in position but not in size.
      EXPECT_EQ(f.frame.w, f.sourceColorRect.w);
      EXPECT_EQ(f.frame.h, f.sourceColorRect.h);
      EXPECT_GE(f.frame.w, 1);
      EXPECT_GE(f.frame.h, 1);
      EXPECT_GE(f.sourceColorRect.x, 0);
      EXPECT_GE(f.sourceColorRect.y, 0);
      EXPECT_LE(f.sourceColorRect.x + f.sourceColorRect.w, f.sourceW);
      EXPECT_LE(f.sourceColorRect.y + f.sourceColorRect.h, f.sourceH);
      // Offset: crop centre minus canvas centre, with y pointing up.
      EXPECT_DOUBLE_EQ(f.offsetX, f.sourceColorRect.x + f.sourceColorRect.w / 2 - f.sourceW / 2);
      // The canvas counts y downwards and the offset upwards, hence the swapped order. On a canvas
      // 100 high, a crop at y 10 with height 40 has its centre at 30, so its offset is 50 - 30 =
      // 20, above the middle.
      EXPECT_DOUBLE_EQ(f.offsetY, f.sourceH / 2 - (f.sourceColorRect.y + f.sourceColorRect.h / 2));
    }
  }
}

TEST_F(SheetsTest, FramesLieInsideTheAtlasWithoutOverlapping) {
  for (const auto& [name, parsed] : *sheets_) {
    ASSERT_TRUE(parsed.has_value()) << name;
    std::vector<std::pair<std::string, Rect>> rects;
    for (const auto& [frameName, f] : parsed->frames) {
      EXPECT_GE(f.frame.x, 0) << frameName;
      EXPECT_GE(f.frame.y, 0) << frameName;
      EXPECT_LE(f.frame.x + f.frame.w, parsed->atlasW) << frameName;
      EXPECT_LE(f.frame.y + f.frame.h, parsed->atlasH) << frameName;
      rects.emplace_back(frameName, f.frame);
    }
    // Starting j after i compares each pair once and never a frame with itself.
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const Rect& a = rects[i].second;
        const Rect& b = rects[j].second;
        // Two rectangles are apart if one ends at or before the start of the other on either axis.
        // Touching edges pass: a frame at x 0 with width 10 and one at x 10 do not overlap, so no
        // padding is demanded.
        bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << name << ": " << rects[i].first << " overlaps " << rects[j].first;
      }
    }
  }
}

// For "file" rows the names are paths below the resource folder, extension included, rather than
// frame names inside a sheet.
TEST_F(SheetsTest, PicturesLoadedFromFilesExistAtTheirSize) {
  std::set<std::string> files;
  for (const ManifestRow& row : *rows_) {
    if (row.sheet != "file") continue;
    for (const std::string& name : row.names) {
      files.insert(name);
      auto size = pngSize(resourceDir() + "/" + name);
      ASSERT_TRUE(size.has_value()) << name << " is missing or not a PNG";
      EXPECT_EQ(size->first, row.width) << name;
      EXPECT_EQ(size->second, row.height) << name;
    }
  }
  // Two names that must be among the rows; they also keep the test from passing when the manifest
  // has no "file" rows at all.
  EXPECT_TRUE(files.count("SplashImage.png"));
  EXPECT_TRUE(files.count("res/PNG/TMorl_MenuToGameTransition_ToxicFogQuadrant.png"));
}

TEST(SheetsFixtureTest, ParsesFrameListGeometry) {
  auto r = parseRect("{{12,34},{5.5,6}}");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->x, 12);
  EXPECT_EQ(r->y, 34);
  EXPECT_EQ(r->w, 5.5);
  EXPECT_EQ(r->h, 6);
  double a = 0, b = 0;
  EXPECT_TRUE(parsePair("{-1.5,2}", a, b));
  EXPECT_EQ(a, -1.5);
  EXPECT_EQ(b, 2);
  // Each parser must refuse the wrong shape: a plain pair is not a rectangle, and a pair needs its
  // braces.
  EXPECT_FALSE(parseRect("{12,34}").has_value());
  EXPECT_FALSE(parsePair("12,34", a, b));
}

}  // namespace
}  // namespace gt_test
