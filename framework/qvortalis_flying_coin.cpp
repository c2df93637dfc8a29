/*
 * Animates coins between the HUD purse and other points by giving a new sprite one action sequence
 * that ends by removing it, so no caller has to keep or free the coin. The outgoing flight works
 * in world points and converts them into the popup manager's space; the incoming one uses the
 * holder's points unconverted and calls `pay` on arrival.
 */
#include "framework/qvortalis_flying_coin.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/color_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_game_manager.h"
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
  // The shift uses the unscaled content width: with a width of 50 and leftShift 2, the path ends
  // 100 points left of the target.
  const engine::Vec2 end = target - engine::Vec2{leftShift * coin->getContentSize().width, 0};
  engine::BezierConfig path{popups->convertToNodeSpace({0.9f * h.x, 0.9f * h.y}),
                            popups->convertToNodeSpace({0.7f * h.x, 0.4f * h.y}), popups->convertToNodeSpace(end)};
  // Spawn runs the flight and the shrink together; the fade starts only when both are done.
  coin->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::BezierTo::create(kFlyingCoinTime, path), engine::ScaleTo::create(kFlyingCoinTime, 0.7f)}),
       engine::FadeOut::create(0.1f), engine::RemoveSelf::create()}));
}

void flyCoinToHUD(engine::Node* holder, int zOrder, engine::Vec2 from, int coins, std::function<void(int coins)> pay) {
  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
  coin->setPosition(from);
  coin->setScale(0.4f);
  holder->addChild(coin, zOrder);
  const engine::Vec2 target = QvortalisHUDManager::getHUD()->getHUDCoinPosition();
  const engine::Vec2 centre = QvortalisGameManager::getInstance()->getCenterScreen();
  engine::BezierConfig path;
  // Each axis is pulled towards the middle. With the centre at (512, 384), from (600, 300) gives
  // (480, 360).
  path.controlPoint1 = {from.x * (from.x > centre.x ? 0.8f : 1.2f), from.y * (from.y > centre.y ? 0.7f : 1.2f)};
  path.controlPoint2 = {0.9f * target.x, 0.9f * target.y};
  path.endPosition = target;
  coin->runAction(engine::Sequence::create({
      engine::Spawn::create({engine::BezierTo::create(kPayingCoinTime, path), engine::ScaleTo::create(0.3f, 1.0f)}),
      engine::CallFunc::create([coins, pay = std::move(pay)] {
        // Runs after the whole 0.6 s Spawn, although the growth ends at 0.3 s. An empty `pay` is
        // skipped, since calling an empty std::function throws.
        if (coins > 0 && pay) pay(coins);
      }),
      engine::ScaleTo::create(0.1f, 1.1f),
      engine::ScaleTo::create(0.05f, 1.0f),
      engine::FadeOut::create(0.1f),
      engine::RemoveSelf::create(),
  }));
}
