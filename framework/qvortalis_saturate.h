#pragma once
// Saturating integer arithmetic for the game's counters and purses: sums are formed in 64 bits
// and clamped, so no stored value can overflow a signed int or leave its range.

#include <algorithm>
#include <climits>
#include <cstdint>

// `value` clamped to lo..hi.
constexpr int clampToInt(std::int64_t value, int lo = INT_MIN, int hi = INT_MAX) {
  return static_cast<int>(std::clamp<std::int64_t>(value, lo, hi));
}

// a + b, clamped to lo..hi.
constexpr int saturatingAdd(int a, std::int64_t b, int lo = INT_MIN, int hi = INT_MAX) {
  return clampToInt(static_cast<std::int64_t>(a) + b, lo, hi);
}
