/*
 * Works out a stage's zombies from the wave number and the caller's random draws: sub-wave sizes,
 * kinds, boss and release angle. Nothing is kept between calls, and the only shared data are
 * constant tables. Because the draws come from one seeded source, their number and order are part
 * of the result: an added, dropped or moved draw changes every later choice of a seeded game.
 */
#include "game/zombies/zombie_wave_plan.h"

#include <algorithm>

#include "engine/platform/random.h"

namespace zombie_wave_plan {

namespace {

// A lasting object, since `kindSetOption` returns a reference and a temporary empty list would
// dangle.
const std::vector<enumZombieType> kNoKinds;

// Indexed [set][option - 1].
const std::vector<enumZombieType> kSets[3][4] = {
    {// A
     {ZOMBIE_TOMATO, ZOMBIE_CHEF, ZOMBIE_BOTTLE, ZOMBIE_BOX},
     {ZOMBIE_TOMATO, ZOMBIE_PAPERBOY, ZOMBIE_DOOR},
     {ZOMBIE_CHEF, ZOMBIE_WHEEL, ZOMBIE_BLINDFOLDED},
     {ZOMBIE_PAPERBOY, ZOMBIE_TOMATO, ZOMBIE_WHEEL, ZOMBIE_CABLE, ZOMBIE_BOX, ZOMBIE_MINI}},
    {// B
     {ZOMBIE_BOX, ZOMBIE_DOOR, ZOMBIE_BLINDFOLDED},
     {ZOMBIE_BLINDFOLDED, ZOMBIE_BOX},
     {ZOMBIE_BOX, ZOMBIE_WHEEL, ZOMBIE_BOTTLE},
     {ZOMBIE_PAPERBOY, ZOMBIE_BLINDFOLDED, ZOMBIE_CABLE, ZOMBIE_WHEEL}},
    {// C
     {ZOMBIE_BOTTLE, ZOMBIE_CABLE},
     {ZOMBIE_BOTTLE, ZOMBIE_DOOR},
     {ZOMBIE_CABLE, ZOMBIE_DOOR, ZOMBIE_MINI},
     {ZOMBIE_MINI, ZOMBIE_BOTTLE}},
};

// Boss numbers 1..5 are the kinds 11..15 (pit, Lollipop, Nurse, Driller, Rugby).
constexpr int kBossKindBase = 10;

}  // namespace

// A wave below 1 counts as 0 zombies, which makes `planSubWaves` return an empty plan.
int stageTotal(int wave) { return kZombiesPerStage * std::max(wave, 0); }

// The whole-number division makes this a single step: waves 1 to 4 give 3, and wave 5 already
// reaches the cap with 2 x 1 + 3 = 5.
int smallestSubWave(int wave) { return std::min(2 * (wave / 5) + 3, kMaxSmallest); }

int largestSubWave(int wave) {
  // 0.35 x total is worked in hundredths: in floating point 0.35 x 20 falls just short of 7.
  int share = (35 * stageTotal(wave)) / 100;
  // Wave 4 gives 14 + 0 = 14, wave 5 gives 17 + 6 = 23, and wave 10 would give 35 + 12 = 47 and is
  // capped at 25.
  return std::min(share + 6 * (wave / 5), kMaxLargest);
}

std::deque<int> planSubWaves(int wave, const RandomInt& draw) {
  std::deque<int> sizes;
  const int total = stageTotal(wave);
  const int lo = smallestSubWave(wave);
  // Keeps lo <= hi, which both the draw and std::clamp require; at wave 0 the largest size would
  // be 0 against a smallest of 3.
  const int hi = std::max(largestSubWave(wave), lo);
  int sum = 0;
  while (sum < total) {
    // The clamp holds even a stray draw to at least lo, which is 3 or more whenever the loop runs,
    // so the sum grows on each pass and the loop ends.
    int size = std::clamp(draw(lo, hi), lo, hi);
    // In stage 2 (20 zombies, sizes 3..7) the draws 7, 7, 7 become 7, 7, 6.
    size = std::min(size, total - sum);
    sizes.push_back(size);
    sum += size;
  }
  return sizes;
}

const std::vector<enumZombieType>& kindSetOption(KindSet set, int option) {
  if (option < 1 || option > 4) return kNoKinds;
  return kSets[static_cast<int>(set)][option - 1];
}

SubWaveChoice chooseSubWaveKinds(int wave, int pitAlive, bool pitsAvailable, const Random32& random,
                                 const std::function<void()>& bossCheck) {
  SubWaveChoice choice;
  // The low two bits give 0..3, plus 1 the option 1..4. When the set itself is drawn, that draw is
  // an argument and so is taken before this one.
  auto pick = [&](KindSet set) { choice.kinds = kindSetOption(set, static_cast<int>(random() & 3u) + 1); };
  auto uniform = [&] { return engine::unitFromBits(random()); };
  // Late and special stages: mostly a sub-wave, sometimes a pit zombie in its place.
  auto subWaveOrPit = [&](const std::function<void()>& subWave) {
    // `uniform()` stands first so that its draw is taken even when the pit count or availability
    // decides the matter; moved behind them, it would be skipped at times and shift the later
    // draws.
    bool waves = uniform() < kKeepWavesShare || pitAlive == kMaxPitZombiesForWaves || !pitsAvailable;
    if (waves)
      subWave();
    else
      choice.requestPit = true;
  };
  auto pitIfNoneAlive = [&] {
    if (pitAlive == 0 && pitsAvailable) choice.requestPit = true;
  };
  auto checkBoss = [&] {
    if (bossCheck) bossCheck();
  };

  if (wave % 5 != 0) {
    if (wave < 5) {
      pick(KindSet::C);
    } else if (wave < 10) {
      pick(KindSet::B);
    } else if (wave < 15) {
      pick(random() % 2 == 0 ? KindSet::A : KindSet::B);
    } else if (wave < 20) {
      pick(random() % 2 == 1 ? KindSet::C : KindSet::A);
    } else {
      subWaveOrPit([&] {
        std::uint32_t r = random() % 3;
        pick(r == 0 ? KindSet::A : r == 1 ? KindSet::B : KindSet::C);
      });
    }
    return choice;
  }

  if (wave == 5) {
    pitIfNoneAlive();
    pick(KindSet::C);
  } else if (wave == 10) {
    checkBoss();
    pick(random() % 2 == 1 ? KindSet::C : KindSet::B);
  } else if (wave == 15) {
    // Both steps may act: with no pit zombie alive, one is requested and the sub-wave can still
    // come in the same answer.
    pitIfNoneAlive();
    subWaveOrPit([&] { pick(KindSet::A); });
  } else if (wave == 20) {
    pitIfNoneAlive();
    checkBoss();
    subWaveOrPit([&] { pick(KindSet::B); });
  } else {  // 25, 30, 35 ... (and 0 and below, which no game reaches)
    pitIfNoneAlive();
    checkBoss();
    subWaveOrPit([&] { pick(random() % 2 == 0 ? KindSet::A : KindSet::B); });
  }
  return choice;
}

// For stages from 1 on, these are the waves in which `chooseSubWaveKinds` runs `bossCheck`; change
// the two together.
bool stageHasBoss(int wave) { return wave % 5 == 0 && wave >= 10 && wave != 15; }

enumZombieType chooseBoss(std::uint32_t r, const std::vector<enumZombieType>& used) {
  // Gives 2..4, so number 5 (Rugby) is reached only by stepping on. With r = 4 the number is 3
  // (Nurse), and 4 (Driller) if Nurse is used.
  int number = static_cast<int>(r % 3) + 2;
  auto isUsed = [&](int n) {
    return std::find(used.begin(), used.end(), static_cast<enumZombieType>(kBossKindBase + n)) != used.end();
  };
  // Once four kinds are listed the drawn number stands, so a boss may come again.
  if (used.size() < 4) {
    // Four steps visit every walking boss once, so the loop ends even if `used` holds strangers.
    for (int step = 0; step < 4 && isUsed(number); ++step) number = number == 5 ? 2 : number + 1;
  }
  return static_cast<enumZombieType>(kBossKindBase + number);
}

int releaseAngle(int generated, bool sideToggle, int spread, const RandomInt& draw) {
  int angle = generated % 4 == 0 ? draw(spread, 180 - spread) : draw(-spread, spread);
  // A side draw of -30..30 becomes 150..210, the sector facing it.
  return sideToggle ? angle + 180 : angle;
}

}  // namespace zombie_wave_plan
