#pragma once
// The ladder of player ranks.
//
// The rank a game earns is the number of kill-count thresholds it reaches: 0, 21, 55, 88, 120,
// 166, 201, 266, 310, 388, 442, 500, 550, 610, 666, 755, 820, 900, 1010, 1500, 2199, 2999, 3999,
// 4999, 6999, 8999, 9999, so ranks run from 1 (any game) to 27 (9999 kills). Every rank has a
// title ("The Beginner" ... "The GRAVETALLIER") and some ranks unlock guns: rank 1 the guns 1, 2
// and 3, rank 3 gun 4, rank 5 gun 5, rank 8 gun 6, rank 10 gun 7, rank 13 gun 8, rank 16 gun 9,
// rank 19 gun 10, rank 21 gun 11. Gun 12 is never unlocked by rank.

#include <array>
#include <string>
#include <vector>

#include "game/tmorl_gun_types.h"

inline constexpr int kFirstRank = 1;
inline constexpr int kLastRank = 27;

// The kill counts that rank 1 ... 27 begin at.
inline constexpr std::array<int, kLastRank> kRankThresholds = {
    0,   21,  55,  88,  120,  166,  201,  266,  310,  388,  442,  500,  550, 610,
    666, 755, 820, 900, 1010, 1500, 2199, 2999, 3999, 4999, 6999, 8999, 9999};

// The rank `kills` earns: the number of thresholds reached, at least 1.
int getRankForKills(int kills);
// `rank` brought into 1 .. 27.
int clampRank(int rank);
// The title shown for `rank`; "" outside 1 .. 27.
std::string getRankTitle(int rank);
// Every gun unlocked from rank 1 up to `rank`, in rank order.
std::vector<enumGunType> getGunsUnlockedUpTo(int rank);
