#pragma once
// The pit zombie (kind 11): a pool close about the barrel with a tomb stone at its rim and three
// hands that rise out of the water, wave, sink and throw a cup and a bottle at the old man.
//
// The zombie layer places it in a free quadrant, 0.2 visible widths from the centre, tags it with
// the quadrant and turns it (tmorl_zombie_control_layer.h). The node (scale 0.7) is the "PitBG"
// pool (z -1, also its body sprite) of size W x H, a looping water reflection (tag 100, z 3), the
// tomb (tmorl_pit_zombie_tomb.h, z -2) at 40 degrees on the rim and three hidden hands (z 1) at
// (0.2, 0.7), (0.55, 0.85) and (0.7, 0.15) of W x H; its body is one circle of radius 0.18 W per
// hand (infinite mass, the zombie masks). It does not walk, and the old man and the barrel pass
// it by.
//
// It enters the screen at once and sleeps, active, until it is first hit (on its tomb, or on its
// body while active): then the hand cycle starts after its attack delay and runs over and over:
// the hands rise (0.15 s apart, frames 1-3 at 0.16 s), wave twice and sink; the pit is active
// (can be shot and struck) from the first hand up until hand 1 has sunk; 0.64 s after hands 2
// and 3 start sinking they throw a cup and a bottle (each half the attack value), and the next
// cycle comes one attack delay after hand 1 has sunk. Nobody shoots it: it never throws.
//
// Death (`playDeathForThunderPowerup`, every kill but the nuke's): with the hands up they burst
// and turn to ash before the tomb bursts; with them down the tomb bursts at once. Then the pool
// bursts, the tomb falls, the corpse (TMorlDeadZombieAnimation, kind 11, with the quadrant tag)
// reports the kill and frees the quadrant, and the pit zombie removes itself.
//
// Power-ups: the shock wave stops its timers and sinks its hands (inactive; the throw timer is
// armed again at its attack delay); thunder strikes it as any zombie (scale 0.5) and a thunder
// kill ends in the death above. `TMorlPitZombieMaker` is the maker the zombie layer reaches
// through TMorlZombieSeams::pitZombies(). Main thread only.

#include <array>

#include "engine/base/geometry.h"
#include "game/zombies/tmorl_pit_zombies.h"
#include "game/zombies/tmorl_projectile_types.h"
#include "game/zombies/tmorl_zombie_base.h"

namespace engine {
class FiniteTimeAction;
}

class TMorlPitZombieTomb;

class TMorlPitZombie : public TMorlZombieBase {
public:
  static constexpr int kHands = 3;
  static constexpr float kScale = 0.7f;
  static constexpr int kReflectionTag = 100;
  static constexpr float kHandFrameDelay = 0.16f;  // s
  static constexpr float kHandStagger = 0.15f;     // s between two hands rising
  static constexpr float kReleaseDelay = 0.64f;    // s from sinking to the throw
  static constexpr float kThunderScale = 0.5f;
  static constexpr const char* kThrowTimer = "playThrowProjectile";
  static constexpr const char* kCupTimer = "releaseHand1Projectile";
  static constexpr const char* kBottleTimer = "releaseHand2Projectile";

  // A new autoreleased pit zombie, not yet placed; null without its art.
  static TMorlPitZombie* getPitZombie();

  // --- the virtual operations of every zombie ---------------------------------------------------
  bool contactBegin(engine::Node* other) override;
  void onEnterScreen() override;
  void playWalkAnimation() override {}
  void moveTowardsBarrel() override {}
  void onCollidedWithPlayer() override {}
  void onCollidedWithBarrel() override {}
  void onCollidedWithBullet(float damage) override;
  void stopCardinalMove(float dt) override;
  void affectedByPowerup(enumPowerupTypes type) override;

  // --- its own ----------------------------------------------------------------------------------
  bool addPitZombieDetails();
  void addBGAnimation();
  void addHandsAniamtion();
  void addHands(engine::Vec2 fraction);
  void playThrowProjectile(float dt);
  void playHandsIdelAnimation(int hand);
  void playDisappearAnimation(int hand);
  void deactivateObject();
  void releaseHand1Projectile(float dt);
  void releaseHand2Projectile(float dt);
  void bulletHitOnTomb(float damage);
  void playDeathForThunderPowerup();
  void playZombieDeathAniamtion(bool wasActive);
  void playHandsExplosition();
  void changeHandsToDead(float dt);
  void playHandsAshAnimation();
  void playWaterAnimation(float dt);

  // --- state for the dump and the tests ---------------------------------------------------------
  bool getThrowStarted() const { return throwStarted_; }
  // The hands are out of the water (from their rise until hand 1 has sunk).
  bool getHandsUp() const { return handsUp_; }
  // The next hand cycle is timed.
  bool getThrowArmed() const { return isScheduled(kThrowTimer); }
  TMorlPitZombieTomb* getTomb() const { return tomb_; }
  engine::Sprite* getHand(int hand) const { return hands_[static_cast<std::size_t>(hand)]; }
  int getQuadrant() const { return getTag(); }

protected:
  TMorlPitZombie() = default;
  ~TMorlPitZombie() override = default;

private:
  void armThrow(float delay);
  // Hand `hand`'s frames first..last at 0.16 s.
  engine::FiniteTimeAction* handFrames(int hand, int first, int last) const;
  void throwFrom(engine::Vec2 fraction, enumZombieProjectileType type);
  void dropHands();

  std::array<engine::Sprite*, kHands> hands_{};  // children, null once gone
  TMorlPitZombieTomb* tomb_ = nullptr;          // a child until it falls
  bool throwStarted_ = false;
  bool handsUp_ = false;
  bool activeBeforeThunder_ = false;
};

// The pit zombies of the game: every stage that asks for one gets a TMorlPitZombie.
class TMorlPitZombieMaker final : public TMorlPitZombies {
public:
  bool makesPitZombies() const override { return true; }
  engine::Node* createPitZombie() override { return TMorlPitZombie::getPitZombie(); }
};
