/*
 * Builds the paths of the launch files from one table of sheets and tests them against the
 * resource root. One check stops at the first file missing, the other at the first sheet found.
 */
#include "app/tmorl_launch_resources.h"

#include "app/qvortalis_scene.h"
#include "engine/files/file_utils.h"

namespace {

// The order decides which missing file is reported first. A sheet split over several files has one
// row per number.
constexpr TMorlLaunchSheet kSheets[] = {
    {"BG/GamePlayBG", 1},          {"GamePlay/GamePlayer", 1},     {"UI/GameUI", 1},
    {"Zombie/GameBossZombie", 1},  {"Zombie/GameBossZombie", 2},   {"Zombie/GameNormalZombie", 1},
    {"Zombie/GameMediumZombie", 1}, {"Zombie/GamePitZombie", 1},   {"GamePlay/GamePowerup", 1},
};

}  // namespace

// The row {"Zombie/GameBossZombie", 2} gives "res/plist/Zombie/GameBossZombie2.plist".
std::string TMorlLaunchSheet::plistFile() const { return "res/plist/" + std::string(sheet) + std::to_string(number) + ".plist"; }

std::span<const TMorlLaunchSheet> tmorlLaunchSheets() { return kSheets; }

std::string tmorlFirstMissingLaunchResource(const engine::FileUtils& files) {
  for (const TMorlLaunchSheet& sheet : kSheets) {
    std::string plist = sheet.plistFile();
    if (!files.isFileExist(plist)) return plist;
    // Cuts the 6 characters of ".plist", so "GameUI1.plist" becomes "GameUI1.png" in the same
    // folder.
    std::string texture = plist.substr(0, plist.size() - 6) + ".png";
    if (!files.isFileExist(texture)) return texture;
  }
  for (const char* file : {QvortalisScene::kSplashImageFile, QvortalisScene::kLoadingFontFile}) {
    if (!files.isFileExist(file)) return file;
  }
  return {};
}

bool tmorlHasAnyLaunchSheet(const engine::FileUtils& files) {
  for (const TMorlLaunchSheet& sheet : kSheets) {
    if (files.isFileExist(sheet.plistFile())) return true;
  }
  return false;
}
