#pragma once
// Small pieces shared by the geometry helpers' sources (not part of the toolkit's interface).

#include <cmath>

namespace Qvortalis::detail {

// |a - b| modulo 360, worked in double so that no int overflows.
inline double arcBetween(int a, int b) {
  return std::fmod(std::fabs(static_cast<double>(a) - static_cast<double>(b)), 360.0);
}

// The absolute form (0..359) of `degrees` truncated toward zero; reduced before it becomes an
// int, so any finite value is safe. Non-finite values count as 0.
inline int absoluteWholeDegrees(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  int r = static_cast<int>(std::fmod(std::trunc(degrees), 360.0));
  return r < 0 ? r + 360 : r;
}

}  // namespace Qvortalis::detail
