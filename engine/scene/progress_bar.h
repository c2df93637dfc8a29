#pragma once
// The progress bar (the HUD's energy bar): a sprite drawn only up to a percentage of its width.
//
// Bar mode, filling from the left, horizontally only: at p per cent (0..100, clamped) the bar
// draws the left p % of its sprite's content width at full height, and the texture coordinates
// are cut at the same place, so the picture is not squeezed. A trimmed frame shows whatever of
// its picture lies left of the cut. The sprite is the bar's picture, not a child: its frame, flips
// and look are used, its own colour and opacity multiply the bar's displayed colour and opacity
// (tint actions run on the bar). The bar's content size is the sprite's; its anchor defaults to
// the centre (0.5, 0.5), and it starts at 0 %.

#include <array>
#include <optional>

#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace engine {

class ProgressBar : public Node {
public:
  static ProgressBar* create(Sprite* sprite);  // autoreleased

  Sprite* getSprite() const { return sprite_.get(); }
  // Takes the sprite's content size.
  void setSprite(Sprite* sprite);
  float getPercentage() const { return percentage_; }
  void setPercentage(float percent);  // clamped to 0..100

  // The drawn part in content space (corners as Sprite::getQuad), nothing at 0 % or without a
  // picture.
  std::optional<std::array<Vertex, 4>> getQuad() const;
  void draw(Renderer& renderer, const DrawContext& context) override;

protected:
  ProgressBar();
  ~ProgressBar() override = default;

private:
  RefPtr<Sprite> sprite_;
  float percentage_ = 0;
};

}  // namespace engine
