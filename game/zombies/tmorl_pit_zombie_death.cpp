// The pit zombie's death: the hands burst and turn to ash, the tomb bursts and falls, the pool
// bursts and the corpse reports the kill.
#include <string>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"
#include "game/tmorl_sounds.h"
#include "game/zombies/tmorl_pit_zombie.h"
#include "game/zombies/tmorl_pit_zombie_tomb.h"
#include "game/zombies/tmorl_zombie_death.h"

namespace {

using TMorlSingletons::gameManager;

// Degrees, indexed by hand, so each burst lies at its own angle. The list has to grow with kHands,
// because a missing entry would be 0.
constexpr float kBurstRotations[TMorlPitZombie::kHands] = {-70, 20, 130};
constexpr int kBurstFrames = 9;
constexpr int kAshFrames = 10;
constexpr float kEffectDelay = 0.05f;
constexpr float kDeadHandsAfter = 0.2f;   // s
constexpr float kTombBurstAfter = 0.45f;  // s
constexpr float kAshStagger = 0.3f;       // s between two hands
constexpr float kWaterAfter = 1.1f;       // s
constexpr int kPoolFrames = 14;
constexpr float kPoolDelay = 0.1f;
constexpr float kPoolScale = 2;
constexpr float kTombFallDelay = 0.1f;

// Hands count from 0 in hands_ but from 1 in the frame names: hand 0 gives "1", as in "Hand_1_5".
std::string handNumber(int hand) { return std::to_string(hand + 1); }

}  // namespace

// The active state is read before leave(), so the death that follows depends on how the zombie
// stood when it was struck. The tomb is switched off here too, so contactBegin() ignores bullets
// while the death plays.
void TMorlPitZombie::playDeathForThunderPowerup() {
  stats_.health = 0;
  stopAllActions();
  const bool wasActive = presence_.isActive();
  presence_.leave();
  handsUp_ = false;
  if (tomb_) tomb_->setObjectActive(false);
  tellPlayerChangeFocus();
  game_sounds::playZombieDeathSFX(zombieType_);
  playZombieDeathAniamtion(wasActive);
}

// stopEverything() has to come first, since it would also wipe out the actions and callbacks that
// the death starts. An active zombie bursts its hands before the tomb. Otherwise the hands are
// dropped unseen and the tomb bursts at once; its hand-on to playHandsAshAnimation() then finds no
// hands and goes straight to the water.
void TMorlPitZombie::playZombieDeathAniamtion(bool wasActive) {
  stopEverything();
  if (wasActive) {
    playHandsExplosition();
    return;
  }
  dropHands();
  if (tomb_) {
    tomb_->playExplosionAnimation();
  } else {
    playHandsAshAnimation();
  }
}

void TMorlPitZombie::dropHands() {
  // The loop takes each slot by reference so that the member itself becomes null; the later loops
  // rely on that to skip a hand.
  for (engine::Sprite*& hand : hands_) {
    if (hand) hand->removeFromParent();
    hand = nullptr;
  }
}

// Starts three things side by side: the bursts, the dead hands at 0.2 s and the tomb's burst at
// 0.45 s, which is when the 9 burst frames of 0.05 s end.
void TMorlPitZombie::playHandsExplosition() {
  for (int i = 0; i < kHands; ++i) {
    engine::Sprite* hand = hands_[static_cast<std::size_t>(i)];
    if (!hand) continue;
    hand->setVisible(true);
    hand->stopAllActions();
    hand->setSpriteFrame("Hand_" + handNumber(i) + "_5");
    engine::Sprite* burst = engine::Sprite::createWithSpriteFrameName("Hand_Explosion_1");
    if (!burst) continue;
    const engine::Size size = hand->getContentSize();
    burst->setPosition(size.width / 2, size.height / 2);
    burst->setRotation(kBurstRotations[i]);
    hand->addChild(burst, 10);
    burst->runAction(engine::Sequence::create(
        {gameManager().getSpriteAnimation("Hand_Explosion_", kBurstFrames, kEffectDelay, false), engine::RemoveSelf::create()}));
  }
  scheduleOnce([this](float dt) { changeHandsToDead(dt); }, "changeHandsToDead", kDeadHandsAfter);
  // The ash has to follow on both paths: the tomb calls playHandsAshAnimation() when its own burst
  // ends, and without a tomb it is called from here.
  runAction(engine::Sequence::create({engine::DelayTime::create(kTombBurstAfter), engine::CallFunc::create([this] {
                                        if (tomb_) {
                                          tomb_->playExplosionAnimation();
                                        } else {
                                          playHandsAshAnimation();
                                        }
                                      })}));
}

void TMorlPitZombie::changeHandsToDead(float) {
  unschedule("changeHandsToDead");
  for (int i = 0; i < kHands; ++i)
    if (engine::Sprite* hand = hands_[static_cast<std::size_t>(i)]) hand->setSpriteFrame("Hand_Death_" + handNumber(i) + "_1");
}

// Hand i waits 0.3 * i seconds and then burns for 10 * 0.05 = 0.5 s. The third hand therefore
// starts at 0.6 s and ends at 1.1 s, which is kWaterAfter; a change to one of these times needs
// the others checked.
void TMorlPitZombie::playHandsAshAnimation() {
  bool anyHand = false;
  for (int i = 0; i < kHands; ++i) {
    engine::Sprite* hand = hands_[static_cast<std::size_t>(i)];
    if (!hand) continue;
    anyHand = true;
    // The slot is cleared before RemoveSelf takes the sprite away, so hands_ keeps no pointer to a
    // removed hand.
    hand->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kAshStagger * static_cast<float>(i)),
         gameManager().getSpriteAnimation("Hand_Death_" + handNumber(i) + "_", kAshFrames, kEffectDelay, false),
         engine::CallFunc::create([this, i] { hands_[static_cast<std::size_t>(i)] = nullptr; }), engine::RemoveSelf::create()}));
  }
  if (!anyHand) {
    playWaterAnimation(0);
    return;
  }
  scheduleOnce([this](float dt) { playWaterAnimation(dt); }, "playWaterAnimation", kWaterAfter);
}

void TMorlPitZombie::playWaterAnimation(float) {
  unschedule("playWaterAnimation");
  if (TMorlDeadZombieAnimation* corpse = makeCorpse(true)) {
    corpse->playDeathForPitZombie();
  }
  removeChildByTag(kReflectionTag);
  if (tomb_) {
    tomb_->setLocalZOrder(2);
    tomb_->playFallTombAnimation(kTombFallDelay);
    // The tomb removes itself when its fall ends, so the pointer is given up now.
    tomb_ = nullptr;
  }
  const engine::Size size = getContentSize();
  bodySprite_->setScale(kPoolScale);
  bodySprite_->setPosition(0.48f * size.width, 0.71f * size.height);
  // The callback holds a reference because removeZombie() detaches the zombie from its parent,
  // which could otherwise delete it while the method is still running.
  bodySprite_->runAction(engine::Sequence::create(
      {gameManager().getSpriteAnimation("Pit_Explosion_", kPoolFrames, kPoolDelay, false),
       engine::CallFunc::create([keep = engine::RefPtr<TMorlPitZombie>(this)] { keep->removeZombie(); })}));
}
