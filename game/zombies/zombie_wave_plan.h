#pragma once
// The arithmetic of a stage's zombies, apart from any node: how many come, in which sub-waves,
// of which kinds, from which side, and which boss.
//
// Stage W (1, 2, ...) releases 10 x W zombies. They come in sub-waves whose sizes are drawn
// between a smallest and a largest size that grow with the stage (n = W / 5):
//   smallest = min(2n + 3, 5)    largest = min(trunc(0.35 x total + 6n), 25)
// and the last draw is cut so that the sizes add up to the total exactly (stage 1: 3, 3, 3, 1).
//
// Each sub-wave's kinds are one option of one of three kind sets (A strong, B medium, C weak),
// chosen by the stage's rules (`chooseSubWaveKinds`); special stages (multiples of 5) also ask
// for a pit zombie and a boss. A zombie is released at an angle in the right sector (-30..30) or,
// flipped by 180, the left one, and every fourth from the top sector (30..150); never from the
// bottom, where the old man's barrel shows its front.
//
// Every function takes its random draws from the caller (the game passes the seeded engine
// source), so the same draws give the same plan.

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "game/zombies/tmorl_zombie_types.h"

namespace zombie_wave_plan {

// A fresh 32-bit random number.
using Random32 = std::function<std::uint32_t()>;
// A uniform whole number in lo..hi, both ends included.
using RandomInt = std::function<int(int lo, int hi)>;

inline constexpr int kZombiesPerStage = 10;
inline constexpr int kMaxSmallest = 5;
inline constexpr int kMaxLargest = 25;
inline constexpr float kLargestShare = 0.35f;  // of the stage's total
inline constexpr float kKeepWavesShare = 0.7f;  // chance that a late stage's request brings zombies
inline constexpr int kMaxPitZombiesForWaves = 3;  // with this many pit zombies alive, always zombies
inline constexpr int kSideSpread = 30;  // degrees, the half-width of a spawn sector

int stageTotal(int wave);      // 10 x W
int smallestSubWave(int wave);
int largestSubWave(int wave);
// The stage's sub-wave sizes in release order; they sum to stageTotal(wave). Empty for W < 1.
std::deque<int> planSubWaves(int wave, const RandomInt& draw);

enum class KindSet { A, B, C };
// The kinds of `option` (1..4) of `set`; empty for another option.
const std::vector<enumZombieType>& kindSetOption(KindSet set, int option);

// What the rules answer for one sub-wave request.
struct SubWaveChoice {
  std::vector<enumZombieType> kinds;  // empty: no sub-wave this time
  bool requestPit = false;            // a pit zombie should come at the next chance
};

// The rules for the next sub-wave of stage `wave` with `pitAlive` pit zombies alive. `bossCheck`
// runs where the rules check for the stage's boss (it draws from the same source, so it runs in
// its place in the order of draws). While `pitsAvailable` is false no pit zombie is asked for,
// and a request that would bring one instead of the sub-wave brings the sub-wave.
SubWaveChoice chooseSubWaveKinds(int wave, int pitAlive, bool pitsAvailable, const Random32& random,
                                 const std::function<void()>& bossCheck);
// Stages with a boss: 10, 20 and every multiple of 5 from 25 on.
bool stageHasBoss(int wave);

// The boss kind for a random number r: Lollipop, Nurse or Driller by r mod 3; while fewer than 4
// kinds are used, stepped on (Lollipop, Nurse, Driller, Rugby, Lollipop ...) past used kinds.
enumZombieType chooseBoss(std::uint32_t r, const std::vector<enumZombieType>& used);

// The release angle of the `generated`-th zombie of a stage (degrees, -30..330), `sideToggle`
// already flipped for it.
int releaseAngle(int generated, bool sideToggle, int spread, const RandomInt& draw);

}  // namespace zombie_wave_plan
