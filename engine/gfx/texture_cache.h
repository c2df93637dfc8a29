#pragma once
// The texture cache: image files loaded once and shared, keyed by their full path.
//
// `addImage` resolves a relative name against the resource root (FileUtils), loads the file the
// first time and hands out the same texture afterwards. A missing or unreadable file gives null
// and one log line, and the failure is not remembered: once the file exists (the game writes
// downloaded pictures into the writable folder), the next `addImage` of that path loads it.
// Removing a path forgets the cache's reference; sprites that still show the texture keep theirs.
//
// `prefetchImage` starts decoding a file on a worker thread of its own; the `addImage` of that
// path then takes the decoded pixels, waiting for them if they are not ready, so nothing is ever
// drawn before its picture is complete. Only the decoding leaves the main thread: textures are
// made (and uploaded to the renderer) on the main thread. A prefetch still running when the cache
// goes is waited for.

#include <future>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/ref.h"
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

  struct Decoded {
    std::optional<Image> image;
    std::string error;
  };
  std::unordered_map<std::string, RefPtr<Texture>> textures_;  // full path -> texture
  std::unordered_map<std::string, std::future<Decoded>> prefetches_;  // full path -> decoding
};

}  // namespace engine
