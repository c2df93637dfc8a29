/*
 * Registers a post-draw command that reads the finished frame back and writes it to `path`. Caller
 * and command share one outcome, whose `done` stays false until the command has run.
 */
#include "host/driver/screenshot.h"

#include "engine/app/director.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sdl_renderer.h"
#include "host/driver/driver_input.h"

namespace host {

std::shared_ptr<ScreenshotOutcome> screenshotNextFrame(DriverInput& input, const std::string& path) {
  // The command captures its own reference and a copy of `path`, so both stay valid even if the
  // caller lets go before the frame is drawn.
  auto outcome = std::make_shared<ScreenshotOutcome>();
  input.requestDraw();
  engine::Director::getInstance()->addPostDrawCommand([outcome, path](engine::Renderer& renderer) {
    outcome->done = true;
    auto* sdl = dynamic_cast<engine::SdlRenderer*>(&renderer);
    if (!sdl) {
      outcome->error = "this renderer cannot read its pixels back";
      return;
    }
    sdl->flush();
    engine::Size size = sdl->getOutputSize();
    auto image = sdl->readPixels(SDL_Rect{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)});
    if (!image) {
      outcome->error = "the frame's pixels could not be read";
    } else if (!engine::saveImageFile(*image, path, /*keepAlpha=*/false)) {
      outcome->error = "cannot write " + path;
    } else {
      outcome->saved = true;
    }
  });
  return outcome;
}

}  // namespace host
