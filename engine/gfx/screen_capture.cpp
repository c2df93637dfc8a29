#include "engine/gfx/screen_capture.h"

#include <memory>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/sdl_renderer.h"

namespace engine {
namespace {

struct CaptureRequest {
  Rect designRect;
  std::string fileName;
  CaptureSavedCallback onSaved;
  CaptureFailedCallback onFailed;
};

// The pending slot. The post-draw command owns it; this only watches, so a command the director
// drops without running (the director torn down) frees the slot for the next request.
std::weak_ptr<CaptureRequest>& pendingSlot() {
  static std::weak_ptr<CaptureRequest> slot;
  return slot;
}

void serve(Renderer& renderer, const CaptureRequest& request) {
  auto* sdl = dynamic_cast<SdlRenderer*>(&renderer);
  bool saved = false;
  std::string path;
  if (sdl) {
    path = captureTargetPath(request.fileName, FileUtils::getInstance()->getWritablePath());
    saved = captureToFile(*sdl, request.designRect, path);
  } else {
    log("captureScreen: the frame was drawn by a renderer that cannot read pixels back");
  }
  if (saved) {
    if (request.onSaved) request.onSaved(path);
  } else if (request.onFailed) {
    request.onFailed();
  }
}

}  // namespace

void captureScreen(const Rect& designRect, const std::string& fileName, CaptureSavedCallback onSaved,
                   CaptureFailedCallback onFailed) {
  std::shared_ptr<CaptureRequest> slot = pendingSlot().lock();
  if (!slot) {
    slot = std::make_shared<CaptureRequest>();
    pendingSlot() = slot;
    Director::getInstance()->addPostDrawCommand([slot](Renderer& renderer) {
      CaptureRequest request = std::move(*slot);
      pendingSlot().reset();  // a request made from the callbacks waits for the next frame
      serve(renderer, request);
    });
  }
  *slot = CaptureRequest{designRect, fileName, std::move(onSaved), std::move(onFailed)};
}

bool isScreenCapturePending() { return !pendingSlot().expired(); }

}  // namespace engine
