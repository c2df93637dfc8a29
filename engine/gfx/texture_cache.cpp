/*
 * Maps full paths to textures so that a picture is loaded once and then shared. addImage tries the
 * cache, then the remembered failures, then a running prefetch, and only then decodes on the
 * calling thread. A failure is stored with the file's state, so an unchanged bad file is not
 * decoded again.
 */
#include "engine/gfx/texture_cache.h"

#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/png_codec.h"

namespace engine {
namespace {

TextureCache*& instance() {
  static TextureCache* cache = nullptr;
  return cache;
}

std::string fullPath(const std::string& path) {
  return FileUtils::getInstance()->fullPathForFilename(path);
}

}  // namespace

TextureCache* TextureCache::getInstance() {
  if (!instance()) instance() = new TextureCache();
  return instance();
}

void TextureCache::destroyInstance() {
  delete instance();
  instance() = nullptr;
}

Texture* TextureCache::addImage(const std::string& path) {
  if (path.empty()) return nullptr;
  const std::string key = fullPath(path);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
  // Taken before loading, so a file replaced during a failed load can still differ from the
  // recorded state and be tried again.
  const FileState state = fileStateOf(key);
  auto failed = failures_.find(key);
  if (failed != failures_.end() && failed->second == state) return nullptr;
  // A file that changes and fails again is retried but not logged again; a successful load clears
  // the record.
  const bool firstFailure = failed == failures_.end();
  std::string error = "the file is missing or not a picture";
  std::optional<Image> image;
  if (auto it = prefetches_.find(key); it != prefetches_.end()) {
    // Moved out before the entry is erased, because destroying an unfinished std::async future
    // would block until its task ends.
    std::future<std::optional<Image>> decoding = std::move(it->second);
    prefetches_.erase(it);
    int width = 0, height = 0;
    // Only the size is needed here, so the texture can be returned while its pixels are still
    // decoding. Without a size, the code below waits for the result and then falls back to the
    // general loader.
    if (readPngSize(key, width, height)) {
      Texture* texture = Texture::createPending(width, height, std::move(decoding));
      texture->setPath(key);
      textures_.emplace(key, texture);
      return texture;
    }
    image = decoding.get();
    if (!image) image = loadImageFile(key, &error);  // SDL2_image's formats, on this thread
  } else {
    image = loadImageFile(key, &error);
  }
  Texture* texture = image ? Texture::createWithImage(std::move(*image)) : nullptr;
  if (!texture) {
    if (firstFailure) {
      // The optional stays set after its contents are moved out, so a value here means that
      // decoding worked but gave an empty image.
      if (image) error = "it has no pixels";
      log("TextureCache: cannot load image '%s': %s", key.c_str(), error.c_str());
    }
    failures_[key] = state;
    return nullptr;
  }
  failures_.erase(key);
  texture->setPath(key);
  textures_.emplace(key, texture);
  return texture;
}

void TextureCache::prefetchImage(const std::string& path) {
  if (path.empty()) return;
  const std::string key = fullPath(path);
  // A second request for a picture already loaded or under way starts no new thread.
  if (textures_.count(key) || prefetches_.count(key)) return;
  // libpng only: SDL keeps per-thread state (its error message) that a short-lived thread leaks.
  prefetches_.emplace(key, std::async(std::launch::async, [key]() -> std::optional<Image> {
                        Image image;
                        std::string error;
                        if (readPng(key, image, error)) return image;
                        return std::nullopt;
                      }));
}

// Only looks up: it neither loads the picture nor collects a prefetch.
Texture* TextureCache::getTextureForKey(const std::string& path) const {
  auto it = textures_.find(fullPath(path));
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& path) { textures_.erase(fullPath(path)); }

// With the failures forgotten, the next addImage reads a bad file again and logs it again.
// Prefetches stay available to a later addImage.
void TextureCache::removeAllTextures() {
  textures_.clear();
  failures_.clear();
}

}  // namespace engine
