#pragma once
// The texts of the stats popup's eight rows, read from the player's stored lifetime values.
//
// Stored counters can be damaged (a negative count, a double that is not a number or beyond any
// int): every counter shows as 0 when it is below 0 or not a number, and as the largest int when
// it is beyond it, never through an out-of-range conversion. Main thread only.

#include <array>
#include <string>
#include <vector>

namespace TMorlStatsValues {

inline constexpr int kRowCount = 8;
inline constexpr int kNoWorstEnemy = 16;  // no kind has finished the player yet
inline constexpr const char* kNoWorstEnemyText = "- -";

// The title of each row ("Your Rank: " ... "Your worst enemy: ").
const std::array<const char*, kRowCount>& rowTitles();

// A stored double count as shown: truncated, 0 below 0 or for a NaN, INT_MAX beyond it.
int countFromStored(double stored);
// An int count as shown: 0 below 0.
int countFromStored(int stored);
// "%.2d:%.2d:%.2d" of the three parts, each made non-negative.
std::string playTimeText(int hours, int minutes, int seconds);

// The value texts of rows 0 to 6 from the player's stored values now; row 7 is the worst enemy's
// picture (or kNoWorstEnemyText).
std::array<std::string, kRowCount> valueTexts();

// The zombie kinds 1..15 whose stored kill count of the player is the highest above 0, in kind
// order; empty when every count is 0.
std::vector<int> worstEnemyCandidates();

}  // namespace TMorlStatsValues
