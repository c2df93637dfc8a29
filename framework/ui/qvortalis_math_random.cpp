// Range random numbers from the engine's seeded source, and whole factors.

#include <cstdint>

#include "engine/platform/random.h"
#include "framework/ui/qvortalis_math.h"

namespace Qvortalis {

float QvortalisMath::rangeRandf(float lo, float hi) {
  if (lo == hi) return lo;
  double u = engine::randomUnit();
  return static_cast<float>(lo + u * (static_cast<double>(hi) - lo));
}

int QvortalisMath::rangeRandi(int lo, int hi) {
  if (hi <= lo) return lo;
  // 2 .. 2^32 values: the widest range still fits, and the 32-bit draw covers it.
  std::uint64_t width = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  return static_cast<int>(lo + static_cast<std::int64_t>(engine::random32() % width));
}

int QvortalisMath::roundOfFactor(int value, int factor) {
  if (factor <= 0) return 1;
  return (value - value % factor) / factor;
}

}  // namespace Qvortalis
