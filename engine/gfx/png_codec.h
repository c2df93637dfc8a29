#pragma once
// PNG files read and written with libpng directly.
//
// Reading decodes straight into an RGBA `Image` (no surface conversions in between); it is
// thread-safe, so sheets can be decoded on worker threads.
//
// Frames are saved often (periodic screenshots, the result screen's capture), so the encoder
// trades file size for speed: zlib level 1 with the "up" filter on every row, which suits
// screen pictures whose rows repeat their neighbours. The files are ordinary 8-bit PNGs (RGBA,
// or RGB when the alpha is dropped) that any reader opens, about a quarter larger than the
// default encoder's and several times faster to write.

#include <string>

#include "engine/gfx/image.h"

namespace engine {

// Writes `image` to `path`; false on an empty image or a failed write (a partial file is removed).
bool writePngFast(const Image& image, const std::string& path, bool keepAlpha);
// Reads the PNG file at `path` as RGBA; false with libpng's reason in `error` when it cannot.
bool readPng(const std::string& path, Image& image, std::string& error);
// The width and height a PNG file's header gives, without decoding it; false for anything else.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace engine
