/*
 * Builds a node that plays itself out: the factory starts the arcs and the star groups at once and
 * leaves the rain and the node's own removal to a timed sequence. The tables hold one row per
 * sprite, and the add methods turn each row into a sprite with its own actions. Coins hang on the
 * node itself, stars on a group node, and each sprite removes itself when its sequence ends. The
 * star groups share layerCount_, which places the next group below the last.
 */
#include "framework/qvortalis_store_popup_animation.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_game_manager.h"

namespace {

// Points are fractions of the visible area, and values outside 0..1 lie off the screen. An end of
// {-0.1, 0.5} is a tenth of the width beyond the left edge, so the coin is out of view before it
// is removed.
struct Arc {
  engine::Vec2 control1, control2, end;
};
constexpr Arc kArcs[] = {
    {{0.3f, 0.9f}, {0.1f, 0.7f}, {-0.1f, 0.5f}},  {{0.3f, 0.7f}, {0.1f, 0.4f}, {-0.1f, 0.2f}},
    {{0.3f, 0.6f}, {0.05f, 0.3f}, {0.2f, -0.1f}}, {{0.6f, 0.6f}, {0.7f, 0.3f}, {0.6f, -0.1f}},
    {{0.7f, 0.6f}, {0.9f, 0.4f}, {0.85f, -0.1f}}, {{0.7f, 0.7f}, {0.9f, 0.4f}, {1.1f, 0.2f}},
    {{0.7f, 0.9f}, {0.9f, 0.7f}, {1.1f, 0.5f}},
};

// All rain coins cover the same distance, so a shorter duration (in seconds) means a faster fall.
struct RainCoin {
  float x, scale;
  bool mirrored;
  float duration;
};
constexpr RainCoin kRain[] = {{0.05f, 1.0f, true, 0.4f}, {0.2f, 1.0f, false, 0.3f}, {0.4f, 1.5f, false, 0.3f},
                              {0.6f, 0.5f, true, 0.4f},  {0.8f, 0.5f, false, 0.3f}, {0.95f, 1.0f, true, 0.4f}};

// The position is a fraction of the group's size, not of the screen, and the delay counts from the
// moment the group is made.
struct Star {
  float scale, delay;
  engine::Vec2 position;
};
constexpr Star kStars[] = {{1.3f, 0.0f, {0.7f, 0.98f}},  {1.0f, 0.1f, {0.15f, 0.9f}}, {0.8f, 0.2f, {0.3f, 0.48f}},
                           {0.5f, 0.3f, {0.6f, 0.67f}},  {1.0f, 0.4f, {0.91f, 0.48f}}, {1.0f, 0.5f, {0.06f, 0.02f}}};

// These times have to fit in kLifetime: the fourth group starts at 3 * 0.2 = 0.6 s, its last star
// waits 0.5 s and plays for 0.3 s, so the stars end at 1.4 s of 1.6.
constexpr int kStarGroups = 4;
constexpr float kStarGroupGap = 0.2f;
constexpr float kStarTime = 0.3f;

}  // namespace

QvortalisStorePopupAnimation* QvortalisStorePopupAnimation::getCoinRainAnimation() {
  auto* burst = engine::autoreleased(new QvortalisStorePopupAnimation(kStarBandFactor));
  burst->addCoinArcAnimation();
  burst->addStarAnimation();
  // The second delay is shortened by the first, so the removal still comes at 0.1 + 1.5 = 1.6 s.
  burst->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.1f), engine::CallFunc::createWith(burst, [](QvortalisStorePopupAnimation* b) { b->addCoinRainAnimaiton(); }),
       engine::DelayTime::create(kLifetime - 0.1f), engine::RemoveSelf::create()}));
  return burst;
}

QvortalisStorePopupAnimation::QvortalisStorePopupAnimation(float factor) {
  setPosition({0, 0});
  starBandWidth_ = QvortalisGameManager::getInstance()->getVisibleSize().width * factor;
}

engine::Vec2 QvortalisStorePopupAnimation::screen(engine::Vec2 fraction) const {
  return QvortalisGameManager::getInstance()->getScreenPosition(fraction.x, fraction.y);
}

void QvortalisStorePopupAnimation::addCoinArcAnimation() {
  for (const Arc& arc : kArcs) addCoinWithBezierPath(arc.control1, arc.control2, arc.end);
}

void QvortalisStorePopupAnimation::addCoinWithBezierPath(engine::Vec2 control1, engine::Vec2 control2, engine::Vec2 end) {
  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
  coin->setPosition(screen({0.5f, 0.98f}));
  addChild(coin);
  engine::BezierConfig path{screen(control1), screen(control2), screen(end)};
  coin->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::BezierTo::create(0.5f, path), engine::ScaleTo::create(0.5f, 1.3f)}),
       engine::RemoveSelf::create()}));
}

void QvortalisStorePopupAnimation::addCoinRainAnimaiton() {
  for (const RainCoin& coin : kRain) addCoinForRain(coin.x, coin.scale, coin.mirrored, coin.duration);
}

void QvortalisStorePopupAnimation::addCoinForRain(float x, float scale, bool mirrored, float duration) {
  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
  coin->setScale(scale);
  coin->setFlippedX(mirrored);
  coin->setPosition(screen({x, 1.0f}));
  addChild(coin);
  // The fall runs from 1.0 to -1.2, or 2.2 screen heights. At 0.3 s a coin is in view for only
  // about 0.14 s, and it is well below the screen when removed.
  coin->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::MoveTo::create(duration, screen({x, -1.2f})), engine::RotateBy::create(duration, 360)}),
       engine::RemoveSelf::create()}));
}

void QvortalisStorePopupAnimation::addStarAnimation() {
  // Starting from 0 again puts the first group at the top even if the stars are played a second
  // time on this node.
  layerCount_ = 0;
  std::vector<engine::FiniteTimeAction*> steps;
  for (int i = 0; i < kStarGroups; ++i) {
    steps.push_back(engine::CallFunc::createWith(this, [](QvortalisStorePopupAnimation* b) { b->add6StarGroup(); }));
    steps.push_back(engine::DelayTime::create(kStarGroupGap));
  }
  runAction(engine::Sequence::create(steps));
}

void QvortalisStorePopupAnimation::add6StarGroup() {
  engine::Node* group = engine::Node::create();
  // For a visible width of 1000 the band is 700 and a group is 560 by 140.
  const engine::Size size{0.8f * starBandWidth_, 0.2f * starBandWidth_};
  group->setContentSize(size);
  group->setAnchorPoint({0.5f, 0});
  // Each group sits 0.8 of a group height below the one before, so neighbours overlap by a fifth:
  // with a height of 140 the offsets are 0, 112, 224 and 336.
  group->setPosition(screen({0.5f, 0.6f}) - engine::Vec2{0, static_cast<float>(layerCount_) * 0.8f * size.height});
  addChild(group);
  ++layerCount_;
  for (const Star& star : kStars) addStarWithParent(group, star.scale, star.delay, star.position);
}

void QvortalisStorePopupAnimation::addStarWithParent(engine::Node* group, float scale, float delay, engine::Vec2 position) {
  engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(kStarFrame);
  star->setScale(scale);
  const engine::Size size = group->getContentSize();
  star->setPosition({size.width * position.x, size.height * position.y});
  // Hidden until its delay is over; otherwise all six stars would show as soon as the group is
  // added.
  star->setVisible(false);
  group->addChild(star);
  // ScaleTo takes a final scale, not a factor, hence the product: a star of 1.3 ends at 0.91.
  star->runAction(engine::Sequence::create(
      {engine::DelayTime::create(delay), engine::Show::create(),
       engine::Spawn::create({engine::ScaleTo::create(kStarTime, 0.7f * scale), engine::FadeOut::create(kStarTime),
                              engine::RotateBy::create(kStarTime, -90)}),
       engine::RemoveSelf::create()}));
}
