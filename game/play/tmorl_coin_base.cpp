// Coins flying from a killed zombie to the HUD's purse.

#include "game/play/tmorl_coin_base.h"

#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/tmorl_game_manager.h"

namespace {
constexpr float kLeftFactor = 1.2f;   // control point x left of the centre
constexpr float kRightFactor = 0.8f;
constexpr float kLowFactor = 1.2f;    // control point y below the centre
constexpr float kHighFactor = 0.7f;
constexpr float kTargetFactor = 0.9f;  // second control point, of the target
}  // namespace

TMorlCoinBase* TMorlCoinBase::getCoinBase() {
  auto* layer = new TMorlCoinBase();
  layer->autorelease();
  layer->setAnchorPoint({0.5f, 0.5f});
  return layer;
}

// Zero coins also give one plain icon.
int TMorlCoinBase::plainIconCount(int coins) {
  if (coins >= 5) return 5;
  if (coins >= 3) return 3;
  return 1;
}

void TMorlCoinBase::playCoinAniamtion(engine::Vec2 position, int coins) {
  // The game's tally grows now, while the wallet waits for the last icon to arrive.
  TMorlGameManager::getInstance()->setCoinCollected(coins);
  std::vector<engine::FiniteTimeAction*> steps;
  const int plain = plainIconCount(coins);
  for (int i = 0; i < plain; ++i) {
    // The position is captured by value, because the step runs after this method has returned.
    steps.push_back(engine::CallFunc::create([this, position] { releaseCoin(position, 0); }));
    steps.push_back(engine::DelayTime::create(kReleaseInterval));
  }
  // With five coins the plain icons leave from 0 to 0.08 s and this one at about 0.1 s, so the
  // wallet is paid at about 0.8 s.
  steps.push_back(engine::CallFunc::create([this, position, coins] { releaseCoin(position, coins); }));
  // Each drop runs its own sequence on the layer, so several drops can overlap.
  runAction(engine::Sequence::create(steps));
  QVortalisSoundManager::getInstance()->playUICoinCollect();
}

void TMorlCoinBase::releaseCoin(engine::Vec2 position, int coins) {
  const QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD();
  const engine::Vec2 target = convertToNodeSpace(hud ? hud->getHUDCoinPosition() : position);
  const engine::Vec2 start = convertToNodeSpace(position);
  // Converted like the start, so that the comparisons below are made in one space.
  const engine::Vec2 centre = convertToNodeSpace(TMorlGameManager::getInstance()->getCenterScreen());

  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kCoinIcon);
  icon->setPosition(start);
  icon->setScale(kStartScale);
  addChild(icon, kIconZOrder);

  engine::BezierConfig curve;
  // The factors push the first control point inward from the start. With the centre at (500, 300),
  // a start of (200, 400) gives (240, 280): 200 x 1.2 and 400 x 0.7.
  curve.controlPoint1 = {start.x * (start.x < centre.x ? kLeftFactor : kRightFactor),
                         start.y * (start.y < centre.y ? kLowFactor : kHighFactor)};
  curve.controlPoint2 = {target.x * kTargetFactor, target.y * kTargetFactor};
  curve.endPosition = target;
  std::vector<engine::FiniteTimeAction*> steps{
      engine::Spawn::create({engine::BezierTo::create(kFlightTime, curve), engine::ScaleTo::create(kFlightTime, 1.0f)}),
  };
  if (coins != 0) {
    // Payment is a step of the icon's own sequence, so a paused icon pays only after it resumes
    // and lands.
    steps.push_back(engine::CallFunc::create([coins] { TMorlGameManager::getInstance()->setCoins(coins); }));
  }
  steps.push_back(engine::ScaleTo::create(kPopTime, kPopScale));
  steps.push_back(engine::ScaleTo::create(kPopTime, 1.0f));
  steps.push_back(engine::FadeOut::create(kFadeTime));
  // Must stay last, since removing the icon ends its sequence.
  steps.push_back(engine::RemoveSelf::create());
  icon->runAction(engine::Sequence::create(steps));
}

// The children are included because each icon runs its own flight; the layer itself holds the
// releases still to come.
void TMorlCoinBase::gamePaused() { TMorlGameManager::getInstance()->pauseNodeWithChildren(this); }

void TMorlCoinBase::gameResume() { TMorlGameManager::getInstance()->resumeNodeWithChildren(this); }
