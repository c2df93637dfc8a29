/*
 * Gives a node a picture: a file, a named frame or a texture is turned into a sprite frame, and
 * drawing makes one textured quad from it. The factories and init methods end in the pointer form
 * of setSpriteFrame, which also sets the content size. At draw time getQuad works out corners and
 * texture coordinates in content space from the current frame and flips, and draw moves them to
 * world space and colours them.
 */
#include "engine/scene/sprite.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/placeholder_frames.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/gfx/texture_cache.h"

namespace engine {
namespace {

// Runs the initialiser before handing the sprite to autorelease. The initialiser's result is
// dropped, so a factory returns a sprite even when its picture could not be loaded; call the init
// methods directly to learn of failure.
template <class Init>
Sprite* made(Sprite* sprite, Init init) {
  init(sprite);
  return autoreleased(sprite);
}

}  // namespace

Sprite::Sprite() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

Sprite* Sprite::create() { return made(new Sprite(), [](Sprite*) {}); }

Sprite* Sprite::create(const std::string& filePath) {
  return made(new Sprite(), [&](Sprite* s) { s->initWithFile(filePath); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  return made(new Sprite(), [&](Sprite* s) { s->initWithSpriteFrameName(frameName); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return made(new Sprite(), [&](Sprite* s) { s->setSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  return made(new Sprite(), [&](Sprite* s) { s->setTexture(texture); });
}

bool Sprite::initWithFile(const std::string& filePath) {
  if (Texture* texture = TextureCache::getInstance()->addImage(filePath)) {
    setTexture(texture);
    return true;
  }
  // The texture cache has said why, once; the sprite shows that something is missing.
  setSpriteFrame(SpriteFrameCache::getInstance()->rememberPlaceholder(filePath));
  return false;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  if (SpriteFrame* frame = cache->getSpriteFrameByName(frameName)) {
    setSpriteFrame(frame);
    // An earlier miss may have left a placeholder under this name: it is shown, but still reported
    // as failure.
    return !PlaceholderFrames::isPlaceholder(frame);
  }
  // The file must be tried before the placeholder is remembered, or the lookup above would find
  // the placeholder next time and never reach the file.
  if (FileUtils::getInstance()->isFileExist(frameName)) return initWithFile(frameName);
  // Remembered (and logged) under the name from now on, so the next sprite of that name looks no
  // further.
  setSpriteFrame(cache->getSpriteFrameOrPlaceholder(frameName));
  return false;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  frame_ = frame;
  // The untrimmed size, so trimming a frame does not shift the anchor or the layout. A null frame
  // gives an empty size.
  setContentSize(frame ? frame->getOriginalSize() : Size{});
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
    setSpriteFrame(frame);
  } else {
    // The key includes the name, so each missing frame is reported separately.
    logOnce("sprite frame " + frameName, "Sprite: no sprite frame named '%s'; the sprite keeps its picture",
            frameName.c_str());
  }
}

void Sprite::setTexture(Texture* texture) { setSpriteFrame(SpriteFrame::createWithTexture(texture)); }

// Corners run bottom-left, bottom-right, top-right, top-left. Without a frame or texture the
// vertices keep their default values.
std::array<Vertex, 4> Sprite::getQuad() const {
  std::array<Vertex, 4> quad{};
  if (!frame_ || !frame_->getTexture()) return quad;
  const Texture& texture = *frame_->getTexture();
  const Rect& rect = frame_->getRect();
  const Size box = frame_->getOriginalSize();
  const float w = rect.size.width, h = rect.size.height;

  // Where the kept rectangle sits in the content box, y up.
  float x0 = (box.width - w) / 2 + frame_->getOffset().x;
  float y0 = (box.height - h) / 2 + frame_->getOffset().y;
  // Mirrors the margins of a trimmed picture: with box width 100, w 60 and offset 10, x0 is 30 and
  // becomes 100 - 30 - 60 = 10.
  if (flippedX_) x0 = box.width - x0 - w;
  if (flippedY_) y0 = box.height - y0 - h;
  quad[0].position = Vec2{x0, y0};
  quad[1].position = Vec2{x0 + w, y0};
  quad[2].position = Vec2{x0 + w, y0 + h};
  quad[3].position = Vec2{x0, y0 + h};

  // Texture coordinates: y runs down the texture. A rotated frame covers h x w texels, turned a
  // quarter clockwise, so the picture's top-left corner is the region's top-right one.
  const float tw = static_cast<float>(texture.getPixelsWide());
  const float th = static_cast<float>(texture.getPixelsHigh());
  const float left = rect.origin.x / tw, top = rect.origin.y / th;
  if (frame_->isRotated()) {
    // Width and height trade places here: a 30 x 50 picture at (10, 20) spans x 10 to 60 and y 20
    // to 50 in the texture.
    const float right = (rect.origin.x + h) / tw, bottom = (rect.origin.y + w) / th;
    quad[0].texCoord = Vec2{left, top};
    quad[1].texCoord = Vec2{left, bottom};
    quad[2].texCoord = Vec2{right, bottom};
    quad[3].texCoord = Vec2{right, top};
  } else {
    const float right = (rect.origin.x + w) / tw, bottom = (rect.origin.y + h) / th;
    quad[0].texCoord = Vec2{left, bottom};
    quad[1].texCoord = Vec2{right, bottom};
    quad[2].texCoord = Vec2{right, top};
    quad[3].texCoord = Vec2{left, top};
  }
  // Mirroring inside the box: the corners trade pictures, not places.
  if (flippedX_) {
    // Swapping whole corners, not single coordinates, works for rotated and upright frames alike.
    std::swap(quad[0].texCoord, quad[1].texCoord);
    std::swap(quad[3].texCoord, quad[2].texCoord);
  }
  if (flippedY_) {
    std::swap(quad[0].texCoord, quad[3].texCoord);
    std::swap(quad[1].texCoord, quad[2].texCoord);
  }
  return quad;
}

Texture* Sprite::getDrawTexture() const {
  Texture* texture = getTexture();
  if (!texture) return nullptr;
  // Texture coordinates still come from the frame's own texture, so the grey twin must share its
  // layout.
  return look_ == Look::Grey ? texture->getGreyTwin() : texture;
}

void Sprite::draw(Renderer& renderer, const DrawContext& context) {
  Texture* texture = getDrawTexture();
  if (!texture || context.opacity == 0) return;
  std::array<Vertex, 4> quad = getQuad();
  const Color4B color{context.color.r, context.color.g, context.color.b, context.opacity};
  for (Vertex& v : quad) {
    v.position = context.world.apply(v.position);
    v.color = color;
  }
  renderer.drawQuad(texture, quad.data());
}

}  // namespace engine
