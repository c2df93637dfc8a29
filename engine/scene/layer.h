#pragma once
// Layers: full-window nodes that group what is drawn together.
//
// `Layer` is a plain node with the window (design) size, anchor (0.5, 0.5) and positioned by its
// bottom-left corner (ignore-anchor on), so scaling or rotating it pivots around the screen
// centre. It has no touch handling of its own: touch listeners are added for it like for any node.
//
// `LayerColor` is a layer that draws a solid rectangle over its content size: the colour is the
// node colour, the alpha the node opacity (both cascade and fade like any node's).

#include "engine/scene/node.h"

namespace engine {

class Layer : public Node {
public:
  static Layer* create();  // autoreleased

protected:
  Layer();
  ~Layer() override = default;
};

class LayerColor : public Layer {
public:
  static LayerColor* create();                       // transparent black, window size
  static LayerColor* create(const Color4B& color);   // window size
  static LayerColor* create(const Color4B& color, float width, float height);

  void draw(Renderer& renderer, const DrawContext& context) override;

protected:
  explicit LayerColor(const Color4B& color);
  ~LayerColor() override = default;
};

}  // namespace engine
