// The zombie layer's stage: the sub-wave queue, the timer, the releases, the boss and the pit.

#include "game/zombies/tmorl_zombie_control_layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"
#include "game/zombies/tmorl_medium_zombie.h"
#include "game/zombies/tmorl_normal_zombie.h"
#include "game/zombies/tmorl_zombie_seams.h"
#include "game/zombies/zombie_wave_plan.h"

using Qvortalis::QvortalisMath;

TMorlZombieControlLayer* TMorlZombieControlLayer::getZombieLogicBase() {
  return autoreleased(new TMorlZombieControlLayer());
}

TMorlZombieControlLayer* TMorlZombieControlLayer::current() {
  TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer();
  return field ? dynamic_cast<TMorlZombieControlLayer*>(field->getZombieLogicBase()) : nullptr;
}

TMorlZombieControlLayer::TMorlZombieControlLayer() { setAnchorPoint({0.5f, 0.5f}); }

TMorlZombieControlLayer::~TMorlZombieControlLayer() = default;

// Never below 1, so a wave count of 0 is planned as the first stage.
int TMorlZombieControlLayer::waveNumber() const { return std::max(TMorlGameManager::getInstance()->getWaveCount(), 1); }

void TMorlZombieControlLayer::clearForStage() {
  // The play layer puts its energy-release effect here just before the stage starts; it stays.
  TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer();
  engine::Node* keep = field ? field->getEnergyReleaseEffect() : nullptr;
  for (engine::Node* child : getChildren())
    if (child != keep) removeChild(child, true);
  // Also cancels the queued releases of releaseZombieInGame and the sub-wave timer, which would
  // otherwise add zombies of the old stage to the new counts.
  stopAllActions();
  unscheduleAllCallbacks();
}

// usedBosses_ is left out on purpose of the reset: it carries over to later stages, where
// chooseBoss receives it.
void TMorlZombieControlLayer::resetCounts() {
  killedZombieCount_ = 0;
  zombieGenerateCount_ = 0;
  pitZombiesAlive_ = 0;
  bossPending_ = 0;
  pitPending_ = 0;
  bossesSpawned_ = 0;
  pitSlotsUsed_.clear();
}

// --- a stage ------------------------------------------------------------------------------------

void TMorlZombieControlLayer::createGameZombie() {
  clearForStage();
  sideToggle_ = false;
  // Must be on before generateSubWaveZombie, since the release methods return without it.
  spawnEnabled_ = true;
  resetCounts();
  const int wave = waveNumber();
  totalZombieCount_ = zombie_wave_plan::stageTotal(wave);
  subWaveSizes_ = zombie_wave_plan::planSubWaves(wave, QvortalisMath::rangeRandi);
  generateSubWaveZombie();
  // The first sub-wave has left the queue by now, so front() is the second. If it has 5 zombies
  // the timer waits trunc(0.5 x 5) = 2 s.
  if (!subWaveSizes_.empty())
    armTimer(std::trunc(kFirstTimerFactor * static_cast<float>(subWaveSizes_.front())));
}

// Asks the plan for the next sub-wave's kinds. Besides returning them it may reserve a place for a
// boss, through the callback, or for a pit zombie. An empty list tells generateSubWaveZombie that
// no walkers come this time.
std::vector<enumZombieType> TMorlZombieControlLayer::getZombieGenerationTypes() {
  const bool pits = TMorlZombieSeams::pitZombies()->makesPitZombies();
  zombie_wave_plan::SubWaveChoice choice = zombie_wave_plan::chooseSubWaveKinds(
      waveNumber(), pitZombiesAlive_, pits, [] { return engine::random32(); },
      [this] {
        // The boss check: one boss per stage, and only when there is a boss to make.
        if (bossesSpawned_ == 0 && bossPending_ == 0 && TMorlZombieSeams::bosses()->makesBosses()) {
          bossPending_ = 1;
          checkBossZombie();
        }
      });
  // Set to 1, not added to, so at most one pit zombie is waiting.
  if (choice.requestPit) pitPending_ = 1;
  return choice.kinds;
}

void TMorlZombieControlLayer::generateSubWaveZombie() {
  if (subWaveSizes_.empty()) return;
  std::vector<enumZombieType> kinds = getZombieGenerationTypes();
  // The sub-wave stays in the queue here, so its walkers are not lost when a pit zombie takes the
  // turn.
  if (kinds.empty()) {
    if (pitPending_) createPitZombie();
    return;
  }
  const int size = subWaveSizes_.front();
  subWaveSizes_.pop_front();
  releaseZombieInGame(std::move(kinds), size);
}

void TMorlZombieControlLayer::armTimer(float delay) {
  scheduleOnce([this](float dt) { generateTimerZombie(dt); }, kTimerKey, delay);
}

// Releases one sub-wave, or none while crowded, and arms itself again until all zombies are out or
// the queue is empty.
void TMorlZombieControlLayer::generateTimerZombie(float) {
  unschedule(kTimerKey);
  if (!spawnEnabled_ || zombieGenerateCount_ == totalZombieCount_ || subWaveSizes_.empty()) return;
  float factor = kCrowdedTimerFactor;
  if (static_cast<int>(getChildrenCount()) < kCrowdedChildren) {
    generateSubWaveZombie();
    factor = kTimerFactor;
  }
  // Read after the release, so front() is the sub-wave still to come. For 4 zombies the wait is 4
  // x 2.5 = 10 s, or 4 x 4 = 16 s while crowded.
  if (!subWaveSizes_.empty()) armTimer(static_cast<float>(subWaveSizes_.front()) * factor);
}

engine::Node* TMorlZombieControlLayer::makeWalker(enumZombieType kind, float angle) {
  engine::Node* zombie = nullptr;
  if (kind >= ZOMBIE_BOTTLE && kind <= ZOMBIE_MINI)
    zombie = TMorlNormalZombie::getNormalZombie(kind, angle);
  else if (kind >= ZOMBIE_BLINDFOLDED && kind <= ZOMBIE_CHEF)
    zombie = TMorlMediumZombie::getMediumZombie(kind, angle);
  if (zombie) addChild(zombie, kWalkerZOrder);
  return zombie;
}

// Releases one walker and queues itself for the other count - 1. The chain ends when the reserved
// places are reached: with a total of 20, 18 generated and both a boss and a pit zombie pending,
// 18 + 1 + 1 is not below 20 and no walker comes.
void TMorlZombieControlLayer::releaseZombieInGame(std::vector<enumZombieType> kinds, int count) {
  if (!spawnEnabled_) return;
  if (pitPending_) createPitZombie();
  // The last places of the stage are kept for the boss and the pit zombie waiting to come.
  if (count <= 0 || kinds.empty() || zombieGenerateCount_ + bossPending_ + pitPending_ >= totalZombieCount_) return;
  // The count and the side change before releaseAngle, which takes both to choose the sector.
  zombieGenerateCount_ += 1;
  sideToggle_ = !sideToggle_;
  const int angle = zombie_wave_plan::releaseAngle(zombieGenerateCount_, sideToggle_, sideSpread_, QvortalisMath::rangeRandi);
  const int pick = QvortalisMath::rangeRandi(0, static_cast<int>(kinds.size()) - 1);
  makeWalker(kinds[static_cast<std::size_t>(pick)], static_cast<float>(QvortalisMath::absoluteAngle(angle)));
  if (count - 1 > 0) {
    float gap = QvortalisMath::rangeRandf(kMinReleaseGap, kMaxReleaseGap);
    // The wait is an action of this layer, so pausing the layer holds the chain and stopping its
    // actions ends it.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(gap), engine::CallFunc::create([this, kinds = std::move(kinds), count] {
           releaseZombieInGame(kinds, count - 1);
         })}));
  }
}

// --- the boss -----------------------------------------------------------------------------------

void TMorlZombieControlLayer::checkBossZombie() { nextBoss_ = zombie_wave_plan::chooseBoss(engine::random32(), usedBosses_); }

void TMorlZombieControlLayer::checkForBossSpawn() {
  if (!spawnEnabled_ || !TMorlZombieSeams::bosses()->makesBosses()) return;
  // With a total of 30 the boss waits until 0.4 x 30 = 12 zombies have been generated.
  if (static_cast<float>(zombieGenerateCount_) < kBossShare * static_cast<float>(totalZombieCount_)) return;
  // The reserved place turns into a generated zombie, so the sum tested in releaseZombieInGame
  // stays the same.
  bossesSpawned_ += 1;
  zombieGenerateCount_ += 1;
  bossPending_ = 0;
  // Gives -30 to 30 around the right side; the coin toss below moves it to 150 to 210 around the
  // left.
  int angle = QvortalisMath::rangeRandi(-kBossSector, kBossSector);
  if (engine::random32() % 2 == 0) angle += 180;
  if (std::find(usedBosses_.begin(), usedBosses_.end(), nextBoss_) == usedBosses_.end()) usedBosses_.push_back(nextBoss_);
  if (engine::Node* boss = TMorlZombieSeams::bosses()->createBossZombie(nextBoss_, static_cast<float>(QvortalisMath::absoluteAngle(angle))))
    addChild(boss, kBossZOrder);
}

// --- the pit zombies ----------------------------------------------------------------------------

void TMorlZombieControlLayer::createPitZombie() {
  if (!spawnEnabled_) return;
  // Cleared before the checks, so when no pit zombie can come its reserved place goes back to the
  // walkers.
  pitPending_ = 0;
  if (static_cast<int>(pitSlotsUsed_.size()) >= kPitQuadrants || !TMorlZombieSeams::pitZombies()->makesPitZombies()) return;
  // The two low random bits choose 45, 135, 225 or 315, the middle of a quadrant; dividing by 90
  // gives quadrant 0 to 3.
  int angle = static_cast<int>(engine::random32() & 3u) * 90 + 45;
  auto taken = [this](int q) { return std::find(pitSlotsUsed_.begin(), pitSlotsUsed_.end(), q) != pitSlotsUsed_.end(); };
  int quadrant = angle / 90;
  // Steps to the next quadrant until one is free: from 315 it goes on to 45. The check above for
  // four used slots is what guarantees that this loop ends.
  while (taken(quadrant)) {
    angle = QvortalisMath::absoluteAngle(angle + 90);
    quadrant = angle / 90;
  }
  engine::Node* pit = TMorlZombieSeams::pitZombies()->createPitZombie();
  if (!pit) return;  // a pit zombie that cannot be made is not counted, so the stage can end
  pitZombiesAlive_ += 1;
  zombieGenerateCount_ += 1;
  pitSlotsUsed_.push_back(quadrant);
  // The tag lets the quadrant be read back from the node itself.
  pit->setTag(quadrant);
  const TMorlGameManager* manager = TMorlGameManager::getInstance();
  Qvortalis::QvortalisCircle circle(kPitRadius * manager->getVisibleSize().width, manager->getCenterScreen());
  // For 135 this gives 129 to 141, so the jitter never leaves the quadrant.
  const int at = QvortalisMath::rangeRandi(angle - kPitJitter, angle + kPitJitter);
  // The circle is in screen coordinates, so the point is converted into this layer's space.
  pit->setPosition(convertToNodeSpace(QvortalisMath::pointOnCircle(circle, static_cast<float>(at))));
  pit->setRotation(static_cast<float>(-at));
  addChild(pit, kPitZOrder);
}
