#pragma once
// Images in memory and on disk.
//
// An `Image` is a block of 8-bit RGBA pixels, rows top-down (the first row is the top of the
// picture), with no padding between rows. Files are read and written through SDL2_image: any
// format it reads (PNG, JPG, ...) loads; saving picks the encoder from the file name's extension,
// ".png" or ".jpg" (letter case ignored), and any other name fails. PNGs go through the fast
// codec of png_codec.h both ways (reading them is thread-safe). Saving can drop the alpha
// channel (the screen capture does), which writes an RGB PNG; JPG never has alpha.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

struct Image {
  int width = 0;   // pixels
  int height = 0;  // pixels
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, R G B A per pixel, rows top-down

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* pixel(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

enum class ImageFileFormat { Png, Jpg };
// The format a file name asks for, by its extension; nothing for any other name.
std::optional<ImageFileFormat> imageFormatForFileName(const std::string& path);

// Reads an image file (a full path). Nothing when the file is missing or not an image; the
// reason is in `error` when given.
std::optional<Image> loadImageFile(const std::string& path, std::string* error = nullptr);
// Writes `image` as PNG or JPG by the extension of `path`. False on an unknown extension, an
// empty image or a failed write.
bool saveImageFile(const Image& image, const std::string& path, bool keepAlpha = true);

// What a picture that could not be loaded shows: a magenta and black checkerboard of `width` x
// `height` pixels (squares of 8), plainly not part of the game.
Image placeholderImage(int width, int height);

// Conversions to and from SDL surfaces (the surface is new and owned by the caller).
SDL_Surface* surfaceFromImage(const Image& image);
Image imageFromSurface(SDL_Surface* surface);

}  // namespace engine
