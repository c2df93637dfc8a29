/*
 * Collects the sorted names from the sheet files on the first lookup, then finds a frame by
 * comparing pointers with what the cache holds under each name.
 */
#include "host/driver/frame_names.h"

#include <algorithm>
#include <filesystem>

#include "engine/files/file_utils.h"
#include "engine/gfx/sheet_reader.h"
#include "engine/gfx/sprite_frame_cache.h"

namespace host {

void FrameNames::readSheetNames() {
  // Set before the folder test, so a missing folder is not searched again on later calls.
  read_ = true;
  namespace fs = std::filesystem;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::error_code error;
  fs::path root = fs::path(files->getResourceRoot()) / "res/plist";
  if (!fs::is_directory(root, error)) return;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() != ".plist") continue;
    auto sheet = engine::readSheet(files->getStringFromFile(it->path().string()));
    if (!sheet) continue;
    for (const auto& frame : sheet->frames) names_.push_back(frame.name);
  }
  std::sort(names_.begin(), names_.end());
  names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
}

std::string FrameNames::nameOf(const engine::SpriteFrame* frame) {
  if (!frame) return {};
  if (!read_) readSheetNames();
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  for (const auto& name : names_) {
    // Names are tried in sorted order, so the first match is the smallest name.
    if (cache->getSpriteFrameByName(name) == frame) return name;
  }
  return {};
}

}  // namespace host
