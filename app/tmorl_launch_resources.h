#pragma once
// What the launch looks for: the sprite sheets the base scene loads on its first frame, the splash
// picture and the loading font. The program checks the folder before it opens a window, so a
// missing, empty or foreign resource folder (one without any of the launch sheets) is a clear
// error instead of a black screen; a folder of the game that lacks some of them still plays, and
// what is missing is drawn as placeholders and named once by the loaders.

#include <span>
#include <string>

namespace engine {
class FileUtils;
}

// One sprite sheet of the launch: "res/plist/" + sheet + number + ".plist" (with its ".png").
struct TMorlLaunchSheet {
  const char* sheet;
  int number;

  std::string plistFile() const;
};

// The sheets in the order the base scene loads them.
std::span<const TMorlLaunchSheet> tmorlLaunchSheets();

// The first file of the launch that the resource root lacks ("" when all are there).
std::string tmorlFirstMissingLaunchResource(const engine::FileUtils& files);
// True when the resource root holds the frame list of at least one launch sheet.
bool tmorlHasAnyLaunchSheet(const engine::FileUtils& files);
