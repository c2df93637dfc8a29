/*
 * Turns a string into one textured quad in two stages. A change of text or alignment lays the
 * lines out at once and updates the content size, but merely marks the texture stale; the glyphs
 * are rendered when the texture is next asked for, as draw does. Both stages ask the shared font
 * cache again by file and rounded size, so a label keeps no font pointer between calls.
 */
#include "engine/scene/label.h"

#include <cmath>

#include "engine/gfx/font_cache.h"

namespace engine {
namespace {

// The size is rounded to the nearest whole number, so labels of 23.5 and 24 use the same font and
// measure alike.
TTF_Font* fontFor(const std::string& fontFile, float fontSize) {
  return FontCache::getInstance()->getFont(fontFile, static_cast<int>(std::lround(fontSize)));
}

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
  // A new label given an empty string also returns here, since its text is empty already; no
  // layout runs for it.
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
    // A missing image is stored as null and still counts as current, so an empty label is not
    // rendered again at each draw.
    rendered_ = image ? Texture::createWithImage(std::move(*image)) : nullptr;
    renderedIsCurrent_ = true;
  }
  return rendered_.get();
}

void Label::draw(Renderer& renderer, const DrawContext& context) {
  const Color4B color{times(textColor_.r, context.color.r), times(textColor_.g, context.color.g),
                      times(textColor_.b, context.color.b), times(textColor_.a, context.opacity)};
  // Tested before the texture is fetched, so a fully faded label puts off its rendering until it
  // shows again.
  if (color.a == 0) return;
  Texture* texture = getRenderedTexture();
  if (!texture) return;
  // The texture is the laid-out box rounded up to whole pixels, top-aligned with the content box.
  const Size size = texture->getContentSize();
  // Any rounding excess hangs below the box: with a content height of 30.4 and a texture of 31,
  // the quad runs from -0.6 to 30.4.
  const float top = getContentSize().height;
  std::array<Vertex, 4> quad{};
  quad[0] = Vertex{Vec2{0, top - size.height}, Vec2{0, 1}, color};
  quad[1] = Vertex{Vec2{size.width, top - size.height}, Vec2{1, 1}, color};
  quad[2] = Vertex{Vec2{size.width, top}, Vec2{1, 0}, color};
  quad[3] = Vertex{Vec2{0, top}, Vec2{0, 0}, color};
  for (Vertex& v : quad) v.position = context.world.apply(v.position);
  renderer.drawQuad(texture, quad.data());
}

}  // namespace engine
