/*
 * Moves pictures between files, SDL surfaces and tightly packed RGBA memory. The file name's
 * extension picks the codec: loading tries libpng first for ".png" and falls back to SDL2_image,
 * while saving sends PNG to the fast writer and JPG through a temporary surface. Each surface
 * created on the way is freed here, except the one surfaceFromImage returns.
 */
#include "engine/gfx/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/gfx/png_codec.h"

namespace engine {
namespace {

std::string lowerExtension(const std::string& path) {
  auto slash = path.find_last_of('/');
  auto dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: "shots.v2/face" has no extension, while
  // "shots.v2/face.PNG" gives ".png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

constexpr int kJpgQuality = 90;

}  // namespace

std::optional<ImageFileFormat> imageFormatForFileName(const std::string& path) {
  std::string ext = lowerExtension(path);
  if (ext == ".png") return ImageFileFormat::Png;
  if (ext == ".jpg") return ImageFileFormat::Jpg;
  return std::nullopt;
}

std::optional<Image> loadImageFile(const std::string& path, std::string* error) {
  // PNGs (nearly every file of the game) through libpng; anything else, or a ".png" that is not
  // one, through SDL2_image.
  if (imageFormatForFileName(path) == ImageFileFormat::Png) {
    Image image;
    std::string reason;
    // The reason is dropped on failure, since SDL2_image now gets its turn and its own message is
    // what the caller sees.
    if (readPng(path, image, reason)) return image;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    if (error) *error = IMG_GetError();
    return std::nullopt;
  }
  Image image = imageFromSurface(loaded);
  SDL_FreeSurface(loaded);
  if (image.empty()) {
    if (error) *error = "cannot convert the pixels to RGBA";
    return std::nullopt;
  }
  return image;
}

Image imageFromSurface(SDL_Surface* surface) {
  // Converts into a new surface, so the caller's one is left unchanged and stays the caller's to
  // free.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface's pitch may exceed width * 4, whereas Image has no
    // padding between rows.
    std::memcpy(image.pixel(0, y), src + static_cast<std::size_t>(y) * rgba->pitch, rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

SDL_Surface* surfaceFromImage(const Image& image) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_LockSurface(surface);
  auto* dst = static_cast<std::uint8_t*>(surface->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(dst + static_cast<std::size_t>(y) * surface->pitch, image.pixel(0, y), rowBytes);
  }
  SDL_UnlockSurface(surface);
  return surface;
}

bool saveImageFile(const Image& image, const std::string& path, bool keepAlpha) {
  auto format = imageFormatForFileName(path);
  if (!format || image.empty()) return false;
  if (*format == ImageFileFormat::Png) return writePngFast(image, path, keepAlpha);
  SDL_Surface* rgba = surfaceFromImage(image);
  if (!rgba) return false;
  SDL_Surface* toWrite = rgba;
  if (!keepAlpha) {
    toWrite = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0);
    // Freed before the check, so the RGBA surface does not leak when the conversion fails; from
    // here on `toWrite` is the only surface left to free.
    SDL_FreeSurface(rgba);
    if (!toWrite) return false;
  }
  int result = IMG_SaveJPG(toWrite, path.c_str(), kJpgQuality);
  SDL_FreeSurface(toWrite);
  return result == 0;
}

Image placeholderImage(int width, int height) {
  constexpr int kSquare = 8;  // pixels per square
  constexpr std::uint8_t kMagenta[4] = {255, 0, 255, 255};
  constexpr std::uint8_t kBlack[4] = {0, 0, 0, 255};
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Squares whose column and row numbers add up to an even number are magenta. Pixel (9, 3)
      // lies in square (1, 0), sum 1, so it is black; (9, 12) lies in (1, 1), sum 2, so it is
      // magenta.
      const std::uint8_t* colour = ((x / kSquare + y / kSquare) % 2 == 0) ? kMagenta : kBlack;
      std::copy(colour, colour + 4, image.pixel(x, y));
    }
  }
  return image;
}

}  // namespace engine
