/*
 * Hands out SDL2_ttf fonts from one lazily created cache, which owns them: callers must not close
 * a font, and pointers they hold dangle after destroyInstance. The destructor closes the fonts
 * before it stops the library, because TTF_CloseFont needs SDL2_ttf running.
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
  for (auto& entry : fonts_) TTF_CloseFont(entry.second);
  if (startedTtf_) TTF_Quit();
}

TTF_Font* FontCache::getFont(const std::string& file, int pointSize) {
  // The library is tested again because the constructor may have failed to start it.
  if (pointSize <= 0 || !TTF_WasInit()) return nullptr;
  const std::string path =
      FileUtils::getInstance()->fullPathForFilename(file.empty() ? systemFontFile_ : file);
  // The key holds the resolved path, so a changed system font or resource root leads to a
  // different entry instead of the old font.
  auto key = std::make_pair(path, pointSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pointSize);
  if (!font) {
    logOnce("font:" + path + ":" + std::to_string(pointSize), "FontCache: cannot open font '%s' at %d: %s",
            path.c_str(), pointSize, TTF_GetError());
    return nullptr;
  }
  fonts_.emplace(key, font);
  return font;
}

}  // namespace engine
