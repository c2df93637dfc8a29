#pragma once
// Pixel arithmetic shared by the CPU drawing paths (soft_canvas.h, cpu_blit.h).
//
// Pixels are 32-bit words loaded from R G B A bytes (little-endian, so alpha is the top byte);
// "premultiplied" words carry colour already multiplied by their alpha. Several channels are
// worked on at once inside one integer (two per 32-bit multiply, four per 64-bit one).

#include <bit>
#include <cstdint>

namespace engine::pixels {

static_assert(std::endian::native == std::endian::little, "pixels are RGBA bytes read as little-endian words");

// x * y / 255, rounded, for 8-bit values.
inline std::uint32_t mul255(std::uint32_t x, std::uint32_t y) {
  const std::uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

inline std::uint32_t premultiplied(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return mul255(r, a) | (mul255(g, a) << 8) | (mul255(b, a) << 16) | (a << 24);
}

// Premultiplied `src` over `dst`.
inline std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t keep = 255 - (src >> 24);
  std::uint32_t rb = (dst & 0x00FF00FFu) * keep + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  std::uint32_t ga = ((dst >> 8) & 0x00FF00FFu) * keep + 0x00800080u;
  ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return src + (rb | ga);
}

// The four channels in 16-bit lanes, and back (each lane must hold 0..255 for `narrow`).
inline std::uint64_t widen(std::uint32_t p) {
  const std::uint64_t q = p;
  return (q & 0xFFu) | ((q & 0xFF00u) << 8) | ((q & 0xFF0000u) << 16) | ((q & 0xFF000000u) << 24);
}
inline std::uint32_t narrow(std::uint64_t q) {
  return static_cast<std::uint32_t>((q & 0xFFu) | ((q >> 8) & 0xFF00u) | ((q >> 16) & 0xFF0000u) |
                                    ((q >> 24) & 0xFF000000u));
}

}  // namespace engine::pixels
