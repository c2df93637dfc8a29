#include "framework/qvortalis_flying_coin.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_popup_manager.h"

namespace {
constexpr const char* kCoinFrame = "TMorl_Ingame_UI_Icons_Coin";
constexpr int kZOrder = 11;
}  // namespace

void flyCoinFromHUD(engine::Vec2 target, float leftShift) {
  QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
  const engine::Vec2 h = QvortalisHUDManager::getHUD()->getHUDCoinPosition();
  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
  coin->setPosition(popups->convertToNodeSpace(h));
  popups->addChild(coin, kZOrder);
  const engine::Vec2 end = target - engine::Vec2{leftShift * coin->getContentSize().width, 0};
  engine::BezierConfig path{popups->convertToNodeSpace({0.9f * h.x, 0.9f * h.y}),
                            popups->convertToNodeSpace({0.7f * h.x, 0.4f * h.y}), popups->convertToNodeSpace(end)};
  coin->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::BezierTo::create(kFlyingCoinTime, path), engine::ScaleTo::create(kFlyingCoinTime, 0.7f)}),
       engine::FadeOut::create(0.1f), engine::RemoveSelf::create()}));
}
