#include "game/popups/tmorl_result_gift.h"

#include <algorithm>
#include <cstdint>

#include "game/rank_table.h"

int TMorlResultGift::coins(int giftOpenRank, int currentRank) {
  // Ranks are clamped by the progress manager; the sum is still worked in 64 bits and kept an int.
  std::int64_t coins = 0;
  for (int rank = std::max(giftOpenRank, 0) + 1; rank <= std::min(currentRank, kLastRank); ++rank)
    coins += static_cast<std::int64_t>(kCoinsPerRank) * (rank - 1);
  return static_cast<int>(coins);
}

bool TMorlResultGift::offerOnce() {
  if (offered_) return false;
  offered_ = true;
  return true;
}
