/*
 * Hands property-list texts built in memory to readSheet and checks the description that comes
 * back, or the error text when none does. The plist helper supplies the XML shell, so a test
 * spells out just its frame entries and metadata, and byName finds the results, which leaves the
 * order of the frames open. The accepted sheets cover two sets of key names and the values worked
 * out when keys are absent. The refused ones show that a single bad entry costs the whole sheet.
 */
#include "engine/gfx/sheet_reader.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Both arguments are pasted in unescaped as the contents of a dict, so they must be well-formed
// runs of keys and values. An empty metadata gives an empty dict: a sheet with neither a format
// nor a texture name.
std::string plist(const std::string& frames, const std::string& metadata) {
  return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
         "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

// The result points into sheet.frames, so it is good only while the sheet lives and its frames
// stay put. An unknown name gives nullptr, which the tests assert against before they use the
// frame.
const SheetFrame* byName(const SheetDescription& sheet, const std::string& name) {
  for (const SheetFrame& f : sheet.frames) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

TEST(SheetReader, Format2WithRotatedAndTrimmedFrames) {
  auto sheet = readSheet(plist(
      "<key>plain.png</key><dict>"
      "<key>frame</key><string>{{2,3},{10,20}}</string><key>offset</key><string>{0,0}</string>"
      "<key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{10,20}}</string>"
      "<key>sourceSize</key><string>{10,20}</string></dict>"
      "<key>turned.png</key><dict>"
      "<key>frame</key><string>{{20,0},{30,8}}</string><key>offset</key><string>{0,0}</string>"
      "<key>rotated</key><true/><key>sourceSize</key><string>{30,8}</string></dict>"
      "<key>trimmed.png</key><dict>"
      "<key>frame</key><string>{{0,30},{6,4}}</string><key>offset</key><string>{-3,2}</string>"
      "<key>rotated</key><false/><key>sourceColorRect</key><string>{{4,0},{6,4}}</string>"
      "<key>sourceSize</key><string>{20,12}</string></dict>",
      "<key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string>"));
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->textureFileName, "sheet.png");
  ASSERT_EQ(sheet->frames.size(), 3u);

  const SheetFrame* plain = byName(*sheet, "plain.png");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->rect, (Rect{2, 3, 10, 20}));
  EXPECT_FALSE(plain->rotated);
  EXPECT_EQ(plain->originalSize, (Size{10, 20}));

  const SheetFrame* turned = byName(*sheet, "turned.png");
  ASSERT_TRUE(turned);
  EXPECT_TRUE(turned->rotated);
  EXPECT_EQ(turned->rect.size, (Size{30, 8}));  // the upright size

  const SheetFrame* trimmed = byName(*sheet, "trimmed.png");
  ASSERT_TRUE(trimmed);
  // The written offset wins over the one the kept rectangle would give: that centre is (4 + 3, 0 +
  // 2) = (7, 2) against (10, 6), which would make (-3, 4) with y up.
  EXPECT_EQ(trimmed->offset, (Vec2{-3, 2}));
  EXPECT_EQ(trimmed->originalSize, (Size{20, 12}));
}

TEST(SheetReader, Format3KeysAndAliases) {
  auto sheet = readSheet(plist(
      "<key>hero.png</key><dict>"
      "<key>aliases</key><array><string>hero_copy.png</string></array>"
      "<key>spriteOffset</key><string>{1,-1}</string><key>spriteSize</key><string>{8,6}</string>"
      "<key>spriteSourceSize</key><string>{12,10}</string>"
      "<key>textureRect</key><string>{{4,5},{8,6}}</string>"
      "<key>textureRotated</key><true/></dict>",
      "<key>format</key><integer>3</integer>"
      "<key>realTextureFileName</key><string>real.png</string>"
      "<key>textureFileName</key><string>other.png</string>"));
  ASSERT_TRUE(sheet);
  // Both texture names are present and differ, so this pins down which one takes precedence.
  EXPECT_EQ(sheet->textureFileName, "real.png");
  // An alias comes out as a frame of its own with the same values, found by name like the frame it
  // copies.
  for (const char* name : {"hero.png", "hero_copy.png"}) {
    const SheetFrame* f = byName(*sheet, name);
    ASSERT_TRUE(f) << name;
    EXPECT_EQ(f->rect, (Rect{4, 5, 8, 6}));
    EXPECT_TRUE(f->rotated);
    EXPECT_EQ(f->offset, (Vec2{1, -1}));
    EXPECT_EQ(f->originalSize, (Size{12, 10}));
  }
}

TEST(SheetReader, DefaultsAndOffsetFromTheKeptRectangle) {
  // No offset key: the kept rectangle's centre (14, 7) lies 4 right of and 1 below the original's
  // centre (10, 6) in top-left coordinates, which is the offset (4, -1) with y up.
  auto sheet = readSheet(plist(
      "<key>a</key><dict><key>frame</key><string>{{0,0},{4,2}}</string>"
      "<key>sourceColorRect</key><string>{{12,6},{4,2}}</string>"
      "<key>sourceSize</key><string>{20,12}</string></dict>"
      "<key>b</key><dict><key>frame</key><string>{{0,0},{5,7}}</string></dict>",
      ""));
  ASSERT_TRUE(sheet);
  const SheetFrame* a = byName(*sheet, "a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->offset, (Vec2{4, -1}));
  // Frame b lists nothing but its rectangle, so it counts as upright and untrimmed: no offset, and
  // an original size equal to the rectangle's 5 by 7.
  const SheetFrame* b = byName(*sheet, "b");
  ASSERT_TRUE(b);
  EXPECT_FALSE(b->rotated);
  EXPECT_EQ(b->offset, (Vec2{0, 0}));
  EXPECT_EQ(b->originalSize, (Size{5, 7}));
  // A missing texture name is no error here; it stays empty for the caller to fill in.
  EXPECT_TRUE(sheet->textureFileName.empty());
}

TEST(SheetReader, RejectsFaultySheetsAsAWhole) {
  // A valid entry placed ahead of the faulty one, so a reader that kept the frames it had already
  // understood would fail these cases.
  const std::string good = "<key>ok</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>";
  const std::pair<const char*, std::string> cases[] = {
      {"bad XML", "<plist><dict><key>frames</key><dict>"},
      {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
      {"frames not a dict", "<plist><dict><key>frames</key><array/></dict></plist>"},
      {"frame without rectangle",
       plist(good + "<key>x</key><dict><key>offset</key><string>{0,0}</string></dict>", "")},
      {"rectangle with 2 numbers",
       plist(good + "<key>x</key><dict><key>frame</key><string>{1,2}</string></dict>", "")},
      {"negative size",
       plist(good + "<key>x</key><dict><key>frame</key><string>{{0,0},{-1,2}}</string></dict>", "")},
      {"bad offset",
       plist(good + "<key>x</key><dict><key>frame</key><string>{{0,0},{1,2}}</string>"
                    "<key>offset</key><string>{a}</string></dict>", "")},
      {"format 0", plist(good, "<key>format</key><integer>0</integer>")},
      {"format 4", plist(good, "<key>format</key><integer>4</integer>")},
      {"format beyond any int", plist(good, "<key>format</key><integer>3e94</integer>")},
  };
  for (const auto& [what, xml] : cases) {
    // Fresh for each case, so that a message left by an earlier one cannot satisfy the check
    // below.
    std::string error;
    EXPECT_FALSE(readSheet(xml, &error)) << what;
    EXPECT_FALSE(error.empty()) << what;
  }
}

}  // namespace
}  // namespace engine
