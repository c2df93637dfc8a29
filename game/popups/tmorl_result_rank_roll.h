#pragma once
// The result's rank titles: one per rank from the rank before this game to the rank now, rolled
// from the old title to the new one when a rank was gained (for 0.3 s per title, at most 1.0 s),
// the next-rank target under them, and the guns that the ranks gained unlock.
//
// Ranks are the progress manager's 1..27 (game/rank_table.h); the target shown for rank r is the
// threshold entry r + 1 (counting entries from 0), so from rank 26 on there is none. Both ranks
// are read once, when the result is made: the roll does not follow later changes.

#include <optional>
#include <vector>

#include "game/tmorl_gun_types.h"

class TMorlResultRankRoll {
public:
  // The ranks as read (clamped; the rank now is never below the one before).
  TMorlResultRankRoll(int previousRank, int currentRank);

  int previousRank() const { return previous_; }
  int currentRank() const { return current_; }
  bool gained() const { return current_ > previous_; }
  // One title per rank from the previous to the current one.
  int titleCount() const { return current_ - previous_ + 1; }
  // The rank of title `index`, counted from the bottom cell (the current rank).
  int rankOfTitle(int index) const { return current_ - index; }
  // Seconds the roll from the old title to the new one takes.
  float rollDuration() const;
  std::optional<int> targetBefore() const { return nextRankTarget(previous_); }
  std::optional<int> targetAfter() const { return nextRankTarget(current_); }
  std::vector<enumGunType> unlockedGuns() const { return unlockedGuns(previous_, current_); }

  // The next-rank target shown for `rank`; none from rank 26 on (and below rank 0).
  static std::optional<int> nextRankTarget(int rank);
  // The guns unlocked by ranks previousRank + 1 .. currentRank, in rank order.
  static std::vector<enumGunType> unlockedGuns(int previousRank, int currentRank);

private:
  int previous_;
  int current_;
};
