/*
 * Turns a kill count into a rank, and a rank into its title and guns, by lookups in constant
 * tables without any state.
 */
#include "game/rank_table.h"

#include <algorithm>
#include <utility>

namespace {

// Rank r has entry r - 1. The size follows kLastRank, so raising that without adding a title
// leaves a null pointer that getRankTitle() would turn into a string.
constexpr std::array<const char*, kLastRank> kRankTitles = {
    "The Beginner",       "The Be(er)holder", "The Brewer",           "The Determined",
    "The Committed",      "The Daring",       "The Strong",           "The Fearless",
    "The Duelist",        "The Shooter",      "The Aggressor",        "The Raider",
    "The Striker",        "The Warrior",      "The Finisher",         "The Radical",
    "The Trebuchet",      "The Nightmare",    "The Harum-Scarum",     "The Dare Devil",
    "The Kill Shot",      "The Zombie Predator", "The Certified Shooter", "The Master Shooter",
    "The Uber Shooter",   "The Ultimate Slayer", "The GRAVETALLIER"};

// (rank, gun) in unlock order.
constexpr std::pair<int, enumGunType> kGunUnlocks[] = {
    {1, GUN_DRUNKARD}, {1, GUN_POWERBOLT}, {1, GUN_ELECTRO}, {3, GUN_SONAR},
    {5, GUN_PEPPER},   {8, GUN_PLASMA},    {10, GUN_SNIPER}, {13, GUN_ACID},
    {16, GUN_JUMBOICE}, {19, GUN_SKULLBOW}, {21, GUN_RADICAL}};

}  // namespace

int getRankForKills(int kills) {
  // The search finds the first threshold above `kills`, and its index is the number of thresholds
  // reached: 54 kills give 2, 55 give 3. A negative count gives 0, which clampRank() lifts to 1.
  auto reached = std::upper_bound(kRankThresholds.begin(), kRankThresholds.end(), kills);
  return clampRank(static_cast<int>(reached - kRankThresholds.begin()));
}

int clampRank(int rank) { return std::clamp(rank, kFirstRank, kLastRank); }

std::string getRankTitle(int rank) {
  if (rank < kFirstRank || rank > kLastRank) return "";
  return kRankTitles[static_cast<std::size_t>(rank - 1)];
}

std::vector<enumGunType> getGunsUnlockedUpTo(int rank) {
  std::vector<enumGunType> guns;
  for (const auto& [unlockRank, gun] : kGunUnlocks)
    if (unlockRank <= rank) guns.push_back(gun);
  return guns;
}
