// The energy releaser: drops every 10 s, the bonus-gun timer and the drain of the old man's energy.

#include "game/play/tmorl_energy_base.h"

#include "engine/actions/actions.h"
#include "engine/events/notification_center.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_energy.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

namespace {
using TMorlSingletons::gameManager;
}  // namespace

TMorlEnergyBase* TMorlEnergyBase::getEnergyBase() {
  auto* layer = new TMorlEnergyBase();
  layer->autorelease();
  layer->setAnchorPoint({0.5f, 0.5f});
  return layer;
}

// The observer's callback holds a bare this, so it must be gone before the layer is, even if no
// stop came first.
TMorlEnergyBase::~TMorlEnergyBase() {
  engine::NotificationCenter::getInstance()->removeObserver(this, QvortalisGameManager::kUpdateNotification);
}

void TMorlEnergyBase::startReleasingEnergy() {
  // Set before the first throw, because createEnergyObject makes no drop while this is false.
  releasing_ = true;
  engine::NotificationCenter::getInstance()->addObserver(this, QvortalisGameManager::kUpdateNotification,
                                                         [this](engine::Ref*) { gameManagerUpdate(); });
  createEnergyAnimation(0);
  // The initial delay equals the interval, so with the direct call above the throws start at 0,
  // 10, 20 s and not twice at 0.
  schedule([this](float dt) { createEnergyAnimation(dt); }, kReleaseTimer, kReleaseInterval, kRepeatForever,
           kReleaseInterval);
  if (!gameManager().getHasBonusGun() && gameManager().getWaveCount() >= kFirstBonusGunWave) {
    gunCollected_ = false;
    scheduleBonusGun();
  }
}

void TMorlEnergyBase::scheduleBonusGun() {
  const int delay = Qvortalis::QvortalisMath::rangeRandi(kBonusGunEarliest, kBonusGunLatest);
  scheduleOnce([this](float dt) { runBonusGunTimer(dt); }, kBonusGunTimer, static_cast<float>(delay));
}

void TMorlEnergyBase::createEnergyAnimation(float) {
  if (TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer()) layer->releaseEnergyAniamtion();
}

void TMorlEnergyBase::createEnergyObject() {
  // The play layer calls this midway through its throw, so a stop may have come since the throw
  // began.
  if (!releasing_) return;
  addChild(TMorlEnergy::releaseEnergy());
}

void TMorlEnergyBase::gameManagerUpdate() {
  if (gameManager().getGamePaused()) return;
  if (TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer())
    layer->changeEnergyValue(-gameManager().getUpdateDelta());
}

void TMorlEnergyBase::runBonusGunTimer(float) {
  // The timer fires once and a refusal here does not reschedule it; the next try comes from
  // resetGunCollected or the next start.
  if (!releasing_ || gameManager().getGiftGun() == GUN_RADICAL || gameManager().getHasBonusGun() || gunCollected_)
    return;
  gunCollected_ = true;
  addChild(TMorlEnergy::releaseGun(), kGunZOrder);
}

void TMorlEnergyBase::resetGunCollected() {
  gunCollected_ = false;
  unschedule(kBonusGunTimer);
  if (gameManager().getWaveCount() >= kFirstBonusGunWave) scheduleBonusGun();
}

// Reaches only this layer's own actions and timers; the drops keep theirs, so one still hopping
// can land after a stop.
void TMorlEnergyBase::stopEverything() {
  releasing_ = false;
  engine::NotificationCenter::getInstance()->removeObserver(this, QvortalisGameManager::kUpdateNotification);
  stopAllActions();
  unscheduleAllCallbacks();
}

void TMorlEnergyBase::stopReleasingEnergy() { stopEverything(); }

void TMorlEnergyBase::collectAllEnergy() {
  stopEverything();
  int k = 0;
  for (engine::Node* child : getChildren()) {
    auto* drop = dynamic_cast<TMorlEnergy*>(child);
    if (!drop) continue;
    ++k;
    // Even the first drop waits 0.01 s, so no drop leaves the child list while this loop walks it.
    // Flying icons are children too but are not counted: three drops go at 0.01, 0.02 and 0.03 s.
    drop->runAction(engine::Sequence::create({
        engine::DelayTime::create(kCollectStagger * static_cast<float>(k)),
        engine::CallFunc::createWith(drop, &TMorlEnergy::collectEnergy),
    }));
  }
}

void TMorlEnergyBase::backToMainmenu() {
  releasing_ = false;
  // Resuming comes while the drops are still children, so that leaving from a pause does not keep
  // the layer paused at z 5.
  gameResume();
  stopEverything();
  removeAllChildren();
}

// Pausing the nodes leaves the update observer registered, so gameManagerUpdate has to test
// getGamePaused itself.
void TMorlEnergyBase::gamePaused() {
  setLocalZOrder(kPausedZOrder);
  gameManager().pauseNodeWithChildren(this);
}

void TMorlEnergyBase::gameResume() {
  gameManager().resumeNodeWithChildren(this);
  setLocalZOrder(kZOrder);
}
