#pragma once
// The sprite: a node that shows one sprite frame (or nothing).
//
// A sprite's content size is its frame's original (untrimmed) size, and follows every frame
// change; an empty sprite has size (0, 0) and draws nothing until it gets a frame. Its anchor
// defaults to the centre (0.5, 0.5). It draws one quad, coloured with its displayed colour and
// opacity:
// - trimmed frames are drawn at their offset inside the content box, so every frame of an
//   animation lines up;
// - rotated frames (packed 90 degrees clockwise) are drawn upright through rotated texture
//   coordinates;
// - flip x / flip y mirror the picture inside the sprite's own box (trim offsets included); unlike a
//   negative scale they do not mirror the children;
// - the grey look draws the same rectangle from the texture's grey twin (see texture.h). The look
//   is a plain value, so `a->setLook(b->getLook())` copies it from one sprite to another.
//
// Making sprites (all autoreleased):
// - `create()`: empty;
// - `create(file)`: the whole image, through the texture cache; an image that cannot be loaded
//   gives a placeholder (engine/gfx/placeholder_frames.h) of the default size;
// - `createWithSpriteFrameName(name)`: the frame of that name; a name missing from the frame cache
//   falls back to the image file of that name, and when there is no such file either the sprite
//   shows a placeholder of the default size, which the frame cache keeps under that name, and one
//   line is logged for the name (missing frames are a normal result, never an assertion). A frame
//   of a sheet that failed to load is a placeholder of the frame's own size;
// - `createWithSpriteFrame(frame)`, `createWithTexture(texture)`.
// Sprites made from files and frames keep their frame (and texture) alive themselves, so removing
// a sheet from the frame cache never breaks a sprite that shows one of its frames.

#include <array>
#include <string>

#include "engine/base/ref.h"
#include "engine/gfx/sprite_frame.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite : public Node {
public:
  enum class Look { Plain, Grey };

  static Sprite* create();
  static Sprite* create(const std::string& filePath);
  static Sprite* createWithSpriteFrameName(const std::string& frameName);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithTexture(Texture* texture);

  // --- the picture ------------------------------------------------------------------------------
  // Shows `frame` (null empties the sprite); the content size becomes its original size.
  void setSpriteFrame(SpriteFrame* frame);
  // Shows the cached frame of that name. A missing name logs one line and changes nothing.
  void setSpriteFrame(const std::string& frameName);
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  // Shows the whole of `texture` (null empties the sprite).
  void setTexture(Texture* texture);
  Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

  bool isFlippedX() const { return flippedX_; }
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  bool isFlippedY() const { return flippedY_; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  Look getLook() const { return look_; }
  void setLook(Look look) { look_ = look; }

  // --- drawing ----------------------------------------------------------------------------------
  // The quad in content space: corners bottom-left, bottom-right, top-right, top-left, with their
  // texture coordinates (0..1) and white colour. All zero for an empty sprite.
  std::array<Vertex, 4> getQuad() const;
  // The texture the quad is drawn from: the frame's, or its grey twin in the grey look.
  Texture* getDrawTexture() const;
  void draw(Renderer& renderer, const DrawContext& context) override;

protected:
  Sprite();
  ~Sprite() override = default;

  // For subclasses' factories: fill an already made sprite.
  bool initWithFile(const std::string& filePath);
  bool initWithSpriteFrameName(const std::string& frameName);

private:
  RefPtr<SpriteFrame> frame_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  Look look_ = Look::Plain;
};

}  // namespace engine
