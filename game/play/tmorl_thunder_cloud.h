#pragma once
// The thunder strike's cloud over the barrel, in the base scene above the field.
//
// `getThunderCloud()` makes a layer over the window (anchor in the middle, cascading opacity)
// with a ring of twelve "ThunderCloud" puffs on a circle of 0.85 r round the screen centre and
// eight more on 0.425 r (r = 0.4 visible widths), each turned along its ring at scale 2, and
// five glows ("Thunder_Cloud_Lighting_1".."5", z 1) that pulse between opacity 51 and 204
// forever. The cloud comes in from scale 3 to 1.2 while fading to opacity 102 in 0.5 s.
//
// `playLightingAnimation(duration)` lets lightning fall: ten bolts round the barrel (every 30
// degrees from a random angle, 0.3 r to 0.8 r out) and six elsewhere on the left or right of the
// screen, each after a random wait under 0.8 s ("Thunder_Lighting_", 7 frames at 0.06 s, scale
// 1.5); after `duration` seconds the cloud fades out in 0.4 s and removes itself. The bolts are
// decoration: the zombies' own thunder effect does the damage. Main thread only.

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

class TMorlThunderCloud : public engine::Layer {
public:
  static constexpr float kRadiusFactor = 0.4f;  // r, of the visible width
  static constexpr int kOuterPuffs = 12;
  static constexpr int kInnerPuffs = 8;
  static constexpr int kBoltsRound = 10;
  static constexpr int kBoltsElsewhere = 6;
  static constexpr float kFadeOut = 0.4f;  // s

  static TMorlThunderCloud* getThunderCloud();

  void addCloud();
  void addLighting();
  void addLightingSprite(int index, float radius, int angle);
  void playLightingAnimation(float duration);
  void addLightingEffect(engine::Vec2 point);

protected:
  TMorlThunderCloud() = default;
  ~TMorlThunderCloud() override = default;
};
