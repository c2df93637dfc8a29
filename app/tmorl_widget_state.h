#pragma once
// How the headless driver sees a widget: one answer for the dump's "nodes" and "ui.buttons", for
// the script's tap-frame and for the autoplay bot.
//
// A widget is
//   - visible when it and every ancestor are visible;
//   - enabled when a finger on it would reach it: one of its touch listeners is on, it is not
//     paused and, for the game's own widgets (buttons, touch layers), their user interaction is
//     on;
//   - on screen when the centre of its world box lies inside the visible area, where a finger
//     can be put.
// A tap target is all three.

namespace engine {
class Node;
}

struct TMorlWidgetState {
  bool visible = false;
  bool enabled = false;
  bool onScreen = false;

  bool isTapTarget() const { return visible && enabled && onScreen; }
};

TMorlWidgetState widgetStateOf(engine::Node* node);
