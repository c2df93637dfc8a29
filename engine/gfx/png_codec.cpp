/*
 * Moves pictures between RGBA memory and PNG files. Writing prepares a table of row pointers first
 * and then hands it to a function that does nothing but libpng calls; reading goes through
 * libpng's simplified interface; the size query parses the first bytes by hand. Output arguments
 * for pictures and sizes are set only on success.
 */
#include "engine/gfx/png_codec.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>


namespace engine {
namespace {

// libpng reports errors through a longjmp; the writing happens in one function without objects
// that need destructors between setjmp and the jump.
bool encode(std::FILE* file, const Image& image, bool keepAlpha, std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp returns 0 at first; an error in a libpng call below jumps back here with a non-zero
  // value, so this one branch cleans up for them all. A null `info` is caught before setjmp runs.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               keepAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writePngFast(const Image& image, const std::string& path, bool keepAlpha) {
  if (image.empty()) return false;
  std::vector<std::uint8_t> rgb;
  // libpng gets one pointer per row. They point into `image` or into `rgb`, so both must stay
  // alive and unresized until `encode` returns.
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  if (keepAlpha) {
    // libpng's type is not const, but writing only reads the rows.
    for (int y = 0; y < image.height; ++y) rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(image.pixel(0, y));
  } else {
    const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    rgb.resize(pixels * 3);
    for (std::size_t i = 0; i < pixels; ++i) {
      // The alpha is dropped, not blended in: (10, 20, 30, 128) becomes (10, 20, 30).
      rgb[3 * i] = image.rgba[4 * i];
      rgb[3 * i + 1] = image.rgba[4 * i + 1];
      rgb[3 * i + 2] = image.rgba[4 * i + 2];
    }
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y) rows[static_cast<std::size_t>(y)] = &rgb[static_cast<std::size_t>(y) * rowBytes];
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool encoded = encode(file, image, keepAlpha, rows);
  // fclose writes out what is still buffered, so a full disk may show only here. It runs after a
  // failed encode too, before the file is removed.
  const bool closed = std::fclose(file) == 0;
  if (encoded && closed) return true;
  std::remove(path.c_str());
  return false;
}

bool readPng(const std::string& path, Image& image, std::string& error) {
  png_image png{};
  // The simplified interface wants a zeroed struct with the version set before the first call.
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    error = png.message;
    return false;
  }
  // Asking for this format makes libpng convert palette, grey and 16-bit files to 8-bit RGBA.
  png.format = PNG_FORMAT_RGBA;
  Image decoded(static_cast<int>(png.width), static_cast<int>(png.height));
  // A row stride of 0 means tightly packed rows, and a null background is enough because the alpha
  // is kept.
  if (decoded.empty() || !png_image_finish_read(&png, nullptr, decoded.rgba.data(), 0, nullptr)) {
    error = decoded.empty() ? "the picture has no pixels" : png.message;
    // With an empty picture the read was begun but never finished, so its state must be freed
    // here.
    png_image_free(&png);
    return false;
  }
  image = std::move(decoded);
  return true;
}

bool readPngSize(const std::string& path, int& width, int& height) {
  // The signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height (big-endian).
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  // 8 bytes of signature, 4 of length, 4 of chunk type, then 4 each for width and height make 24.
  unsigned char header[24];
  const bool read = std::fread(header, 1, sizeof header, file) == sizeof header;
  std::fclose(file);
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!read || std::memcmp(header, kSignature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return false;
  // The highest byte comes first: 00 00 01 40 gives 320. Widening before the shift keeps the top
  // byte out of a signed int's sign bit.
  auto word = [&](int at) {
    return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) | (std::uint32_t{header[at + 2]} << 8) |
           std::uint32_t{header[at + 3]};
  };
  const std::uint32_t w = word(16), h = word(20);
  // Sides above 32768 are refused, so the casts below cannot overflow.
  if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace engine
