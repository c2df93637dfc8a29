/*
 * Answers questions about guns and bullets from fixed arrays, so each call depends on its argument
 * alone. Gun numbers and bullet types both start at 1 and are lowered by one to index their
 * arrays, after a range check that turns other values into a neutral answer. A gun leads to its
 * bullet through getBulletType, whose result is the key for getBullet and getCrossingTime. Frame
 * names are put together from the gun's asset name and a fixed ending, so renaming an asset
 * changes all of those at once.
 */
#include "game/play/tmorl_gun_table.h"

#include <array>

namespace {

// The row order has to follow enumGunType, as the position is the gun number less one. Bullet
// types do not follow it: the seventh gun, the Sniper, fires type 9. A row left out would still
// compile and leave null names and a rate of 0 at the end.
constexpr std::array<TMorlGunRow, GUN_ULTIMATE> kGuns = {{
    {"Drunkard", "Drunkard's Gun", 4.2f, 150, 1},
    {"Powerbolt", "Powerbolt", 4.2f, 160, 2},
    {"Electro", "Electro Gun", 4.2f, 170, 3},
    {"Sonar", "Sonar Gun", 4.2f, 180, 4},
    {"Pepper", "Pepper Gun", 4.3f, 170, 5},
    {"Plasma", "Plasma Gun", 4.2f, 180, 6},
    {"Sniper", "Sniper", 4.3f, 180, 9},
    {"Zombiespray", "Acid Gun", 4.5f, 170, 10},
    {"Jumboice", "Jumbo-ice Gun", 4.5f, 170, 8},
    {"Skullbow", "Skullbow Gun", 4.3f, 190, 7},
    {"Radical", "Radical Gun", 5.0f, 170, 11},
    {"Ultimate", "Ultimate Gun", 6.0f, 40, 0},
}};

constexpr float kNoSplit = 1.0f;

// The rows hold vectors, so they are built on the first call instead of at compile time. The
// static array then lives until the program ends, which keeps the pointers from getBullet valid.
const std::array<TMorlBulletRow, TMorlGunTable::kBulletTypeCount>& bulletRows() {
  static const std::array<TMorlBulletRow, TMorlGunTable::kBulletTypeCount> rows = {{
      // damage, image anchor, radius factor, body offset, split, splash damage, splash radius,
      // removing hit, wave, extra pictures
      {1.0f, {0.7f, 0.24f}, 1.0f, {-10, 7}, kNoSplit, 0, 0, 1, false, {}},
      {1.5f, {0.7f, 0.2f}, 2.0f, {-4, 9}, kNoSplit, 0, 0, 1, false,
       {{{0.3f, 0.7f}, 1}, {{0.7f, 0.7f}, 1}, {{0.5f, 0.9f}, 1}}},
      {1.7f, {0.63f, 0.37f}, 1.0f, {-8, 18}, kNoSplit, 0, 0, 1, false, {}},
      {1.9f, {0.65f, 0.45f}, 1.5f, {-8, 4}, kNoSplit, 0, 0, 1, false, {}},
      {2.1f, {0.62f, 0.25f}, 1.0f, {-10, 10}, kNoSplit, 0, 0, 1, false, {}},
      {2.6f, {0.7f, 0.5f}, 0.8f, {-15, 10}, kNoSplit, 0, 0, 1, false, {}},
      {5.2f, {0.6f, 0.3f}, 1.5f, {-5, 15}, 0.1f, 0, 0, 1, false, {}},
      {4.6f, {0.7f, 0.5f}, 0.8f, {-17, 5}, kNoSplit, 4, 0.1f, 1, false, {}},
      {3.3f, {0.7f, 0.1f}, 2.0f, {-5, 15}, kNoSplit, 0, 0, 2, false, {}},
      {4.1f, {0.7f, 0.25f}, 1.2f, {-7, 4}, kNoSplit, 0, 0, 1, false, {}},
      {10.0f, {0.5f, 3.0f}, 0, {0, 0}, kNoSplit, 0, 0, 0, true,
       {{{0.5f, 1.5f}, 0.75f}, {{0.5f, 3.0f}, 0.5f}}},
  }};
  return rows;
}

// Indexed by bullet type less one, not by gun: the Sniper's type 9 reads the ninth entry, 0.8 s,
// the shortest among the types 1 to 11.
constexpr std::array<float, TMorlGunTable::kCrossingTimeCount> kCrossingTimes = {
    1.0f, 1.1f, 1.1f, 1.0f, 1.0f, 0.9f, 1.0f, 1.1f, 0.8f, 1.1f, 1.0f,
    0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f};

// Tuned to the generated gun art: a 28 x 44 image pointing down with its muzzle on the centre
// line, held in the hands at about a quarter of the gun node's width from each side. Larger
// guns sit a little further forward (down) so the grip stays in the hand.
constexpr std::array<TMorlGunPlacement, GUN_ULTIMATE> kPlacements = {{
    {{0.27f, 0.5f}, {0, 0}, 0.5f, 1.0f},     // Drunkard
    {{0.27f, 0.5f}, {0, 0}, 0.5f, 1.0f},     // Powerbolt
    {{0.27f, 0.5f}, {0, 0}, 0.5f, 1.0f},     // Electro
    {{0.26f, 0.5f}, {0, -2}, 0.55f, 1.1f},   // Sonar
    {{0.26f, 0.5f}, {0, -2}, 0.55f, 1.1f},   // Pepper
    {{0.26f, 0.5f}, {0, -2}, 0.5f, 1.1f},    // Plasma
    {{0.25f, 0.5f}, {0, -3}, 0.5f, 1.15f},   // Sniper
    {{0.25f, 0.5f}, {0, -3}, 0.55f, 1.15f},  // Acid
    {{0.25f, 0.5f}, {0, -3}, 0.5f, 1.15f},   // Jumboice
    {{0.24f, 0.5f}, {0, -4}, 0.5f, 1.2f},    // Skullbow
    {{0.24f, 0.5f}, {0, -4}, 0.5f, 1.2f},    // Radical
    {{0.24f, 0.5f}, {0, -4}, 0.5f, 1.2f},    // Ultimate
}};

// The muzzle effects have no frame count of their own; the art has 6 frames each, shown quickly
// enough to finish well within the shortest bullet delay (0.316 s).
constexpr int kMuzzleFrames = 6;
// Six frames of 0.03 s take 0.18 s. Adding frames or slowing them has to stay below the delay of
// the fastest gun, 60 / 190 = 0.316 s.
constexpr float kMuzzleDelay = 0.03f;

struct HitEffectRow {
  int frames;
  float sizeFactor;
};
// One row per gun in enum order. Played at kHitEffectDelay, the longest effect has 18 frames x
// 0.04 s = 0.72 s and the shortest 4 x 0.04 s = 0.16 s.
constexpr std::array<HitEffectRow, GUN_ULTIMATE> kHitEffects = {{
    {8, 1.2f}, {15, 1.0f}, {10, 0.8f}, {16, 0.8f}, {12, 1.2f}, {4, 1.0f},
    {17, 0.8f}, {17, 0.8f}, {14, 1.0f}, {8, 0.8f}, {14, 0.8f}, {18, 0.8f},
}};

bool isGun(int gun) { return gun >= GUN_DRUNKARD && gun <= GUN_ULTIMATE; }
// Needs a number that isGun has accepted: 0 would become -1 and wrap to a huge index, which the
// array does not check.
std::size_t gunIndex(int gun) { return static_cast<std::size_t>(gun - 1); }

}  // namespace

// The pointer leads into constant data, so the caller must not free it and may keep it.
const TMorlGunRow* TMorlGunTable::getGun(int gun) { return isGun(gun) ? &kGuns[gunIndex(gun)] : nullptr; }

std::string TMorlGunTable::getAssetName(int gun) { return isGun(gun) ? kGuns[gunIndex(gun)].assetName : ""; }

std::string TMorlGunTable::getDisplayName(int gun) {
  return isGun(gun) ? kGuns[gunIndex(gun)].displayName : "";
}

float TMorlGunTable::getLapTime(int gun) { return isGun(gun) ? kGuns[gunIndex(gun)].lapTime : kDefaultLapTime; }

// The Drunkard's 150 shots a minute give 60 / 150 = 0.4 s, the Ultimate's 40 give 1.5 s, and no
// gun gives 60 / 90, about 0.67 s.
float TMorlGunTable::getBulletDelay(int gun) {
  int rate = isGun(gun) ? kGuns[gunIndex(gun)].shotsPerMinute : kDefaultShotsPerMinute;
  return 60.0f / static_cast<float>(rate);
}

// Returns 0 both for no gun and for the Ultimate. Passed on, 0 makes getBullet return null and
// getCrossingTime return 0, so a caller has to test before reading the row or dividing by the
// time.
int TMorlGunTable::getBulletType(int gun) { return isGun(gun) ? kGuns[gunIndex(gun)].bulletType : 0; }

const TMorlBulletRow* TMorlGunTable::getBullet(int bulletType) {
  if (bulletType < 1 || bulletType > kBulletTypeCount) return nullptr;
  return &bulletRows()[static_cast<std::size_t>(bulletType - 1)];
}

float TMorlGunTable::getCrossingTime(int bulletType) {
  if (bulletType < 1 || bulletType > kCrossingTimeCount) return 0;
  return kCrossingTimes[static_cast<std::size_t>(bulletType - 1)];
}

std::string TMorlGunTable::getGunImage(int gun) {
  if (!isGun(gun)) return "";
  // The Skullbow's resting image is frame 1 of the series that its muzzle effect plays, so both
  // use the beginning "Skullbow_Gun_".
  return getAssetName(gun) + (gun == GUN_SKULLBOW ? "_Gun_1" : "_Gun");
}

std::string TMorlGunTable::getBulletImage(int gun) { return isGun(gun) ? getAssetName(gun) + "_Bullet" : ""; }

std::string TMorlGunTable::getSparkPrefix(int gun) { return isGun(gun) ? getAssetName(gun) + "_Spark_" : ""; }

int TMorlGunTable::getSparkFrames(int gun) {
  if (!isGun(gun)) return 0;
  return gun == GUN_DRUNKARD || gun == GUN_RADICAL ? 8 : 9;
}

TMorlGunPlacement TMorlGunTable::getPlacement(int gun) {
  // No gun gets the hand position of the first guns, unscaled, but its muzzle at 0.3 instead of
  // their 0.5.
  if (!isGun(gun)) return {{0.27f, 0.5f}, {0, 0}, kDefaultMuzzleX, 1.0f};
  return kPlacements[gunIndex(gun)];
}

TMorlMuzzleEffect TMorlGunTable::getMuzzleEffect(int gun) {
  // Guns without an effect and numbers that are no gun both end in the default. Its prefix is
  // null, not empty, so it must be tested before a frame name is built from it.
  switch (gun) {
    case GUN_DRUNKARD:
      return {"Drunkard_Shoot_", {-1.4f, 1.1f}, kMuzzleFrames, kMuzzleDelay, false};
    case GUN_POWERBOLT:
      return {"Powerbolt_Shoot_", {-0.2f, 0.58f}, kMuzzleFrames, kMuzzleDelay, false};
    case GUN_PEPPER:
      return {"Peppergun_Smoke_", {-0.35f, 0.6f}, kMuzzleFrames, kMuzzleDelay, false};
    case GUN_SKULLBOW:
      return {"Skullbow_Gun_", {0, 0}, kMuzzleFrames, kMuzzleDelay, true};
    default:
      return {nullptr, {0, 0}, 0, 0, false};
  }
}

TMorlBulletHitEffect TMorlGunTable::getBulletHitEffect(int gun) {
  // The size factor stays 1 even without an effect, because the scale formula divides by it.
  if (!isGun(gun)) return {"", 0, 1.0f};
  const HitEffectRow& row = kHitEffects[gunIndex(gun)];
  return {getAssetName(gun) + "_BulletHitEffect_", row.frames, row.sizeFactor};
}
