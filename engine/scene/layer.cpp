/*
 * Builds nodes that start at the director's window size, and draws the coloured kind as a single
 * untextured quad. The colour given to a coloured layer is split into node colour and node
 * opacity, so draw takes the cascaded values from its context and keeps no colour of its own.
 */
#include "engine/scene/layer.h"

#include "engine/app/director.h"
#include "engine/render/renderer.h"

namespace engine {

Layer* Layer::create() {
  return autoreleased(new Layer());
}

Layer::Layer() {
  setAnchorPoint({0.5f, 0.5f});
  setIgnoreAnchorPointForPosition(true);
  setContentSize(Director::getInstance()->getWinSize());
}

LayerColor* LayerColor::create() { return create(Color4B{0, 0, 0, 0}); }

LayerColor* LayerColor::create(const Color4B& color) {
  return autoreleased(new LayerColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  // The anchor is a fraction, so the pivot follows the new size: 200 x 100 turns around (100, 50).
  LayerColor* layer = create(color);
  layer->setContentSize({width, height});
  return layer;
}

LayerColor::LayerColor(const Color4B& color) {
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, const DrawContext& context) {
  if (context.opacity == 0) return;
  Size size = getContentSize();
  const Color4B color{context.color.r, context.color.g, context.color.b, context.opacity};
  Vertex corners[4] = {{{0, 0}, {0, 0}, color},
                       {{size.width, 0}, {1, 0}, color},
                       {{size.width, size.height}, {1, 1}, color},
                       {{0, size.height}, {0, 1}, color}};
  for (Vertex& v : corners) v.position = context.world.apply(v.position);
  renderer.drawQuad(nullptr, corners);
}

}  // namespace engine
