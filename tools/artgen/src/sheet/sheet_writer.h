// Writes one sprite sheet: the packed PNG atlas and its frame list.
//
// The frame list is the XML property list that sprite-sheet loaders read (format 2):
//   frames:   name -> { frame "{{x,y},{w,h}}" (the crop in the atlas), offset "{x,y}" (crop
//             centre minus canvas centre, y up), rotated false, sourceColorRect (the crop in
//             the canvas, y down), sourceSize "{w,h}" (the canvas) }
//   metadata: { format 2, textureFileName and realTextureFileName (the PNG's file name,
//             beside the plist), size "{w,h}" of the atlas }
// Frames are listed in name order so the file is the same on every build.
#pragma once

#include "sheet/frame_image.h"

#include <string>
#include <vector>

namespace artgen {

struct SheetStats {
  int atlasW = 0, atlasH = 0;
  int frames = 0;
};

// `sheet` is e.g. "Zombie/GameNormalZombie1"; files go to <resRoot>/res/plist/<sheet>.plist/.png.
// Returns false (with `error` set) when the frames do not fit a 4096 x 4096 atlas or a file
// cannot be written.
bool writeSheet(const std::string& resRoot, const std::string& sheet, std::vector<FrameImage>& frames,
                SheetStats& stats, std::string& error);

// The property-list text for frames already placed at `positions` in a w x h atlas.
struct PlacedFrame {
  const FrameImage* image;
  int x, y;  // top-left corner in the atlas
};
std::string plistText(const std::vector<PlacedFrame>& frames, const std::string& textureName,
                      int atlasW, int atlasH);

}  // namespace artgen
