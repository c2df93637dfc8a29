// A drop's making, its appearance out of the barrel and its landing.

#include "game/play/tmorl_energy.h"

#include <cmath>
#include <string>

#include "engine/actions/actions.h"
#include "engine/physics/physics_body.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

namespace {
constexpr int kAppearFrameCount = 6;
constexpr float kAppearFrameDelay = 0.05f;
constexpr float kAppearWait = 0.1f;
constexpr int kBlinkFrameCount = 11;
constexpr float kBlinkFrameDelay = 0.1f;
constexpr float kHopTime = 0.4f;
constexpr float kHopPeakScale = 1.1f;
// Twice this must equal kHopTime: with 0.1 here the body would be added at 0.2 s, halfway through
// the move.
constexpr float kHopScaleTime = 0.2f;  // each of the two scalings
constexpr float kHopReach = 0.4f;      // of the player node's size
constexpr float kJitter = 20.0f;       // degrees either way
constexpr float kPopoutStartScale = 0.001f;
constexpr float kPopoutTime = 0.2f;
constexpr float kGunPulseTime = 0.3f;
constexpr float kLandedDipScale = 0.4f;
constexpr float kLandedDipTime = 0.1f;
constexpr float kLandedRiseTime = 0.3f;
constexpr int kTutorialFirstDropStep = 0;
constexpr int kTutorialGunStep = 5;
constexpr float kDegreesToRadians = 0.017453292f;

using TMorlSingletons::gameManager;


bool inTutorial() {
  const TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer();
  return layer && layer->getHasTutorial();
}

// Without a play layer the answer is -1, which matches neither step constant (0 and 5).
int tutorialStep() {
  const TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer();
  return layer ? layer->getTutorialStep() : -1;
}
}  // namespace


TMorlEnergy* TMorlEnergy::releaseEnergy() {
  auto* drop = new TMorlEnergy(true);
  drop->autorelease();
  drop->init();
  drop->playJumpAnimtion();
  return drop;
}

TMorlEnergy* TMorlEnergy::releaseGun() {
  auto* drop = new TMorlEnergy(false);
  drop->autorelease();
  drop->init();
  drop->playPopoutAnimation();
  return drop;
}

// Frame animations run on the child sprite, while moves, scalings and the body belong to the node,
// so a blink and a scaling can run side by side.
void TMorlEnergy::init() {
  sprite_ = engine::Sprite::createWithSpriteFrameName(isEnergy_ ? std::string(kEnergyFrames) + "1" : kGunFrame);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(sprite_->getContentSize());
  sprite_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  addChild(sprite_);
  setPosition(gameManager().getCenterScreen());
  setScale(kStartScale);
}

// With a 300 x 300 player at rotation 90 and u = 0.75 the angle is 180 - 90 + 10 = 100 degrees,
// which gives about (-20.8, 118.2). Without a play layer or player the size is zero and so is the
// offset, and the drop stays where it is.
engine::Vec2 TMorlEnergy::landingOffset(bool exact) const {
  const TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer();
  const TMorlPlayer* player = layer ? layer->getPlayer() : nullptr;
  const engine::Size size = player ? player->getContentSize() : engine::Size{};
  const float rotation = player ? player->getRotation() : 0.0f;
  float angle = 180.0f;
  // An exact landing leaves out the player's rotation as well as the jitter, and draws no number,
  // so the shared random sequence does not advance.
  if (!exact) {
    const double u = static_cast<double>(engine::sharedRand48().next31()) / 2147483648.0;
    angle = 180.0f - rotation + static_cast<float>(2.0 * u - 1.0) * kJitter;
  }
  const float radians = angle * kDegreesToRadians;
  return {kHopReach * size.width * std::cos(radians), kHopReach * size.height * std::sin(radians)};
}

void TMorlEnergy::playJumpAnimtion() {
  sprite_->runAction(engine::Sequence::create({
      gameManager().getSpriteAnimation(kAppearFrames, 1, kAppearFrameCount, kAppearFrameDelay, false),
      engine::DelayTime::create(kAppearWait),
      engine::CallFunc::createWith(this, &TMorlEnergy::jumpAnimationCompleted),
  }));
}

// The landing spot is worked out here, about 0.4 s after the appearance starts (6 x 0.05 s of
// frames and the 0.1 s wait), so it follows the player's rotation at the hop and not at the
// release.
void TMorlEnergy::jumpAnimationCompleted() {
  // The move goes first, so that the landing (in the same frame) finds the drop on its spot.
  runAction(engine::Spawn::create({
      engine::MoveBy::create(kHopTime, landingOffset(false)),
      engine::Sequence::create({
          engine::ScaleTo::create(kHopScaleTime, kHopPeakScale),
          engine::ScaleTo::create(kHopScaleTime, kLandedEnergyScale),
          engine::CallFunc::createWith(this, &TMorlEnergy::addPhysics),
      }),
  }));
}

void TMorlEnergy::playPopoutAnimation() {
  setScale(kPopoutStartScale);
  const bool tutorial = inTutorial();
  // The offset is applied in one step, so the gun grows on its landing spot and does not fly
  // there.
  setPosition(getPosition() + landingOffset(tutorial));
  if (tutorial) {
    setScale(kLandedGunScale);
    // Runs before releaseGun returns, so a tutorial gun is active and has its body before the
    // releaser adds it as a child.
    addPhysics();
  } else {
    runAction(engine::Sequence::create({
        engine::ScaleTo::create(kPopoutTime, kLandedGunScale),
        engine::CallFunc::createWith(this, &TMorlEnergy::addPhysics),
    }));
  }
  QVortalisSoundManager::getInstance()->playBoosterWaveAddSFX();
}

// Both kinds of drop end their appearance here, once each: a second call would start another
// endless animation on top of the first.
void TMorlEnergy::addPhysics() {
  active_ = true;
  if (isEnergy_) {
    runAction(engine::Sequence::create({
        engine::ScaleTo::create(kLandedDipTime, kLandedDipScale),
        engine::ScaleTo::create(kLandedRiseTime, kLandedEnergyScale),
    }));
    sprite_->runAction(engine::RepeatForever::create(
        gameManager().getSpriteAnimation(kEnergyFrames, 1, kBlinkFrameCount, kBlinkFrameDelay, false)));
  } else {
    runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(kGunPulseTime, kGunPulseScale),
        engine::ScaleTo::create(kGunPulseTime, kLandedGunScale),
    })));
  }
  // The content size leaves the node's scale out, so the scalings started above do not change the
  // box: a 100 x 80 drop gets 30 x 24.
  const engine::Size size = getContentSize();
  engine::PhysicsBody* body =
      engine::PhysicsBody::createBox({size.width * kBodyFactor, size.height * kBodyFactor}, {1.0f, 0.0f, 1.0f});
  body->setRotationEnable(false);
  TMorlPhysicsCategories::kBeerEnergy.applyTo(body);
  setPhysicsBody(body);

  if (!inTutorial()) return;
  if (isEnergy_ && tutorialStep() == kTutorialFirstDropStep) {
    TMorlFieldSeams::tutorial()->showTutorialStep(getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition());
  } else if (!isEnergy_ && tutorialStep() == kTutorialGunStep) {
    // The step is tested now and not again after the delay. The wait is an action of the drop, so
    // stopping the drop's actions within 0.21 s cancels the lesson.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kTutorialGunDelay),
        engine::CallFunc::create([] {
          TMorlFieldSeams::tutorial()->showTutorialStep(gameManager().getScreenPosition(kTutorialGunPoint));
        }),
    }));
  }
}
