/*
 * Maps a gun number to its sprite-sheet path, and loads or removes the sheets for a short run of
 * guns; both directions take the run from getGunSheetWindow, so the same gun always names the same
 * files.
 */
#include "game/gun_sheets.h"

#include <algorithm>
#include <array>

#include "engine/gfx/sprite_frame_cache.h"
#include "game/tmorl_gun_types.h"

namespace {

constexpr std::array<const char*, GUN_ULTIMATE> kGunSheetNames = {
    "Drunkard", "Powerbolt", "Electro",  "Sonar",    "Pepper",  "Plasma",
    "Sniper",   "Zombiespray", "Jumboice", "Skullbow", "Radical", "Ultimate"};

constexpr int kWindowAbove = 3;

}  // namespace

std::string getGunSheetPath(int gun) {
  if (gun < GUN_DRUNKARD || gun > GUN_ULTIMATE) return "";
  return std::string("res/plist/") + "Guns/" + kGunSheetNames[static_cast<std::size_t>(gun - 1)] +
         ".plist";
}

std::vector<int> getGunSheetWindow(int gun) {
  std::vector<int> guns;
  // The distance is measured from gun itself, not from the clamped start: gun 0 gives 1, 2, 3,
  // while gun 10 gives 10, 11.
  for (int g = std::max(gun, static_cast<int>(GUN_DRUNKARD));
       g <= kLastPlayableGun && g - gun <= kWindowAbove; ++g)
    guns.push_back(g);
  return guns;
}

void loadGunSheets(int gun) {
  for (int g : getGunSheetWindow(gun))
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(getGunSheetPath(g));
}

void removeGunSheets(int gun) {
  for (int g : getGunSheetWindow(gun))
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(getGunSheetPath(g));
}
