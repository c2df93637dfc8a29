#pragma once
// The texture cache: image files loaded once and shared, keyed by their full path.
//
// `addImage` resolves a relative name against the resource root (FileUtils), loads the file the
// first time and hands out the same texture afterwards. A missing or unreadable file gives null
// and one log line for the path, and the failure is remembered with what the file was then
// (missing, or its size and time of change): asking again for an unchanged file answers null at
// once, without decoding or logging. Once the file appears or changes (the game writes downloaded
// pictures into the writable folder), the next `addImage` of that path loads it.
// Removing a path forgets the cache's reference; sprites that still show the texture keep theirs.
//
// `prefetchImage` starts decoding a file on a worker thread of its own. The `addImage` of that
// path then gives at once a texture of the size the file's header names whose pixels arrive
// with the decoding (Texture::createPending: the first draw waits for them, so nothing is ever
// drawn incomplete); a file without a readable PNG header waits for its decoding instead. Only
// the decoding leaves the main thread: textures are made (and uploaded to the renderer) on the
// main thread. A decoding still running when its texture goes is waited for.

#include <future>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/ref.h"
#include "engine/files/file_state.h"
#include "engine/gfx/texture.h"

namespace engine {

class TextureCache {
public:
  static TextureCache* getInstance();
  static void destroyInstance();

  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of the image at `path` (relative = under the resource root), or null.
  Texture* addImage(const std::string& path);
  // Starts decoding `path` in the background; nothing for a cached or already started path.
  void prefetchImage(const std::string& path);
  // The cached texture for `path`, or null; never loads.
  Texture* getTextureForKey(const std::string& path) const;
  void removeTextureForKey(const std::string& path);
  void removeAllTextures();
  std::size_t size() const { return textures_.size(); }

private:
  TextureCache() = default;
  ~TextureCache() = default;

  std::unordered_map<std::string, RefPtr<Texture>> textures_;  // full path -> texture
  std::unordered_map<std::string, FileState> failures_;        // full path -> the file that failed
  std::unordered_map<std::string, std::future<std::optional<Image>>> prefetches_;  // full path -> decoding
};

}  // namespace engine
