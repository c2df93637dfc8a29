#pragma once
// The fog over the play field: four sheets of tinted fog drifting slowly across the screen.
//
// `TMorlFogLayer` is a layer with four fog sprites, each one screen wide and one and a half
// screens tall (scale = visible size / frame size, x1.5 in height), drawn from a random frame
// "InGame_Fog_" + n (n = (random32() AND 3) + 1). Two start at screen fractions (0.5, 0.5) and
// (-0.5, 0.5) drifting right, two at (0.5, 0.5) and (1.5, 0.5) drifting left, so the sheets
// cross each other. A sheet moves towards (1.5, 0.5) when drifting right or (-0.5, 0.5) when
// drifting left at 0.03 s per point (about 33 points per second); there it jumps back to the
// opposite side with a new random frame and a new random colour (each of red, green and blue
// (random32() mod 220) + 30, so 30..249) and drifts again, for as long as the layer exists.
// The play layer keeps one, hidden in the main menu and shown in play.

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

namespace engine {
class Sprite;
}

class TMorlFogLayer : public engine::Layer {
public:
  static constexpr const char* kFogFramePrefix = "InGame_Fog_";
  static constexpr float kSecondsPerPoint = 0.03f;
  static constexpr float kHeightFactor = 1.5f;  // sheet height / visible height

  // A new, autoreleased fog layer with its four drifting sheets.
  static TMorlFogLayer* getBGFogLayer();

  // Adds a sheet at `point` (layer points) and sets it drifting.
  void addSpriteFog(engine::Vec2 point, bool driftRight);
  // New random colour, then the move to the far side, then changeSprite.
  void activeMoveaction(engine::Sprite* sprite, bool driftRight);
  // Back to the opposite side with a new random frame, then activeMoveaction.
  void changeSprite(engine::Sprite* sprite, bool driftRight);

protected:
  TMorlFogLayer();
  ~TMorlFogLayer() override = default;

private:
  // "InGame_Fog_" + ((random32() AND 3) + 1).
  static std::string randomFogFrame();
};
