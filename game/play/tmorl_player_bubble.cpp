/*
 * Builds a speech bubble sprite around a text and stretches it just enough for the text to fit,
 * leaving the letters at their own size.
 */
#include "game/play/tmorl_player_bubble.h"

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "game/tmorl_game_manager.h"

engine::Vec2 TMorlPlayerBubble::stretchFor(engine::Size bubble, engine::Size text) {
  const engine::Size box{0.7f * bubble.width, 0.5f * bubble.height};
  engine::Vec2 stretch{1, 1};
  // The test on the box guards the division: a bubble of zero width keeps stretch 1. A bubble 100
  // wide has a box of 70, so a text 140 wide gives 2.
  if (box.width > 0 && text.width > box.width) stretch.x = text.width / box.width;
  if (box.height > 0 && text.height > box.height) stretch.y = text.height / box.height;
  return stretch;
}

engine::Sprite* TMorlPlayerBubble::create(const std::string& text) {
  engine::Sprite* bubble = engine::Sprite::createWithSpriteFrameName(kFrame);
  bubble->setAnchorPoint({0.1f, 0.1f});
  bubble->setCascadeOpacityEnabled(true);
  engine::Label* label = TMorlGameManager::getInstance()->getLabel(text, kFont, kFontSize, 0x000000u);
  const engine::Size size = bubble->getContentSize();
  label->setPosition(size.width * 0.5f, size.height * 0.5f);
  bubble->addChild(label);
  const engine::Vec2 stretch = stretchFor(size, label->getContentSize());
  if (stretch.x != 1) {
    bubble->setScaleX(stretch.x);
    // The label is a child and inherits the bubble's scale: 2 on the bubble times 0.5 here leaves
    // the letters unscaled.
    label->setScaleX(1.0f / stretch.x);
  }
  if (stretch.y != 1) {
    bubble->setScaleY(stretch.y);
    label->setScaleY(1.0f / stretch.y);
  }
  return bubble;
}
