// The steps of a capture that need no director: pixel rectangle, target path, read and save.
#include "engine/gfx/screen_capture.h"

#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sdl_renderer.h"

namespace engine {

// The casts cut toward zero and treat origin and size apart: origin x 10.9 with width 20.9 gives x
// 10 and w 20, so the rectangle ends at 30 although the exact edge is at 31.8.
SDL_Rect captureRectInPixels(const Viewport& viewport, const Rect& designRect) {
  Rect px = viewport.toPixels(designRect);
  return SDL_Rect{static_cast<int>(px.origin.x), static_cast<int>(px.origin.y),
                  static_cast<int>(px.size.width), static_cast<int>(px.size.height)};
}

std::string captureTargetPath(const std::string& fileName, const std::string& writableDirectory) {
  // An absolute name ignores the directory. With an empty directory no separator is added, so a
  // relative name stays relative to the current directory.
  if (!fileName.empty() && fileName[0] == '/') return fileName;
  return withTrailingSeparator(writableDirectory) + fileName;
}

bool captureToFile(SdlRenderer& renderer, const Rect& designRect, const std::string& path) {
  // Tested before the read-back, so that a name that cannot be saved costs no flush and no pixel
  // copy.
  if (!imageFormatForFileName(path)) {
    log("captureScreen: '%s' is neither a .png nor a .jpg name", path.c_str());
    return false;
  }
  auto pixels = renderer.readPixels(captureRectInPixels(renderer.getViewport(), designRect));
  if (!pixels) {
    log("captureScreen: the rectangle (%g, %g, %g x %g) leaves nothing of the frame",
        designRect.origin.x, designRect.origin.y, designRect.size.width, designRect.size.height);
    return false;
  }
  if (!saveImageFile(*pixels, path, /*keepAlpha=*/false)) {
    log("captureScreen: cannot write '%s'", path.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
