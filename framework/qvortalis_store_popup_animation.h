#pragma once
// The burst of coins and stars that the popup manager plays over the screen whenever the coins
// store opens.
//
// Seven coins arc out from the top middle to the edges (0.5 s, growing to 1.3); 0.1 s later six
// coins rain down the screen, turning once; meanwhile four groups of six stars, 0.2 s apart and
// each lower than the last, flash one after another (each shows after its delay, then in 0.3 s
// shrinks to 0.7 of its scale, fades out and turns by -90 degrees). The node removes itself,
// with whatever is still on it, 1.6 s after it started. Positions are fractions of the visible
// area. Main thread only.

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

class QvortalisStorePopupAnimation : public engine::Node {
public:
  static constexpr const char* kCoinFrame = "TMorl_Ingame_UI_Icons_Coin";
  static constexpr const char* kStarFrame = "Store_Star_Animation";
  static constexpr float kStarBandFactor = 0.7f;  // of the visible width
  static constexpr float kLifetime = 1.6f;        // seconds until it removes itself

  // A new burst (autoreleased), already running.
  static QvortalisStorePopupAnimation* getCoinRainAnimation();

  int getLayerCount() const { return layerCount_; }
  void setLayerCount(int count) { layerCount_ = count; }
  float getStarBandWidth() const { return starBandWidth_; }

  void addCoinArcAnimation();
  void addCoinWithBezierPath(engine::Vec2 control1, engine::Vec2 control2, engine::Vec2 end);
  void addCoinRainAnimaiton();
  void addCoinForRain(float x, float scale, bool mirrored, float duration);
  void addStarAnimation();
  void add6StarGroup();
  void addStarWithParent(engine::Node* group, float scale, float delay, engine::Vec2 position);

protected:
  explicit QvortalisStorePopupAnimation(float factor);

private:
  engine::Vec2 screen(engine::Vec2 fraction) const;

  float starBandWidth_ = 0;
  int layerCount_ = 0;
};
