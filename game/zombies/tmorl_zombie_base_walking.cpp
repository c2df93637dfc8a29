// The rules the two walking classes share: wandering, the barrel side, and landing a stroke.
#include <algorithm>

#include "engine/events/notification_center.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_sounds.h"
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

using Qvortalis::QvortalisMath;

namespace {
constexpr float kWanderSecondsPerZombie = 5.0f;
}

void TMorlZombieBase::startWandering(int zOrder, engine::Vec2& previous) {
  setLocalZOrder(zOrder);
  const int alive = zombiesAlive();
  cardinalMove_ = !fewZombiesAlive();
  playWalkAnimation();
  observeFrames();
  previous = getPosition();
  createCardinalPath();
  scheduleOnce([this](float dt) { stopCardinalMove(dt); }, kStopCardinalTimer,
               kWanderSecondsPerZombie * static_cast<float>(alive));
}

void TMorlZombieBase::turnAlongPath(engine::Vec2& previous) {
  const int a = QvortalisMath::angleAtPoint(previous, getPosition());
  if (a <= 0) return;
  setRotation(static_cast<float>(90 - QvortalisMath::absoluteAngle(a)));
  previous = getPosition();
}

enumZombieAction TMorlZombieBase::barrelAction() const {
  return QvortalisMath::angleAtPoint(screenCentreInParent(), getPosition()) <= 180 ? ACTION_PULL : ACTION_PUSH;
}

engine::Vec2 TMorlZombieBase::playerPosition() const {
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (!play || !play->getPlayer()) return screenCentreInParent();
  const engine::Vec2 world = play->convertToWorldSpace(play->getPlayer()->getPlayerPosition());
  return getParent() ? getParent()->convertToNodeSpace(world) : world;
}

void TMorlZombieBase::tellPlayerChangeFocus() {
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (play && play->getPlayer()) play->getPlayer()->changeFocus(this);
}

void TMorlZombieBase::landStroke() {
  game_sounds::playZombieAttackSFX(zombieType_);
  TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (!play) return;
  if (zombieAction_ == ACTION_PUSH || zombieAction_ == ACTION_PULL || zombieAction_ == ACTION_ATTACK_BARREL) {
    if (TMorlBarrel* barrel = play->getCurrentBarrel()) barrel->reduceBarrelLife(attackValue_);
    return;
  }
  if (zombieAction_ != ACTION_ATTACK && zombieAction_ != ACTION_ATTACK_SECOND) return;
  TMorlPlayer* player = play->getPlayer();
  if (!player) return;
  // Only the blow that ends the old man counts for the kind, not later blows on a man already gone.
  const bool hadEnergy = play->getCurrentEnergyLevel() > 0;
  player->hitByZombie(static_cast<float>(attackValue_));
  if (hadEnergy && play->getCurrentEnergyLevel() <= 0) {
    QvortalisUserDefault* store = QvortalisUserDefault::getInstance();
    const std::string key = TMorlZombieKindTable::killedCountKey(zombieType_);
    store->setDoubleForKey(store->getDoubleForKey(key) + 1, key);
  }
}
