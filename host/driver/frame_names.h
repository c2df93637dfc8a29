#pragma once
// Which name a sprite frame is cached under, for dumps.
//
// Sprite frames do not carry their names, so the driver finds them through the frame cache: it
// reads the names of every sheet under the resource root's res/plist once, and maps each name the
// cache holds now to its frame. Frames added to the cache one by one (not from a sheet) stay
// unnamed. When the engine gives frames their names this file goes away.

#include <string>
#include <vector>

namespace engine {
class SpriteFrame;
}

namespace host {

class FrameNames {
public:
  // The name `frame` is cached under; "" when none. Several names of one frame: the smallest.
  std::string nameOf(const engine::SpriteFrame* frame);

private:
  void readSheetNames();
  bool read_ = false;
  std::vector<std::string> names_;  // sorted, from every sheet file
};

}  // namespace host
