// The pit zombie's pool, its entry, its hand cycle and its throws.
#include "game/zombies/tmorl_pit_zombie.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"
#include "game/tmorl_sounds.h"
#include "game/zombies/tmorl_pit_zombie_tomb.h"
#include "game/zombies/tmorl_zombie_seams.h"

namespace {

using TMorlSingletons::gameManager;

constexpr int kReflectionFrames = 16;
constexpr float kReflectionDelay = 0.2f;
constexpr float kTombRim = 0.65f;
constexpr float kCos40 = 0.7660444378852844f;
constexpr float kSin40 = 0.6427875757217407f;
constexpr float kHandRadius = 0.18f;  // of W

// One row per hand, indexed from 0, while the sprite frame names count from 1: row 0 uses the
// frames "Hand_1_".
struct HandPlace {
  engine::Vec2 at;        // fractions of W x H
  engine::Vec2 body;      // the body circle's offset from the hand, fractions of W x H
  int waveLast;           // the wave runs from frame 3 to this one, the sink from it
  int sinkLast;
};

constexpr HandPlace kHandPlaces[TMorlPitZombie::kHands] = {
    {{0.2f, 0.7f}, {-0.12f, 0.05f}, 14, 16},
    {{0.55f, 0.85f}, {0.08f, 0.07f}, 9, 18},
    {{0.7f, 0.15f}, {0.03f, -0.17f}, 9, 18},
};
constexpr int kRiseLast = 3;

std::string handPrefix(int hand) { return "Hand_" + std::to_string(hand + 1) + "_"; }

}  // namespace

TMorlPitZombie* TMorlPitZombie::getPitZombie() {
  auto* pit = new TMorlPitZombie();
  pit->setAnchorPoint({0.5f, 0.5f});
  pit->initBase(ZOMBIE_PIT);
  // The pit is not yet autoreleased here, so a failure must delete it by hand.
  if (!pit->addPitZombieDetails()) {
    delete pit;
    return nullptr;
  }
  pit->zombieAction_ = ACTION_WALK;
  return autoreleased(pit);
}

bool TMorlPitZombie::addPitZombieDetails() {
  setScale(kScale);
  bodySprite_ = engine::Sprite::createWithSpriteFrameName("PitBG");
  tomb_ = TMorlPitZombieTomb::getPitZombieTomb();
  if (!bodySprite_ || !tomb_) return false;
  const engine::Size size = bodySprite_->getContentSize();
  // Set before the helpers below run, because they place the water, the hands and the body circles
  // from getContentSize().
  setContentSize(size);
  bodySprite_->setPosition(size.width / 2, size.height / 2);
  addChild(bodySprite_, -1);
  addBGAnimation();
  // The offset from the centre is 0.65 x (cos 40, sin 40), which puts the tomb at about (0.998 W,
  // 0.918 H).
  tomb_->setPosition(size.width / 2 + kTombRim * kCos40 * size.width, size.height / 2 + kTombRim * kSin40 * size.height);
  addChild(tomb_, -2);
  addHandsAniamtion();
  return true;
}

void TMorlPitZombie::addBGAnimation() {
  engine::Sprite* water = engine::Sprite::createWithSpriteFrameName("Pit_Reflection_1");
  if (!water) return;
  const engine::Size size = getContentSize();
  water->setPosition(size.width / 2, size.height / 2);
  addChild(water, 3, kReflectionTag);
  water->runAction(engine::RepeatForever::create(
      gameManager().getSpriteAnimation("Pit_Reflection_", kReflectionFrames, kReflectionDelay, false)));
}

void TMorlPitZombie::addHandsAniamtion() {
  engine::PhysicsBody* body = engine::PhysicsBody::create();
  const engine::Size size = getContentSize();
  for (const HandPlace& place : kHandPlaces) {
    addHands(place.at);
    // Shape offsets count from the node's centre, hence the 0.5 taken off. For the first hand this
    // gives 0.2 - 0.12 - 0.5 = -0.42 W and 0.7 + 0.05 - 0.5 = 0.25 H.
    const engine::Vec2 centre{(place.at.x + place.body.x - 0.5f) * size.width, (place.at.y + place.body.y - 0.5f) * size.height};
    body->addShape(engine::PhysicsShape::createCircle(kHandRadius * size.width, {}, centre));
  }
  // With infinite mass and no rotation, contacts cannot shove or spin the pool.
  body->setMass(engine::kPhysicsInfinity);
  body->setRotationEnable(false);
  TMorlPhysicsCategories::kZombie.applyTo(body);
  setPhysicsBody(body);
}

void TMorlPitZombie::addHands(engine::Vec2 fraction) {
  engine::Sprite* hand = engine::Sprite::createWithSpriteFrameName("Hand_1_1");
  if (!hand) return;
  const engine::Size size = getContentSize();
  hand->setPosition(fraction.x * size.width, fraction.y * size.height);
  hand->setVisible(false);
  addChild(hand, 1);
  // The first empty slot is taken, so the order of the calls decides each hand's index, which must
  // match its row in kHandPlaces.
  for (engine::Sprite*& slot : hands_) {
    if (slot) continue;
    slot = hand;
    break;
  }
}

// --- entry and hits -----------------------------------------------------------------------------

bool TMorlPitZombie::contactBegin(engine::Node* other) {
  // The old man runs and the barrel stands past the pool: neither touches it.
  if (dynamic_cast<TMorlPlayer*>(other) || dynamic_cast<TMorlBarrel*>(other)) return false;
  return TMorlZombieBase::contactBegin(other);
}

void TMorlPitZombie::onEnterScreen() {
  presence_.enterScreen();
  enterPosition_ = getPosition();
  if (tomb_) tomb_->setObjectActive(true);
  game_sounds::playZombieEntrySFX(zombieType_);
}

void TMorlPitZombie::onCollidedWithBullet(float damage) {
  // Body hits count only while the pit is active; bulletHitOnTomb has no such test, so the tomb
  // can be hit while the hands are down.
  if (!presence_.isActive()) return;
  bulletHitOnTomb(damage);
  playHitAnimation();
}

void TMorlPitZombie::bulletHitOnTomb(float damage) {
  // The first hit starts the hand cycle, and later hits leave its timer alone. If that hit also
  // kills, the armed timer does no harm, since playThrowProjectile returns at zero health.
  if (!throwStarted_) {
    throwStarted_ = true;
    armThrow(stats_.attackDelay);
  }
  reduceHealthBy(damage);
  if (stats_.health <= 0) {
    playDeathForThunderPowerup();
    return;
  }
  if (presence_.isActive()) {
    playHitAnimation();
    game_sounds::playGunEffectSFX(gameManager().getPlayerGun());
  }
}

// The pit has no path to stop, so this call serves as a wake-up without damage: it starts the
// cycle unless a hit already has.
void TMorlPitZombie::stopCardinalMove(float) {
  if (throwStarted_) return;
  throwStarted_ = true;
  armThrow(stats_.attackDelay);
}

void TMorlPitZombie::armThrow(float delay) {
  scheduleOnce([this](float dt) { playThrowProjectile(dt); }, kThrowTimer, delay);
}

void TMorlPitZombie::affectedByPowerup(enumPowerupTypes type) {
  if (type == POWERUP_SHOCKWAVE) {
    // This also cancels a cup or bottle about to be released, so an interrupted cycle throws
    // nothing more.
    unscheduleAllCallbacks();
    presence_.rest();
    handsUp_ = false;
    for (engine::Sprite* hand : hands_) {
      if (!hand) continue;
      hand->stopAllActions();
      hand->setVisible(false);
    }
    // Stopping the first hand's actions also dropped the callback that arms the next cycle, so it
    // has to be armed here.
    armThrow(stats_.attackDelay);
    return;
  }
  if (type != POWERUP_THUNDER) return;
  // Noted before the strike, so that the death callback can put a pit that was active back into
  // play first.
  activeBeforeThunder_ = presence_.isActive();
  playThunderEffect(kThunderScale);
  // A killing strike ends in the pit's own death once the flash is over (the strike holds the
  // zombie paused until then, and this action waits with it).
  if (stats_.health <= 0) runAction(engine::CallFunc::create([this] {
      if (activeBeforeThunder_) presence_.play();
      playDeathForThunderPowerup();
    }));
}

// --- the hand cycle -----------------------------------------------------------------------------

engine::FiniteTimeAction* TMorlPitZombie::handFrames(int hand, int first, int last) const {
  return gameManager().getSpriteAnimation(handPrefix(hand), first, last, kHandFrameDelay, false);
}

void TMorlPitZombie::playThrowProjectile(float) {
  unschedule(kThrowTimer);
  if (stats_.health <= 0) return;
  // The hands count as up from here, but the pit becomes active only when the first of them has
  // finished rising.
  handsUp_ = true;
  for (int i = 0; i < kHands; ++i) {
    engine::Sprite* hand = hands_[static_cast<std::size_t>(i)];
    if (!hand) continue;
    hand->setVisible(true);
    hand->stopAllActions();
    // The hands start at 0, 0.15 and 0.30 s; three frames of 0.16 s take 0.48 s, so they begin to
    // wave at 0.48, 0.63 and 0.78 s.
    hand->runAction(engine::Sequence::create({engine::DelayTime::create(kHandStagger * static_cast<float>(i)),
                                              handFrames(i, 1, kRiseLast),
                                              engine::CallFunc::create([this, i] { playHandsIdelAnimation(i); })}));
  }
}

void TMorlPitZombie::playHandsIdelAnimation(int hand) {
  // Each hand makes this call as it starts to wave; the first to arrive makes the pit active.
  presence_.play();
  engine::Sprite* sprite = hands_[static_cast<std::size_t>(hand)];
  if (!sprite) return;
  const int last = kHandPlaces[hand].waveLast;
  // Two waves of frames 3 to 14 last 2 x 12 x 0.16 = 3.84 s for the first hand; frames 3 to 9 last
  // 2.24 s for the other two.
  sprite->runAction(engine::Sequence::create({engine::Repeat::create(handFrames(hand, kRiseLast, last), 2),
                                              engine::CallFunc::create([this, hand] { playDisappearAnimation(hand); })}));
}

// The first hand closes the cycle because it is the last one down: it has sunk about 4.80 s after
// the rise began, the others after about 4.47 and 4.62 s. Changing the frame ranges in kHandPlaces
// can upset that order.
void TMorlPitZombie::playDisappearAnimation(int hand) {
  engine::Sprite* sprite = hands_[static_cast<std::size_t>(hand)];
  if (!sprite) return;
  const HandPlace& place = kHandPlaces[hand];
  // The releases are timers on the pit, not hand actions, so stopping a hand's actions alone would
  // not cancel them. They fire about 3.51 and 3.66 s into the cycle, before the pit is
  // deactivated, as throwFrom requires.
  if (hand == 1) scheduleOnce([this](float dt) { releaseHand1Projectile(dt); }, kCupTimer, kReleaseDelay);
  if (hand == 2) scheduleOnce([this](float dt) { releaseHand2Projectile(dt); }, kBottleTimer, kReleaseDelay);
  engine::FiniteTimeAction* sink = handFrames(hand, place.waveLast, place.sinkLast);
  if (hand != 0) {
    sprite->runAction(sink);
    return;
  }
  sprite->runAction(engine::Sequence::create({sink, engine::CallFunc::create([this] {
                                                deactivateObject();
                                                // The next cycle is armed only after this one has
                                                // ended, so two cycles never overlap in the normal
                                                // run.
                                                armThrow(stats_.attackDelay);
                                              })}));
}

void TMorlPitZombie::deactivateObject() {
  presence_.rest();
  handsUp_ = false;
}

void TMorlPitZombie::releaseHand1Projectile(float) {
  unschedule(kCupTimer);
  throwFrom(kHandPlaces[1].at, PROJECTILE_PIT_CUP);
}

void TMorlPitZombie::releaseHand2Projectile(float) {
  unschedule(kBottleTimer);
  throwFrom(kHandPlaces[2].at, PROJECTILE_PIT_BOTTLE);
}

void TMorlPitZombie::throwFrom(engine::Vec2 fraction, enumZombieProjectileType type) {
  // A release that comes due after the pit has gone inactive is dropped, without projectile or
  // sound.
  if (!presence_.isActive()) return;
  const engine::Size size = getContentSize();
  // The conversion takes in the pit's scale and turn, so the projectile starts at the hand as it
  // stands on the screen. An attack value of 15 gives 7.5 to each of the two throws.
  const engine::Vec2 point = convertToWorldSpace({fraction.x * size.width, fraction.y * size.height});
  TMorlZombieSeams::projectiles()->addProjectile(point, type, 0.5f * static_cast<float>(stats_.attackValue));
  game_sounds::playZombieThrowProjectileSFX(zombieType_);
}
