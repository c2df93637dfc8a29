#pragma once
// Screen capture: saving a rectangle of the drawn frame as a picture file (the result screen
// shot the game shares).
//
// `captureScreen` registers one pending capture with the director as a post-draw command, so it
// runs after everything of the next drawn frame, before present. There is one slot: a later
// request made before that frame is drawn replaces the earlier one (whose callbacks never run).
// Serving it:
//   1. the design rectangle (points, y up) becomes frame pixels through the renderer's viewport,
//      origin and size truncated to whole pixels, then clipped to the frame; nothing left = failure;
//   2. the pixels are read back upright (top row first) and the alpha channel is dropped;
//   3. the file goes to `fileName` if it is an absolute path, else to the writable directory
//      (FileUtils::getWritablePath) + `fileName`; ".png" or ".jpg" (any letter case) picks the
//      format, and any other extension fails;
//   4. `onSaved(path)` on success, `onFailed()` otherwise (also when the frame was drawn by a
//      renderer that cannot read back, which only SdlRenderer can).
// Choice (the rectangle's units): the rectangle is in design points and is converted to pixels,
// so the captured area is the same part of the scene whatever the window size.

#include <functional>
#include <string>

#include <SDL2/SDL_rect.h>

#include "engine/base/geometry.h"
#include "engine/gfx/viewport.h"

namespace engine {

class SdlRenderer;

using CaptureSavedCallback = std::function<void(const std::string& path)>;
using CaptureFailedCallback = std::function<void()>;

void captureScreen(const Rect& designRect, const std::string& fileName, CaptureSavedCallback onSaved,
                   CaptureFailedCallback onFailed);
// True while a capture waits for the next drawn frame.
bool isScreenCapturePending();

// The steps above, for callers that hold the renderer themselves.
// Step 1 without the clipping: the design rectangle in frame pixels, truncated.
SDL_Rect captureRectInPixels(const Viewport& viewport, const Rect& designRect);
// Step 3's target path.
std::string captureTargetPath(const std::string& fileName, const std::string& writableDirectory);
// Steps 1-3 on `renderer`'s current frame; true when the file was written.
bool captureToFile(SdlRenderer& renderer, const Rect& designRect, const std::string& path);

}  // namespace engine
