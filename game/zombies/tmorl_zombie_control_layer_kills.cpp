// The zombie layer's bookkeeping: kills, coins, nearby zombies, pause, game over, and the
// scripted zombies of the main menu and the tutorial.

#include "game/tmorl_singletons.h"
#include "game/zombies/tmorl_zombie_control_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/platform/random.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_coin_base.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"
#include "game/zombies/tmorl_intro_zombie.h"
#include "game/zombies/tmorl_normal_zombie.h"
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_death.h"

using Qvortalis::QvortalisMath;

namespace {

constexpr float kTutorialHUDWait = 1.3f;  // s between the HUD's lesson and the next step
constexpr engine::Vec2 kTutorialStep3Point{0.5f, 0.8f};
constexpr engine::Vec2 kTutorialStep4Point{0.95f, 0.925f};
constexpr int kIntroAttackers = 6;
constexpr int kIntroAttackStep = 60;  // degrees
constexpr float kIntroAttackReach = 0.65f;  // of the barrel's size
constexpr int kIntroWanderers = 4;
constexpr int kIntroWanderStep = 80;
constexpr float kIntroWanderReach = 1.3f;
constexpr float kIntroWanderSpread = 0.4f;

using TMorlSingletons::gameManager;

}  // namespace

// --- kills --------------------------------------------------------------------------------------

void TMorlZombieControlLayer::zombieKilled(TMorlDeadZombieAnimation* dead) {
  killedZombieCount_ += 1;
  gameManager().setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, gameManager().getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED) + 1);
  TMorlFieldSeams::menu()->updateZombieGravetally();

  TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (field && field->getHasTutorial()) {
    killedInTutorial(dead, field->getTutorialStep());
    return;
  }
  const int coins = dead ? dead->getCoinRelease() : 0;
  if (coins > 0) releaseCoinByZombie(dead->getPosition(), coins);
  if (killedZombieCount_ == totalZombieCount_) {
    if (field) field->gameCompletedAction();
    return;
  }
  if (bossPending_) checkForBossSpawn();
  if (dead && dead->getZombieType() == ZOMBIE_PIT) {
    pitZombiesAlive_ = std::max(pitZombiesAlive_ - 1, 0);
    auto slot = std::find(pitSlotsUsed_.begin(), pitSlotsUsed_.end(), dead->getTag());
    if (slot != pitSlotsUsed_.end()) pitSlotsUsed_.erase(slot);
    if (dead->getParent() == this) {
      // The corpse is inside its own call: it lives on until the end of the frame.
      dead->retain();
      dead->autorelease();
      dead->removeFromParent();
    }
  }
  if (zombiesAlive() <= std::min(waveNumber(), kMaxAliveForRush)) {
    generateTimerZombie(0);
    for (engine::Node* child : getChildren())
      if (auto* zombie = dynamic_cast<TMorlZombieBase*>(child)) zombie->forceMoveZombie();
  }
}

void TMorlZombieControlLayer::killedInTutorial(TMorlDeadZombieAnimation* dead, int step) {
  const int coins = dead ? dead->getCoinRelease() : 0;
  const engine::Vec2 where = dead ? dead->getPosition() : engine::Vec2{};
  if (step >= 5 && coins > 0) releaseCoinByZombie(where, coins);
  if (killedZombieCount_ != totalZombieCount_) return;
  switch (step) {
    case 3:
      TMorlFieldSeams::tutorial()->showTutorialStep(gameManager().getScreenPosition(kTutorialStep3Point));
      break;
    case 4:
      if (coins > 0) releaseCoinByZombie(where, coins);
      if (QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD()) hud->playTutoruialAnimation(step);
      runAction(engine::Sequence::create({engine::DelayTime::create(kTutorialHUDWait), engine::CallFunc::create([] {
                                            TMorlFieldSeams::tutorial()->showTutorialStep(
                                                gameManager().getScreenPosition(kTutorialStep4Point));
                                          })}));
      break;
    case 12:
    case 16:
      TMorlFieldSeams::tutorial()->resumeFromTutorial();
      break;
    case 17:
      TMorlFieldSeams::tutorial()->tutorialComplete();
      break;
    default:
      break;
  }
}

void TMorlZombieControlLayer::releaseCoinByZombie(engine::Vec2 position, int coins) {
  TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (!field || !field->getCoinBase()) return;
  // The coin releaser lies unscaled over the screen: its points are world points.
  field->getCoinBase()->playCoinAniamtion(convertToWorldSpace(position), coins);
}

std::vector<TMorlZombieBase*> TMorlZombieControlLayer::getAllZombie(engine::Vec2 centre, float radiusFactor) const {
  std::vector<TMorlZombieBase*> near;
  const float radius = radiusFactor * gameManager().getVisibleSize().width;
  for (engine::Node* child : getChildren()) {
    auto* zombie = dynamic_cast<TMorlZombieBase*>(child);
    if (!zombie || !zombie->getObjectActive()) continue;
    const engine::Vec2 at = convertToWorldSpace(zombie->getPosition());
    const float distance = std::hypot(at.x - centre.x, at.y - centre.y);
    if (distance - 0.5f * zombie->getContentSize().width <= radius) near.push_back(zombie);
  }
  return near;
}

// --- pause and the end of a game ----------------------------------------------------------------

void TMorlZombieControlLayer::gamePaused() { gameManager().pauseNodeWithChildren(this); }

void TMorlZombieControlLayer::gameResume() { gameManager().resumeNodeWithChildren(this); }

void TMorlZombieControlLayer::gameCompleted() {
  // The flag alone would not do: releases already under way wait in the layer's actions and the
  // next sub-wave in its timer, so all three are stopped.
  spawnEnabled_ = false;
  stopAllActions();
  unscheduleAllCallbacks();
}

void TMorlZombieControlLayer::backToMainmenu() {
  // Resumed first because gameCompleted does not lift a pause, and a game left from the pause
  // would otherwise keep its nodes frozen.
  gameResume();
  gameCompleted();
}

// --- the main menu ------------------------------------------------------------------------------

void TMorlZombieControlLayer::createIntroZombie() {
  gameCompleted();
  removeAllChildren();
  TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer();
  TMorlBarrel* barrel = field ? field->getCurrentBarrel() : nullptr;
  if (!barrel) return;
  const engine::Size size = barrel->getContentSize();
  const engine::Vec2 centre = gameManager().getCenterScreen();
  auto place = [&](enumZombieType kind, int angle, float reach) -> TMorlIntroZombie* {
    TMorlIntroZombie* zombie = TMorlIntroZombie::getZombie(kind);
    if (!zombie) return nullptr;
    const float a = static_cast<float>(angle) * QvortalisMath::kDegreesToRadians;
    zombie->setPosition(convertToNodeSpace(
        {centre.x + reach * size.width * std::cos(a), centre.y + reach * size.height * std::sin(a)}));
    addChild(zombie);
    return zombie;
  };

  const auto kind = static_cast<enumZombieType>(engine::random32() % 3 + 1);
  int angle = QvortalisMath::rangeRandi(0, 359);
  for (int i = 0; i < kIntroAttackers; ++i, angle = QvortalisMath::absoluteAngle(angle + kIntroAttackStep))
    if (TMorlIntroZombie* zombie = place(kind, angle, kIntroAttackReach)) zombie->addAttackAniamtion(static_cast<float>(angle));

  angle = QvortalisMath::rangeRandi(0, 359);
  for (int i = 0; i < kIntroWanderers; ++i, angle = QvortalisMath::absoluteAngle(angle + kIntroWanderStep)) {
    const float reach = kIntroWanderReach + kIntroWanderSpread * static_cast<float>(engine::randomUnit());
    if (TMorlIntroZombie* zombie = place(ZOMBIE_MINI, angle, reach)) zombie->addRandomMove(static_cast<float>(angle));
  }
}

void TMorlZombieControlLayer::pushIntroZombie() {
  for (engine::Node* child : getChildren())
    if (auto* zombie = dynamic_cast<TMorlIntroZombie*>(child)) zombie->pushZombieOut();
}

// --- the tutorial -------------------------------------------------------------------------------

void TMorlZombieControlLayer::addTutorialBottle(float angle) {
  // The generated count grows only for a bottle that was really added.
  if (engine::Node* zombie = TMorlNormalZombie::getNormalZombie(ZOMBIE_BOTTLE, angle)) {
    addChild(zombie);
    zombieGenerateCount_ += 1;
  }
}

void TMorlZombieControlLayer::actionForTutorial(int step) {
  // Comes before the switch, so a step that places no zombies still starts with fresh counts.
  resetCounts();
  std::vector<float> angles;
  switch (step) {
    case 2:
      angles = {0, 180};
      break;
    case 4:
      angles = {0, 180, 90, 270};
      break;
    case 8:
    case 16:
      angles = {0};
      break;
    case 12:
      // Two bottles from the left side, 20 degrees apart.
      angles = {175, 195};
      break;
    default:
      return;
  }
  // Set before the bottles are added; killedInTutorial compares against it to tell the step's last
  // kill.
  totalZombieCount_ = static_cast<int>(angles.size());
  for (float angle : angles) addTutorialBottle(angle);
}
