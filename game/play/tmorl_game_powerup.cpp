/*
 * Plays one fired power-up from creation to its own removal; the constructor sets the whole course
 * going. Shock wave and thunder meet in powerupCallback, which strikes the victims and sets the
 * removal timer, while the nuke drops its missiles on a repeating timer and the last drop sets the
 * removal. All three end in removeBasePowerup, which reports to the play layer before the node
 * leaves. The elapsed and planned times only feed getTimeLeft and end nothing themselves.
 */
#include "game/play/tmorl_game_powerup.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_game_play_context.h"
#include "game/play/tmorl_nuke_powerup.h"
#include "game/play/tmorl_player.h"
#include "game/play/tmorl_powerup_target.h"
#include "game/play/tmorl_thunder_cloud.h"

using namespace tmorl_play;
using Qvortalis::QvortalisMath;

namespace {

constexpr const char* kGatherPrefix = "Barrel_Gather_Energy_";
constexpr const char* kPushPrefix = "Barrel_Push_Zombie_";
constexpr int kGatherFrames = 17;
constexpr float kGatherDelay = 0.07f;
constexpr float kGatherPause = 0.1f;
constexpr int kBurstLastFrame = 19;
constexpr float kBurstDelay = 0.02f;
constexpr int kPushFrames = 21;
constexpr float kPushDelay = 0.02f;
constexpr float kShockWaveScale = 4;
constexpr engine::Vec2 kShockWavePoint{0.5f, 0.51f};
// The shock wave's push comes when the gathering and the burst are over.
constexpr float kShockWaveCall = kGatherFrames * kGatherDelay + kGatherPause + 3 * kBurstDelay;
constexpr int kNukeDrops = 4;

float reachOf(enumPowerupTypes type) {
  switch (type) {
    case POWERUP_SHOCKWAVE: return TMorlGamePowerup::kShockWaveReach;
    case POWERUP_THUNDER: return TMorlGamePowerup::kThunderReach;
    default: return TMorlGamePowerup::kNukeReach;
  }
}

// A world point in the power-up's space: the power-up lies at the play layer's origin, unturned
// and unscaled, and may not be on it yet.
engine::Vec2 fieldPoint(engine::Vec2 world) {
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  return play ? play->convertToNodeSpace(world) : world;
}

}  // namespace

// The range is checked before construction because reachOf and the constructor treat any other
// value as a nuke.
TMorlGamePowerup* TMorlGamePowerup::activatePowerup(enumPowerupTypes type) {
  if (type < POWERUP_SHOCKWAVE || type > POWERUP_NUKE) return nullptr;
  return autoreleased(new TMorlGamePowerup(type));
}

// The planned ends are 1.35 + 0.9 = 2.25 s for the shock wave, 0.6 + 0.7 = 1.3 s for thunder
// before its victims are known, and 0.25 + 3 x 0.15 + 0.5 = 1.2 s for the nuke.
TMorlGamePowerup::TMorlGamePowerup(enumPowerupTypes type) : powerupType_(type), reachFactor_(reachOf(type)) {
  scheduleUpdate();
  switch (type) {
    case POWERUP_SHOCKWAVE:
      plannedEnd_ = kShockWaveCall + kShockWaveEndDelay;
      playShockWaveAnimation();
      break;
    case POWERUP_THUNDER:
      plannedEnd_ = kThunderCallDelay + kThunderEndDelay;
      addThunderCloud();
      break;
    default: {
      // The nuke does not pass through powerupCallback, where the other types tell the player, so
      // he is told here.
      if (TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer(); play && play->getPlayer())
        play->getPlayer()->powerupActivate(POWERUP_NUKE);
      dropPoints_ = {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.25f}, {0.75f, 0.75f}};
      plannedEnd_ = kNukeFirstDrop + (kNukeDrops - 1) * kNukeDropGap + kNukeEndDelay;
      // The repeat count excludes the first call, so 3 repeats give 4 drops. They must match the
      // number of drop points, since the removal is set only when the list runs empty.
      schedule([this](float dt) { dropNuke(dt); }, kDropTimer, kNukeDropGap, kNukeDrops - 1, kNukeFirstDrop);
      break;
    }
  }
}

TMorlGamePowerup::~TMorlGamePowerup() = default;

float TMorlGamePowerup::getTimeLeft() const { return std::max(plannedEnd_ - elapsed_, 0.0f); }

void TMorlGamePowerup::update(float dt) { elapsed_ += dt; }

void TMorlGamePowerup::playShockWaveAnimation() {
  sound().playBarrelIntroChargeSFX();
  engine::Sprite* wave = engine::Sprite::createWithSpriteFrameName(kGatherPrefix + std::to_string(kGatherFrames));
  if (!wave) {
    // Without the art the wave still pushes and ends on time.
    scheduleOnce([this](float dt) { powerupCallback(dt); }, kCallbackTimer, kShockWaveCall);
    return;
  }
  wave->setPosition(fieldPoint(gameManager().getScreenPosition(kShockWavePoint)));
  wave->setScale(kShockWaveScale);
  addChild(wave);
  engine::Animate* gather = gameManager().getSpriteAnimation(kGatherPrefix, kGatherFrames, kGatherDelay, false);
  // Restoring brings back the picture the sprite was made with, frame 17, which it holds through
  // the pause and from which the burst goes on.
  gather->getAnimation()->setRestoreOriginalFrame(true);
  // The push frames last 21 x 0.02 = 0.42 s, inside the 0.9 s that powerupCallback leaves before
  // the removal, so the wave is gone before its parent.
  wave->runAction(engine::Sequence::create(
      {gather, engine::DelayTime::create(kGatherPause),
       gameManager().getSpriteAnimation(kGatherPrefix, kGatherFrames, kBurstLastFrame, kBurstDelay, false),
       engine::CallFunc::create([this] { powerupCallback(0); }),
       gameManager().getSpriteAnimation(kPushPrefix, kPushFrames, kPushDelay, false), engine::RemoveSelf::create()}));
}

void TMorlGamePowerup::addThunderCloud() {
  thunderCloud_ = TMorlThunderCloud::getThunderCloud();
  // The cloud hangs in the base scene, not under this node. Without a scene it is not shown, but
  // the strike still comes.
  if (engine::Node* scene = baseScene()) scene->addChild(thunderCloud_.get(), kThunderCloudZOrder);
  scheduleOnce([this](float dt) { powerupCallback(dt); }, kCallbackTimer, kThunderCallDelay);
}

void TMorlGamePowerup::powerupCallback(float) {
  unschedule(kCallbackTimer);
  TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (play && play->getPlayer()) play->getPlayer()->powerupActivate(powerupType_);
  const engine::Vec2 centre = gameManager().getCenterScreen();
  if (powerupType_ == POWERUP_SHOCKWAVE) {
    strikeVictims(zombies().getAllZombie(centre, reachFactor_), 0);
    scheduleOnce([this](float dt) { removeBasePowerup(dt); }, kRemoveTimer, kShockWaveEndDelay);
    return;
  }
  // Thunder does not use reachFactor_ here; the wider radius takes in every zombie in play.
  const std::vector<engine::Node*> victims = zombies().getAllZombie(centre, kThunderVictimRadius);
  strikeVictims(victims, kThunderStep);
  const float strikes = static_cast<float>(victims.size()) * kThunderStep;
  // The end is planned anew from the victims found: 5 of them give 5 x 0.07 + 0.7 = 1.05 s from
  // now, about 1.65 s after creation.
  plannedEnd_ = elapsed_ + strikes + kThunderEndDelay;
  scheduleOnce([this](float dt) { removeBasePowerup(dt); }, kRemoveTimer, strikes + kThunderEndDelay);
  if (thunderCloud_) thunderCloud_->playLightingAnimation(strikes);
}

// The strikes run as actions on this node, so removeBasePowerup cancels any still waiting. With a
// step of 0.07 the third victim is struck after 0.14 s; with 0 no victim waits for another.
void TMorlGamePowerup::strikeVictims(const std::vector<engine::Node*>& victims, float step) {
  const enumPowerupTypes type = powerupType_;
  for (std::size_t i = 0; i < victims.size(); ++i) {
    // The reference keeps the victim valid until its turn, even if it leaves the field first.
    engine::RefPtr<engine::Node> victim(victims[i]);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(static_cast<float>(i) * step), engine::CallFunc::create([victim, type] {
           // A zombie killed or gone before its turn is no longer on the field.
           if (!victim->getParent()) return;
           if (TMorlPowerupTarget* target = TMorlPowerupTarget::of(victim.get())) target->affectedByPowerup(type);
         })}));
  }
}

void TMorlGamePowerup::dropNuke(float) {
  if (dropPoints_.empty()) return;
  const int pick = QvortalisMath::rangeRandi(0, static_cast<int>(dropPoints_.size()) - 1);
  const engine::Vec2 fractions = dropPoints_[static_cast<std::size_t>(pick)];
  // Erasing the point means no quarter is hit twice.
  dropPoints_.erase(dropPoints_.begin() + pick);
  addChild(TMorlNukePowerup::getNuke(fieldPoint(gameManager().getScreenPosition(fractions))));
  if (dropPoints_.empty()) scheduleOnce([this](float dt) { removeBasePowerup(dt); }, kRemoveTimer, kNukeEndDelay);
}

// The local reference keeps the node alive through powerupCompleted and removeFromParent, either
// of which could drop the last other one. Timers and actions stop first, so nothing fires during
// the removal.
void TMorlGamePowerup::removeBasePowerup(float) {
  engine::RefPtr<TMorlGamePowerup> keep(this);
  unscheduleAllCallbacks();
  stopAllActions();
  thunderCloud_ = nullptr;
  if (TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer()) play->powerupCompleted();
  removeFromParent();
}
