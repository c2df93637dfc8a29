/*
 * Keeps four tinted fog sheets moving without an update method. activeMoveaction colours a sheet
 * and sends it across, and the callback at the end of that move calls changeSprite, which resets
 * the sheet and calls activeMoveaction again. The direction is passed along through the callbacks,
 * so the layer stores nothing for each sheet.
 */
#include "game/play/tmorl_fog_layer.h"

#include <cstdint>
#include <string>

#include "engine/actions/actions.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

namespace {

using TMorlSingletons::gameManager;

// Screen fractions where a sheet heads for and where it comes back from.
constexpr engine::Vec2 kRightEnd{1.5f, 0.5f};
constexpr engine::Vec2 kLeftEnd{-0.5f, 0.5f};

}  // namespace

TMorlFogLayer* TMorlFogLayer::getBGFogLayer() {
  auto* layer = new TMorlFogLayer();
  layer->autorelease();
  return layer;
}

TMorlFogLayer::TMorlFogLayer() {
  // Sheets of one direction start a screen width apart and move at the same speed, so they keep
  // that spacing from lap to lap.
  addSpriteFog(gameManager().getScreenPosition(0.5f, 0.5f), true);
  addSpriteFog(gameManager().getScreenPosition(-0.5f, 0.5f), true);
  addSpriteFog(gameManager().getScreenPosition(0.5f, 0.5f), false);
  addSpriteFog(gameManager().getScreenPosition(1.5f, 0.5f), false);
}

std::string TMorlFogLayer::randomFogFrame() {
  return kFogFramePrefix + std::to_string((engine::random32() & 3u) + 1u);
}

void TMorlFogLayer::addSpriteFog(engine::Vec2 point, bool driftRight) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(randomFogFrame());
  engine::Size frame = sprite->getContentSize();
  engine::Size visible = gameManager().getVisibleSize();
  // An empty frame would mean a division by zero, so it keeps its default scale. changeSprite does
  // not set the scale again, so the fog frames need equal sizes to cover the same area.
  if (frame.width > 0 && frame.height > 0)
    sprite->setScale(visible.width / frame.width, kHeightFactor * visible.height / frame.height);
  sprite->setPosition(point);
  addChild(sprite);
  activeMoveaction(sprite, driftRight);
}

void TMorlFogLayer::activeMoveaction(engine::Sprite* sprite, bool driftRight) {
  auto channel = [] { return static_cast<std::uint8_t>(engine::random32() % 220u + 30u); };
  std::uint8_t red = channel();
  std::uint8_t green = channel();
  std::uint8_t blue = channel();
  sprite->setColor({red, green, blue});
  engine::Vec2 target = gameManager().getScreenPosition(driftRight ? kRightEnd : kLeftEnd);
  // Time follows distance to keep the speed constant: on a screen 1000 points wide, a first leg
  // from the centre takes 30 s and a full lap of 2000 points takes 60 s.
  float distance = (target - sprite->getPosition()).length();
  // The sheet's actions run only while it is in the scene, so this layer, its parent, is alive.
  sprite->runAction(engine::Sequence::create(
      {engine::MoveTo::create(kSecondsPerPoint * distance, target),
       engine::CallFunc::createWith(sprite, [this, driftRight](engine::Sprite* s) {
         changeSprite(s, driftRight);
       })}));
}

void TMorlFogLayer::changeSprite(engine::Sprite* sprite, bool driftRight) {
  // The position must be set before activeMoveaction, which measures the distance from where the
  // sheet stands.
  sprite->setPosition(gameManager().getScreenPosition(driftRight ? kLeftEnd : kRightEnd));
  sprite->setSpriteFrame(randomFogFrame());
  activeMoveaction(sprite, driftRight);
}
