#pragma once
// The old man's speech bubble at the start of a stage.
//
// The bubble is the sprite "PlayerTalkBubble", anchor (0.1, 0.1), with cascading opacity, and the
// text a black "Boogaloo-Regular.otf" label of size 25 at its centre. The text's box is 70 % of
// the bubble's width by 50 % of its height; where the text overflows it, the bubble stretches in
// that direction by text size / box size and the label shrinks back by the inverse, so the
// letters keep their size and fit (`stretchFor`). Main thread only.

#include <string>

#include "engine/base/geometry.h"

namespace engine {
class Sprite;
}

class TMorlPlayerBubble {
public:
  static constexpr const char* kFrame = "PlayerTalkBubble";
  static constexpr const char* kFont = "Boogaloo-Regular.otf";
  static constexpr float kFontSize = 25;

  // The bubble's scale in x and y for a text of `text` size in a bubble of `bubble` size (1 where
  // the text fits).
  static engine::Vec2 stretchFor(engine::Size bubble, engine::Size text);
  // The bubble sprite with `text` fitted into it.
  static engine::Sprite* create(const std::string& text);
};
