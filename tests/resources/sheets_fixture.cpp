/*
 * Reads the artwork manifest and the generated sheets into plain structs that the tests can
 * compare. Manifest rows are expanded into frame names, property lists are parsed by pugixml into
 * key and value maps and then into frames, and PNG sizes come from the file header without
 * decoding the picture. Malformed sheets and pictures give an empty optional, so the calling test
 * decides how to report them.
 */
#include "resources/sheets_fixture.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace gt_test {

std::string artManifestDir() {
  // Goes from this source file up to the root of the tree; lexically_normal removes the ".." parts
  // by text alone. The source tree must still be at the path it was compiled from.
  return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "tools" / "artgen" / "manifest")
      .lexically_normal()
      .string();
}

std::string resourceDir() {
  const char* dir = std::getenv("GT_RESOURCES");
  // getenv gives null for an unset variable, which a std::string must not be built from.
  return dir == nullptr ? "" : dir;
}

std::vector<ManifestRow> readArtManifest() {
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(artManifestDir())) {
    if (e.path().extension() == ".tsv") files.push_back(e.path());
  }
  // Directory order is unspecified; sorting keeps the row order the same on every machine.
  std::sort(files.begin(), files.end());
  std::vector<ManifestRow> rows;
  for (const auto& f : files) {
    std::ifstream in(f);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> cols;
      std::stringstream ss(line);
      std::string col;
      while (std::getline(ss, col, '\t')) cols.push_back(col);
      // The size is in the fifth column, so shorter lines cannot be used and are passed over.
      if (cols.size() < 5) continue;
      ManifestRow row;
      row.sheet = cols[0];
      // A size such as "64x32" gives width 64 and height 32; without a match both stay 0.
      std::sscanf(cols[4].c_str(), "%dx%d", &row.width, &row.height);
      // "-" marks a single name used as it is. Otherwise the column is a count: "Walk" with 3
      // gives Walk1, Walk2 and Walk3.
      if (cols[2] == "-") {
        row.names.push_back(cols[1]);
      } else {
        int n = std::atoi(cols[2].c_str());
        for (int i = 1; i <= n; ++i) row.names.push_back(cols[1] + std::to_string(i));
      }
      rows.push_back(row);
    }
  }
  return rows;
}

bool parsePair(const std::string& s, double& a, double& b) {
  // Spaces in the format match any amount of white space, including none, so "{1, 2}" and "{1,2}"
  // both parse.
  return std::sscanf(s.c_str(), " {%lf ,%lf }", &a, &b) == 2;
}

std::optional<Rect> parseRect(const std::string& s) {
  Rect r;
  if (std::sscanf(s.c_str(), " {{%lf ,%lf },{%lf ,%lf }}", &r.x, &r.y, &r.w, &r.h) != 4) return std::nullopt;
  return r;
}

namespace {

// A plist <dict> as key -> value node.
std::map<std::string, pugi::xml_node> dictEntries(pugi::xml_node dict) {
  std::map<std::string, pugi::xml_node> out;
  for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
    // In a property list the value is the element right after its key. A repeated key keeps its
    // last value.
    pugi::xml_node v = k.next_sibling();
    out[k.child_value()] = v;
  }
  return out;
}

}  // namespace

std::optional<Sheet> readSheet(const std::string& plistPath) {
  pugi::xml_document doc;
  if (!doc.load_file(plistPath.c_str())) return std::nullopt;
  pugi::xml_node root = doc.child("plist").child("dict");
  auto top = dictEntries(root);
  if (!top.count("frames") || !top.count("metadata")) return std::nullopt;
  Sheet sheet;
  for (const auto& [name, node] : dictEntries(top["frames"])) {
    // A missing key gives an empty node with empty text, which the parsers below refuse, so an
    // incomplete frame makes the whole sheet unreadable.
    auto e = dictEntries(node);
    SheetFrame f;
    auto frame = parseRect(e["frame"].child_value());
    auto src = parseRect(e["sourceColorRect"].child_value());
    if (!frame || !src) return std::nullopt;
    f.frame = *frame;
    f.sourceColorRect = *src;
    if (!parsePair(e["offset"].child_value(), f.offsetX, f.offsetY)) return std::nullopt;
    if (!parsePair(e["sourceSize"].child_value(), f.sourceW, f.sourceH)) return std::nullopt;
    // A plist boolean is an element, <true/> or <false/>, so its name is the value. A missing
    // entry counts as rotated.
    f.rotated = std::string(e["rotated"].name()) != "false";
    sheet.frames[name] = f;
  }
  auto meta = dictEntries(top["metadata"]);
  sheet.format = std::atoi(meta["format"].child_value());
  sheet.textureFileName = meta["textureFileName"].child_value();
  if (!parsePair(meta["size"].child_value(), sheet.atlasW, sheet.atlasH)) return std::nullopt;
  return sheet;
}

std::optional<std::pair<int, int>> pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then 4
  // each for width and height.
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature, kSignature + 8, head) || std::string(reinterpret_cast<char*>(head + 12), 4) != "IHDR") {
    return std::nullopt;
  }
  // PNG numbers are big-endian: 00 00 04 00 is 1024. The casts to unsigned keep a high first byte
  // from overflowing int in the shift.
  auto be32 = [&](int at) {
    return static_cast<int>((static_cast<unsigned>(head[at]) << 24) | (static_cast<unsigned>(head[at + 1]) << 16) |
                            (static_cast<unsigned>(head[at + 2]) << 8) | head[at + 3]);
  };
  return std::make_pair(be32(16), be32(20));
}

}  // namespace gt_test
