#pragma once
// A texture: an image the renderer can draw from.
//
// A texture keeps its pixels in memory (8-bit RGBA) and uploads them to an SDL_Texture the first
// time it is drawn with a given SDL_Renderer. It belongs to one renderer at a time: drawing it
// with another one re-uploads it, and a renderer that goes away first tells every texture to drop
// what it uploaded (`forgetRenderer`), so no SDL_Texture outlives its renderer.
//
// The grey look (the "grey-scale shader" of the game's locked items) has no shader path in SDL's
// 2D renderer, so each texture builds a grey twin on the CPU the first time it is asked for:
// same size, luminance Y = (77 R + 150 G + 29 B) / 256 in each colour channel, alpha kept. The twin
// is itself a texture; sprites in the grey look draw the same rectangle from it.
//
// A texture can also be made before its pixels exist (`createPending`): its size is known, its
// pixels are still being decoded on another thread. The first use of the pixels (drawing it, its
// grey twin) waits for them, so a picture is never drawn incomplete; a decoding that failed
// gives the texture the placeholder checkerboard of its size (image.h), so what it should have
// shown is plainly missing, and logs once.
//
// Sizes are in pixels. The game's art is made at one pixel per design point, so a texture's
// content size in points equals its pixel size.

#include <future>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/gfx/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture : public Ref {
public:
  // Autoreleased; null for an empty image.
  static Texture* createWithImage(Image image);

  // A texture of `width` x `height` pixels that `pixels` will deliver; autoreleased.
  static Texture* createPending(int width, int height, std::future<std::optional<Image>> pixels);

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const {  // points (= pixels)
    return {static_cast<float>(width_), static_cast<float>(height_)};
  }
  // The pixels, waited for when they are still being decoded (main thread).
  const Image& getImage() const;
  // Without waiting: true once the pixels are here (always, for a texture made from an image).
  bool pixelsArrived() const;
  // True when the decoding of a pending texture failed (its pixels are the placeholder's).
  bool decodeFailed() const { return decodeFailed_; }
  // The path the texture cache loaded it from (empty for textures made in memory).
  const std::string& getPath() const { return path_; }
  void setPath(const std::string& path) { path_ = path; }

  // The grey twin, built on first use and kept as long as this texture lives. A twin's own twin is
  // itself.
  Texture* getGreyTwin();
  bool isGreyTwin() const { return isGreyTwin_; }

  // Backend use: the SDL texture of these pixels for `renderer`, uploaded on first use (null if
  // SDL cannot make it). Blending is normal alpha blending, sampling linear.
  SDL_Texture* sdlTextureFor(SDL_Renderer* renderer);
  // Drops every upload made for `renderer` (the renderer calls it before it is destroyed).
  static void forgetRenderer(SDL_Renderer* renderer);

protected:
  explicit Texture(Image image);
  ~Texture() override;

private:
  void dropUpload();

  mutable Image image_;
  mutable std::future<std::optional<Image>> pending_;
  mutable bool decodeFailed_ = false;
  int width_ = 0, height_ = 0;
  std::string path_;
  RefPtr<Texture> greyTwin_;
  bool isGreyTwin_ = false;
  SDL_Renderer* uploadedFor_ = nullptr;
  SDL_Texture* uploaded_ = nullptr;
};

// Luminance of an RGB colour as the grey look computes it (0..255).
constexpr std::uint8_t greyLevel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<std::uint8_t>((77 * r + 150 * g + 29 * b) >> 8);
}

}  // namespace engine
