/*
 * Opens fonts on demand and keeps them, along with the files that failed, until destroyInstance.
 * The cache owns the fonts it hands out, so callers must not close them or use them after that
 * call.
 */
#include "engine/gfx/font_cache.h"

#include <SDL2/SDL_ttf.h>

#include "engine/base/log.h"
#include "engine/files/file_utils.h"

namespace engine {
namespace {

FontCache*& instance() {
  static FontCache* cache = nullptr;
  return cache;
}

}  // namespace

FontCache* FontCache::getInstance() {
  if (!instance()) instance() = new FontCache();
  return instance();
}

void FontCache::destroyInstance() {
  delete instance();
  instance() = nullptr;
}

FontCache::FontCache() {
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      log("FontCache: SDL2_ttf does not start: %s", TTF_GetError());
      return;
    }
    startedTtf_ = true;
  }
}

FontCache::~FontCache() {
  // Fonts are closed before TTF_Quit, which must not run while any are open.
  for (auto& entry : fonts_) TTF_CloseFont(entry.second);
  if (startedTtf_) TTF_Quit();
}

TTF_Font* FontCache::getFont(const std::string& file, int pointSize) {
  if (pointSize <= 0 || !TTF_WasInit()) return nullptr;
  const std::string path =
      FileUtils::getInstance()->fullPathForFilename(file.empty() ? systemFontFile_ : file);
  auto key = std::make_pair(path, pointSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // Taken before the open, so a file replaced during the attempt differs from the remembered state
  // and is tried again.
  const FileState state = fileStateOf(path);
  auto failed = failures_.find(path);
  if (failed != failures_.end() && failed->second == state) return nullptr;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pointSize);
  if (!font) {
    // A file that does not open at one size opens at none: one line for the file.
    if (failed == failures_.end()) log("FontCache: cannot open font '%s': %s", path.c_str(), TTF_GetError());
    failures_[path] = state;
    return nullptr;
  }
  // Forgetting the failure lets a later one for this path be logged again.
  failures_.erase(path);
  fonts_.emplace(key, font);
  return font;
}

}  // namespace engine
