/*
 * Lays text out as soon as it changes but renders it to a texture only when that texture is next
 * asked for. relayout links the two: it stores the layout, sets the content size and marks the
 * texture stale. draw then places that one texture as tinted quads, first for the outline and then
 * for the text.
 */
#include "engine/scene/label.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/font_cache.h"

namespace engine {
namespace {

TTF_Font* fontFor(const std::string& fontFile, float fontSize) {
  // Fonts are fetched at whole sizes, so 23.6 becomes 24; layout and rendering both come through
  // here and so use the same font.
  return FontCache::getInstance()->getFont(fontFile, static_cast<int>(std::lround(fontSize)));
}

// Scales one 0..255 channel by another, rounding down: 128 * 128 / 255 gives 64, and 255 leaves
// the other value unchanged.
std::uint8_t times(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }

}  // namespace

Label::Label(const std::string& fontFile, float fontSize, TextHAlignment alignment)
    : fontFile_(fontFile), fontSize_(fontSize), alignment_(alignment) {
  setAnchorPoint(Vec2{0.5f, 0.5f});
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
}

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize,
                     TextHAlignment alignment) {
  auto* label = new Label(fontFile, fontSize, alignment);
  label->setString(text);
  return autoreleased(label);
}

Label* Label::createWithSystemFont(const std::string& text, float fontSize,
                                   TextHAlignment alignment) {
  return create(text, std::string(), fontSize, alignment);
}

Size Label::measure(const std::string& text, const std::string& fontFile, float fontSize) {
  return layoutText(fontFor(fontFile, fontSize), text, TextHAlignment::Left).size;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  relayout();
}

void Label::relayout() {
  layout_ = layoutText(fontFor(fontFile_, fontSize_), text_, alignment_);
  setContentSize(layout_.size);
  renderedIsCurrent_ = false;
}

Texture* Label::getRenderedTexture() {
  if (!renderedIsCurrent_) {
    auto image = renderText(fontFor(fontFile_, fontSize_), layout_);
    rendered_ = image ? Texture::createWithImage(std::move(*image)) : nullptr;
    // Set even when no image came out, so empty text is not rendered again at each draw.
    renderedIsCurrent_ = true;
  }
  return rendered_.get();
}

void Label::enableOutline(const Color4B& color, float width) {
  outlineColor_ = color;
  outlineWidth_ = std::max(width, 0.0f);
}

void Label::draw(Renderer& renderer, const DrawContext& context) {
  auto displayed = [&](const Color4B& c) {
    return Color4B{times(c.r, context.color.r), times(c.g, context.color.g), times(c.b, context.color.b),
                   times(c.a, context.opacity)};
  };
  const Color4B color = displayed(textColor_);
  // Fully transparent text ends the draw here, so its outline is not drawn either.
  if (color.a == 0) return;
  Texture* texture = getRenderedTexture();
  if (!texture) return;
  // The texture is the laid-out box rounded up to whole pixels, top-aligned with the content box.
  const Size size = texture->getContentSize();
  // Lining up the tops puts the rounding at the bottom: a 20.4 high box with a 21 pixel texture
  // starts its quad at y = -0.6.
  const float top = getContentSize().height;
  auto drawAt = [&](Vec2 offset, const Color4B& tint) {
    std::array<Vertex, 4> quad{};
    // Texture rows run downwards while y runs up, so the bottom corners take texture y = 1.
    quad[0] = Vertex{Vec2{offset.x, top - size.height + offset.y}, Vec2{0, 1}, tint};
    quad[1] = Vertex{Vec2{size.width + offset.x, top - size.height + offset.y}, Vec2{1, 1}, tint};
    quad[2] = Vertex{Vec2{size.width + offset.x, top + offset.y}, Vec2{1, 0}, tint};
    quad[3] = Vertex{Vec2{offset.x, top + offset.y}, Vec2{0, 0}, tint};
    for (Vertex& v : quad) v.position = context.world.apply(v.position);
    renderer.drawQuad(texture, quad.data());
  };
  if (outlineWidth_ > 0) {
    const Color4B outline = displayed(outlineColor_);
    // 0.7071 is about 1/sqrt(2), so diagonal copies lie as far out as straight ones: width 2 gives
    // offsets of 1.414 on both axes.
    const float w = outlineWidth_, d = outlineWidth_ * 0.7071f;
    for (Vec2 offset : {Vec2{w, 0}, Vec2{-w, 0}, Vec2{0, w}, Vec2{0, -w}, Vec2{d, d}, Vec2{-d, d}, Vec2{d, -d}, Vec2{-d, -d}}) {
      drawAt(offset, outline);
    }
  }
  // Drawn last, so that the text covers the inner parts of the outline copies.
  drawAt(Vec2{0, 0}, color);
}

}  // namespace engine
