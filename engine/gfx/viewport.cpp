/*
 * Copies the director's current scale, origin pixel and frame size into a value that later changes
 * don't update.
 */
#include "engine/gfx/viewport.h"

#include "engine/app/director.h"

namespace engine {

Viewport Viewport::fromDirector() {
  const Director* director = Director::getInstance();
  return {director->getContentScale(), director->convertDesignToPixel(Vec2{0, 0}),
          director->getFrameSize()};
}

}  // namespace engine
