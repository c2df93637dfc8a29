/*
 * Ranks zombies for the player's aim and decides whether an attacker holds him in place. Sensors
 * and zombies feed two retained lists through the add and remove methods, and each choice is
 * worked out afresh from those lists, the play layer's current state and each zombie's own
 * answers. Distances are not cached, so a result holds only for the moment of the call. Changes to
 * the attacking list through addAttackingZombie and removeZombie also run the track check, which
 * tells the player to stop or move on. The two choice flags are written by getFocusShootZombie and
 * cleared by removeZombie and resetBase.
 */
#include "game/play/tmorl_auto_focus_shoot.h"

#include <limits>

#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_aim_target.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

using Qvortalis::QvortalisMath;

TMorlAutoFocusShoot* TMorlAutoFocusShoot::instance_ = nullptr;

namespace {

TMorlGamePlayBase* field() { return TMorlGamePlayBase::getExistingGamePlayLayer(); }

// The player is looked up through the layer at each use and no pointer is kept, so callers must
// handle null every time.
TMorlPlayer* fieldPlayer() {
  TMorlGamePlayBase* layer = field();
  return layer ? layer->getPlayer() : nullptr;
}

using TMorlSingletons::visibleWidth;

engine::Vec2 screenCentre() { return TMorlGameManager::getInstance()->getCenterScreen(); }

// The zombie's position in the play layer's space (its own position when there is no layer or it
// has no parent).
engine::Vec2 fieldPosition(engine::Node* zombie) {
  // A node's position is relative to its parent, so a zombie under another parent goes through
  // world space before it can be compared with the player.
  TMorlGamePlayBase* layer = field();
  engine::Node* parent = zombie->getParent();
  if (!layer || !parent || parent == layer) return zombie->getPosition();
  return layer->convertToNodeSpace(parent->convertToWorldSpace(zombie->getPosition()));
}

float distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).length(); }

// The active aim target of a listed node (every listed node is one; see addMovingZombie).
TMorlAimTarget* activeTarget(engine::Node* node) {
  // Inactive zombies stay listed and are filtered here at query time, so one that becomes active
  // later counts without being added again.
  TMorlAimTarget* target = TMorlAimTarget::of(node);
  return target && target->getObjectActive() ? target : nullptr;
}

// The strongest zombie of `first` then `second` that `hits` says is attacking, attack value > 0.
template <class Hits>
engine::Node* strongestAttacker(const engine::RetainedList<engine::Node>& first,
                                const engine::RetainedList<engine::Node>& second, Hits hits) {
  engine::Node* best = nullptr;
  // Starting at 0 with a strict comparison rejects attackers worth 0 and keeps the earlier one on
  // a tie. It also makes a zombie present in both lists harmless, since its second visit cannot
  // beat its own value.
  int bestValue = 0;
  for (const auto* list : {&first, &second}) {
    for (const auto& zombie : *list) {
      TMorlAimTarget* target = activeTarget(zombie.get());
      if (!target || !hits(*target)) continue;
      if (target->getAttackValue() > bestValue) {
        bestValue = target->getAttackValue();
        best = zombie.get();
      }
    }
  }
  return best;
}

// The zombie of `list` nearest to `from` among those closer than `range` that `wanted` accepts.
template <class Wanted>
engine::Node* nearest(const engine::RetainedList<engine::Node>& list, engine::Vec2 from, float range,
                      Wanted wanted) {
  engine::Node* best = nullptr;
  // The range serves as the first distance to beat, so one strict test enforces both the limit and
  // the minimum; a zombie exactly at the range is left out.
  float bestDistance = range;
  for (const auto& zombie : list) {
    TMorlAimTarget* target = activeTarget(zombie.get());
    if (!target || !wanted(*target)) continue;
    float d = distance(from, fieldPosition(zombie.get()));
    if (d < bestDistance) {
      bestDistance = d;
      best = zombie.get();
    }
  }
  return best;
}

}  // namespace

TMorlAutoFocusShoot* TMorlAutoFocusShoot::getAutoFocusShoot() {
  if (!instance_) instance_ = new TMorlAutoFocusShoot();
  return instance_;
}

// Pointers obtained earlier dangle after this; the next getAutoFocusShoot makes a fresh instance
// with empty lists.
void TMorlAutoFocusShoot::destroyAutoFocusShoot() {
  delete instance_;
  instance_ = nullptr;
}

// --- the lists ----------------------------------------------------------------------------------

void TMorlAutoFocusShoot::addAttackingZombie(engine::Node* zombie) {
  // A repeated report returns before the track check, so only a new attacker can trigger it here.
  if (!TMorlAimTarget::of(zombie) || attackingZombies_.contains(zombie)) return;
  attackingZombies_.pushBack(zombie);
  checkZombieInTrack();
}

void TMorlAutoFocusShoot::addMovingZombie(engine::Node* zombie) {
  if (!TMorlAimTarget::of(zombie) || movingZombies_.contains(zombie)) return;
  movingZombies_.pushBack(zombie);
}

void TMorlAutoFocusShoot::removeZombie(engine::Node* zombie) {
  isAttackingZombie_ = false;
  isVeryCloseZombie_ = false;
  // Keep the zombie alive while it leaves both lists and the player hears of it.
  engine::RefPtr<engine::Node> keep(zombie);
  // Both erasures come before the track check, so the departing zombie can no longer hold the
  // player.
  attackingZombies_.erase(zombie);
  movingZombies_.erase(zombie);
  checkZombieInTrack();
}

void TMorlAutoFocusShoot::loseSight(engine::Node* zombie) {
  TMorlAimTarget* target = TMorlAimTarget::of(zombie);
  // The attacking list stays unchanged on this path, so no new track check is needed, and
  // strongestAttacker still finds the zombie there.
  if (target && (target->getHittingPlayer() || target->getHittingBarrel()) && attackingZombies_.contains(zombie)) {
    movingZombies_.erase(zombie);
    return;
  }
  removeZombie(zombie);
}

void TMorlAutoFocusShoot::resetBase() {
  isAttackingZombie_ = false;
  isVeryCloseZombie_ = false;
  attackingZombies_.clear();
  movingZombies_.clear();
}

// --- the choice ---------------------------------------------------------------------------------

engine::Node* TMorlAutoFocusShoot::getFocusShootZombie() {
  // Each flag is set before its search and cleared after a miss, so every early return leaves the
  // flags matching the rule that answered.
  isAttackingZombie_ = true;
  isVeryCloseZombie_ = false;
  // With energy 30 of 100 and barrel life 50, 0.3 < 0.5 puts the player's attackers first; if he
  // has none, the barrel's are still tried. Equal ratios go straight to the barrel.
  if (energyRatio() < barrelRatio()) {
    if (engine::Node* zombie = getPlayerAttackingZombie()) return zombie;
  }
  if (engine::Node* zombie = getBarrelAttackingZombie()) return zombie;
  isAttackingZombie_ = false;
  isVeryCloseZombie_ = true;
  if (engine::Node* zombie = getVeryCloseZombie()) return zombie;
  isVeryCloseZombie_ = false;
  if (engine::Node* zombie = getProjectileZombie()) return zombie;
  if (engine::Node* zombie = getNonMovingZombie()) return zombie;
  return getCloseToPlayerZombie();
}

bool TMorlAutoFocusShoot::checkForAnyZombie() const {
  // Inactive zombies count here, so true does not promise that getFocusShootZombie finds a target.
  return !attackingZombies_.empty() || !movingZombies_.empty();
}

bool TMorlAutoFocusShoot::checkForAttackCloseZombie() const {
  // Calls the const searches directly, which leaves the choice flags untouched and ignores the
  // energy and barrel ratios.
  return getBarrelAttackingZombie() || getPlayerAttackingZombie() || getVeryCloseZombie();
}

void TMorlAutoFocusShoot::checkZombieInTrack() {
  engine::Vec2 centre = screenCentre();
  int at = QvortalisMath::absoluteAngle(QvortalisMath::angleAtPoint(centre, playerPosition()));
  // With the player at bearing 200 the quarter runs down to 110: an attacker at 150 blocks him,
  // one at 230 is behind him.
  int ahead = QvortalisMath::absoluteAngle(at - 90);
  TMorlPlayer* player = fieldPlayer();
  for (const auto& zombie : attackingZombies_) {
    TMorlAimTarget* target = activeTarget(zombie.get());
    if (!target || !target->getHittingPlayer()) continue;
    int bearing = QvortalisMath::angleAtPoint(centre, fieldPosition(zombie.get()));
    if (!QvortalisMath::angleBewteen2Angles(at, ahead, bearing)) continue;
    // Only the change from free to held forces the stop; later checks while he is still held pass
    // false. The flag is set before the player is told, and the return straight after means the
    // loop never resumes over a list that the call might have changed.
    bool force = !held_;
    held_ = true;
    if (player) player->stopMovingByAttackZombie(zombie.get(), force);
    return;
  }
  held_ = false;
  if (player) player->startMovingByClearingZombie();
}

engine::Node* TMorlAutoFocusShoot::getPlayerAttackingZombie() const {
  return strongestAttacker(attackingZombies_, movingZombies_,
                           [](const TMorlAimTarget& zombie) { return zombie.getHittingPlayer(); });
}

engine::Node* TMorlAutoFocusShoot::getBarrelAttackingZombie() const {
  return strongestAttacker(movingZombies_, attackingZombies_,
                           [](const TMorlAimTarget& zombie) { return zombie.getHittingBarrel(); });
}

engine::Node* TMorlAutoFocusShoot::getVeryCloseZombie() const {
  engine::Vec2 p = playerPosition();
  float range = kVeryCloseRatio * visibleWidth();
  engine::Node* best = nullptr;
  // Starts at the lowest int, so unlike the attacker search a close zombie worth 0 can still be
  // chosen. With a visible width of 1000 the range is 250, and a zombie worth 20 at 240 beats one
  // worth 10 at 100.
  int bestValue = std::numeric_limits<int>::min();
  for (const auto& zombie : movingZombies_) {
    TMorlAimTarget* target = activeTarget(zombie.get());
    if (!target || target->getCardinalMove()) continue;
    if (!(distance(p, fieldPosition(zombie.get())) < range)) continue;
    if (target->getAttackValue() > bestValue) {
      bestValue = target->getAttackValue();
      best = zombie.get();
    }
  }
  return best;
}

engine::Node* TMorlAutoFocusShoot::getProjectileZombie() const {
  return nearest(movingZombies_, playerPosition(), kSightRatio * visibleWidth(),
                 [](const TMorlAimTarget& zombie) { return TMorlAimTarget::isProjectileKind(zombie.getZombieType()); });
}

engine::Node* TMorlAutoFocusShoot::getNonMovingZombie() const {
  return nearest(movingZombies_, playerPosition(), kSightRatio * visibleWidth(),
                 [](const TMorlAimTarget& zombie) { return !zombie.getCardinalMove(); });
}

engine::Node* TMorlAutoFocusShoot::getCloseToPlayerZombie() const {
  return nearest(movingZombies_, playerPosition(), kSightRatio * visibleWidth(),
                 [](const TMorlAimTarget&) { return true; });
}

// --- the field ----------------------------------------------------------------------------------

engine::Vec2 TMorlAutoFocusShoot::playerPosition() const {
  TMorlPlayer* player = fieldPlayer();
  return player ? player->getPlayerPosition() : screenCentre();
}

float TMorlAutoFocusShoot::energyRatio() const {
  TMorlGamePlayBase* layer = field();
  // Guards the division against a zero maximum; without a layer both ratios are 1, so the barrel's
  // attackers are searched first.
  if (!layer || layer->getMaxEnergyLevel() <= 0) return 1.0f;
  return layer->getCurrentEnergyLevel() / layer->getMaxEnergyLevel();
}

float TMorlAutoFocusShoot::barrelRatio() const {
  TMorlGamePlayBase* layer = field();
  TMorlBarrel* barrel = layer ? layer->getCurrentBarrel() : nullptr;
  return barrel ? static_cast<float>(barrel->getLifeValue()) / kBarrelMaxLife : 1.0f;
}
