#pragma once
// What the launch cannot do without: the sprite sheets the base scene loads on its first frame,
// the splash picture and the loading font. The program checks them before it opens a window, so a
// missing or empty resource folder is a clear error instead of a black screen.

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
