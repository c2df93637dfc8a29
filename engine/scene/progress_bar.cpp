/*
 * Draws a sprite's picture cut off at a share of its width. getQuad takes the sprite's own quad
 * and pulls its right edge in, then draw tints the result, carries it to world space and hands it
 * to the renderer. The quad is worked out afresh on each call, so a new frame or flip on the
 * sprite shows at the next draw.
 */
#include "engine/scene/progress_bar.h"

#include <algorithm>

namespace engine {
namespace {

Vertex lerp(const Vertex& a, const Vertex& b, float f) {
  Vertex v = a;
  v.position = a.position + (b.position - a.position) * f;
  v.texCoord = a.texCoord + (b.texCoord - a.texCoord) * f;
  return v;
}

}  // namespace

ProgressBar::ProgressBar() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

ProgressBar* ProgressBar::create(Sprite* sprite) {
  auto* bar = new ProgressBar();
  bar->setSprite(sprite);
  return autoreleased(bar);
}

void ProgressBar::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressBar::setPercentage(float percent) { percentage_ = std::clamp(percent, 0.0f, 100.0f); }

std::optional<std::array<Vertex, 4>> ProgressBar::getQuad() const {
  if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0) return std::nullopt;
  std::array<Vertex, 4> quad = sprite_->getQuad();
  // The cut is measured on the content box, not on the trimmed quad. With width 200 and a quad
  // from 20 to 180, 5 % cuts at 10 and shows nothing, while 25 % cuts at 50 and gives f = 30 / 160
  // = 0.1875.
  const float cut = sprite_->getContentSize().width * percentage_ / 100;
  const float left = quad[0].position.x, right = quad[1].position.x;
  if (cut <= left) return std::nullopt;
  if (cut < right) {
    const float f = (cut - left) / (right - left);
    quad[1] = lerp(quad[0], quad[1], f);
    quad[2] = lerp(quad[3], quad[2], f);
  }
  return quad;
}

void ProgressBar::draw(Renderer& renderer, const DrawContext& context) {
  auto quad = getQuad();
  Texture* texture = sprite_ ? sprite_->getDrawTexture() : nullptr;
  if (!quad || !texture) return;
  const Color3B& own = sprite_->getColor();
  // Rounds down: 255 leaves the other factor unchanged, 128 by 128 gives 64, and 1 by 128 gives 0.
  auto times = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
  const Color4B color{times(context.color.r, own.r), times(context.color.g, own.g),
                      times(context.color.b, own.b), times(context.opacity, sprite_->getOpacity())};
  if (color.a == 0) return;
  for (Vertex& v : *quad) {
    v.position = context.world.apply(v.position);
    v.color = color;
  }
  renderer.drawQuad(texture, quad->data());
}

}  // namespace engine
