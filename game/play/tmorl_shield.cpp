// The shield's four pieces round the screen centre.

#include "game/play/tmorl_shield.h"

#include "engine/scene/sprite.h"
#include "game/tmorl_game_manager.h"

// The four pieces are added to the parent beside the shield node, not under it, so moving, hiding
// or removing the returned node leaves them where they are.
TMorlShield* TMorlShield::getBarrelShield(engine::Node* parent) {
  if (!parent) return nullptr;
  auto* shield = new TMorlShield();
  shield->autorelease();
  shield->setPosition(TMorlGameManager::getInstance()->getCenterScreen());
  parent->addChild(shield);
  addPiece(parent, kTopPiece, kTopShadow, true, true);
  addPiece(parent, kTopPiece, kTopShadow, false, true);
  addPiece(parent, kBottomPiece, kBottomShadow, true, false);
  addPiece(parent, kBottomPiece, kBottomShadow, false, false);
  return shield;
}

void TMorlShield::addPiece(engine::Node* parent, const char* frame, const char* shadowFrame, bool left, bool top) {
  const engine::Vec2 centre = TMorlGameManager::getInstance()->getCenterScreen();
  engine::Sprite* piece = engine::Sprite::createWithSpriteFrameName(frame);
  const engine::Size size = piece->getContentSize();
  piece->setFlippedX(left);
  // Each piece is moved half its own size from the centre: with the centre at (400, 240) and a 100
  // x 80 piece, the top left one sits at (350, 280).
  piece->setPosition(centre.x + (left ? -0.5f : 0.5f) * size.width, centre.y + (top ? 0.5f : -0.5f) * size.height);
  engine::Sprite* shadow = engine::Sprite::createWithSpriteFrameName(shadowFrame);
  shadow->setFlippedX(left);
  // The shadow is placed in its piece's space, so half the piece's size, not the shadow's, puts it
  // in the middle.
  shadow->setPosition(size.width / 2, size.height / 2);
  piece->addChild(shadow, kShadowZOrder);
  parent->addChild(piece, kPieceZOrder);
}
