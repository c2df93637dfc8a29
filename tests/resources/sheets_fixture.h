// Test helpers for the generated sprite sheets: the artwork manifest as the tests see it, a
// reader for the sheets' property lists, and the size of a PNG file.
//
// The manifest is read straight from tools/artgen/manifest/*.tsv in the source tree (found
// relative to this file), so the tests check the build output against the same list the
// generator drew from. The resource folder comes from the GT_RESOURCES environment variable.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gt_test {

// One manifest row expanded: the frame names it yields and their canvas size.
struct ManifestRow {
  std::string sheet;               // "Zombie/GameNormalZombie1" or "file"
  std::vector<std::string> names;  // single name, or prefix1 ... prefixN
  int width = 0, height = 0;
};

std::vector<ManifestRow> readArtManifest();
std::string artManifestDir();
// GT_RESOURCES, or "" when unset.
std::string resourceDir();

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
};

struct SheetFrame {
  Rect frame;            // in the atlas
  double offsetX = 0, offsetY = 0;
  bool rotated = true;   // must come out false
  Rect sourceColorRect;  // in the canvas
  double sourceW = 0, sourceH = 0;
};

struct Sheet {
  std::map<std::string, SheetFrame> frames;
  int format = 0;
  std::string textureFileName;
  double atlasW = 0, atlasH = 0;
};

// Parses a frame-list plist; empty when the file is missing or not a frame list.
std::optional<Sheet> readSheet(const std::string& plistPath);

// "{{x,y},{w,h}}" and "{a,b}" as used by the frame lists.
std::optional<Rect> parseRect(const std::string& s);
bool parsePair(const std::string& s, double& a, double& b);

// Width and height from a PNG's header; empty when it is not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& path);

}  // namespace gt_test
