#pragma once
// One stage's ground: the theme picture, its tint and the circular track the old man runs on.
//
// `TMorlGameTheme` is a node (anchor (0.5, 0.5), opacity cascading to its two sprites) whose
// content is 1.33 x the ground frame's size. The ground sprite sits at its centre, turned 90
// degrees and scaled 1.6625 (the frames are portrait, the screen landscape), at z-order 1; the
// track sprite sits at the centre above it at z-order 2. A theme picks its look with
// `addTheme(type)` (the frames of tmorl_theme_types.h, then a random tint of the ground).
//
// The track decides the geometry of play:
//   track radius R = 0.5 x the track frame's width x the track sprite's x scale
//                     (scale 1.4 normally, 1.8 with the barrel's shield)
//   standing point = (cx + 0.475 x 1.5 x R - 0.15 x h, cy + 0.03 x h) in the theme's own space,
//                     with (cx, cy) half the theme's size and h the height of "Player_Idel_1":
//                     on the track's right-hand side, slightly above the centre line.
// Randomness comes from engine::random32 (seeded runs repeat).

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_theme_types.h"

namespace engine {
class Sprite;
}

class TMorlGameTheme : public engine::Node {
public:
  static constexpr float kContentScale = 1.33f;  // theme size / ground frame size
  static constexpr float kGroundScale = 1.6625f;
  static constexpr float kGroundRotation = 90.0f;  // degrees, clockwise
  static constexpr float kNormalTrackScale = 1.4f;
  static constexpr float kShieldTrackScale = 1.8f;
  static constexpr const char* kPlayerFrame = "Player_Idel_1";

  // A new, autoreleased theme of a random type and tint, with the normal track.
  static TMorlGameTheme* getTheme();

  // Shows `type`'s frames (making the sprites the first time), then a random tint.
  void addTheme(enumThemeType type);
  // addTheme((random32() mod 6) + 1).
  void setRandomTheme();
  // addTheme of the next type, 6 wrapping to 1.
  void setNextTheme();
  // Tint (random32() mod 9) of this theme's table; 8 is white.
  void setRandomBGColor();
  // Colours the ground sprite only; the track keeps its own colours.
  void changeColor(const engine::Color3B& colour);

  // Track scale 1.4, then the standing point again.
  void changesForNormal();
  // Track scale 1.8 (room for the shield), then the standing point again.
  void changesForShield();
  void changePlayerPosition();

  float getTrackRadius() const;  // points, in the theme's space (252 with the generated 360-point track)
  engine::Vec2 getDefaultPlayerPosition() const { return defaultPlayerPosition_; }
  enumThemeType getThemeType() const { return themeType_; }
  engine::Sprite* getGroundSprite() const { return groundSprite_; }
  engine::Sprite* getTrackSprite() const { return trackSprite_; }

protected:
  TMorlGameTheme();
  ~TMorlGameTheme() override = default;

private:
  engine::Size playerFrameSize_;         // "Player_Idel_1", read once
  engine::Vec2 defaultPlayerPosition_;   // theme space
  engine::Sprite* groundSprite_ = nullptr;  // child
  engine::Sprite* trackSprite_ = nullptr;   // child
  enumThemeType themeType_ = THEME_ASYLUM;
};
