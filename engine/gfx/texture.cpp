/*
 * Keeps the pixels in memory and derives the SDL upload and the grey twin from them on demand.
 * Both go through getImage, the one place where a pending decode is collected, so either may block
 * on first use. The constructor and destructor maintain a set of live textures, through which
 * forgetRenderer finds the uploads of a renderer that is going away.
 */
#include "engine/gfx/texture.h"

#include <chrono>

#include <SDL2/SDL.h>

#include <unordered_set>

#include "engine/base/log.h"

namespace engine {
namespace {

// Every live texture, so that a renderer going away can reach the ones it uploaded. Main thread.
std::unordered_set<Texture*>& liveTextures() {
  static std::unordered_set<Texture*> textures;
  return textures;
}

}  // namespace

Texture* Texture::createWithImage(Image image) {
  if (image.empty()) return nullptr;
  return autoreleased(new Texture(std::move(image)));
}

Texture::Texture(Image image) : image_(std::move(image)), width_(image_.width), height_(image_.height) {
  liveTextures().insert(this);
}

// Starts from an empty image and takes the size from the arguments, so layout can use it before
// the pixels arrive.
Texture* Texture::createPending(int width, int height, std::future<std::optional<Image>> pixels) {
  if (width <= 0 || height <= 0) return nullptr;
  auto* texture = new Texture(Image());
  texture->width_ = width;
  texture->height_ = height;
  texture->pending_ = std::move(pixels);
  return autoreleased(texture);
}

const Image& Texture::getImage() const {
  if (pending_.valid()) {
    std::optional<Image> pixels = pending_.get();
    // The size must match the promised one, since callers may already have relied on it: 64 x 32
    // pixels delivered for a 64 x 64 texture count as a failure. Taking the result leaves the
    // future invalid, so this block runs once.
    if (pixels && pixels->width == width_ && pixels->height == height_) {
      image_ = std::move(*pixels);
    } else {
      image_ = placeholderImage(width_, height_);
      decodeFailed_ = true;
      logOnce("texture-decode:" + path_, "Texture: the picture '%s' could not be decoded: it shows a placeholder",
              path_.c_str());
    }
  }
  return image_;
}

bool Texture::pixelsArrived() const {
  if (!pending_.valid()) return true;
  // A zero wait only polls. The future must come from a task that is really running, because a
  // deferred one never reports ready.
  if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  // Cannot block now; it stores the pixels and settles decodeFailed_ before the caller asks for
  // it.
  getImage();
  return true;
}

Texture::~Texture() {
  dropUpload();
  liveTextures().erase(this);
}

Texture* Texture::getGreyTwin() {
  if (isGreyTwin_) return this;
  if (!greyTwin_) {
    Image grey = getImage();
    for (std::size_t i = 0; i + 3 < grey.rgba.size(); i += 4) {
      // The weights add up to 256, so white stays 255; (200, 100, 50) gives 31850 >> 8 = 124.
      std::uint8_t y = greyLevel(grey.rgba[i], grey.rgba[i + 1], grey.rgba[i + 2]);
      grey.rgba[i] = grey.rgba[i + 1] = grey.rgba[i + 2] = y;
    }
    auto* twin = new Texture(std::move(grey));
    twin->isGreyTwin_ = true;
    twin->path_ = path_;
    greyTwin_ = twin;
    twin->release();  // the RefPtr holds it now
  }
  return greyTwin_.get();
}

SDL_Texture* Texture::sdlTextureFor(SDL_Renderer* renderer) {
  if (uploaded_ && uploadedFor_ == renderer) return uploaded_;
  // Reached with another renderer or with no upload yet; the old SDL texture must go before its
  // pointer is overwritten.
  dropUpload();
  const Image& image = getImage();
  if (image.empty()) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) {
    logOnce("texture-upload:" + path_, "Texture: cannot upload %dx%d pixels (%s): %s",
            image.width, image.height, path_.c_str(), SDL_GetError());
    return nullptr;
  }
  // The last argument is the row length in bytes: four per pixel, with no padding between rows.
  SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  uploaded_ = texture;
  uploadedFor_ = renderer;
  return uploaded_;
}

void Texture::dropUpload() {
  if (uploaded_) SDL_DestroyTexture(uploaded_);
  uploaded_ = nullptr;
  uploadedFor_ = nullptr;
}

// Must run while the renderer still exists, because SDL frees a renderer's textures along with it
// and a later destroy would act on a dead pointer. Dropping an upload leaves the set unchanged, so
// the loop stays valid.
void Texture::forgetRenderer(SDL_Renderer* renderer) {
  for (Texture* texture : liveTextures()) {
    if (texture->uploadedFor_ == renderer) texture->dropUpload();
  }
}

}  // namespace engine
