#pragma once
// The medium walking zombies: Blindfolded, Box, Wheel, Paperboy, Tomato and Chef (kinds 5 to 10).
//
// Like the normal zombies (tmorl_normal_zombie.h) they walk at the barrel, push or pull it, attack
// the old man and flinch when shot, and in addition:
//   - the Box, Tomato and Chef strike the old man twice per swing;
//   - the Paperboy and the Tomato hold a projectile: every 3 to 6 s while walking they throw it
//     at the old man (one newspaper with the full attack value, or two tomatoes with half each)
//     and walk on empty-handed; a contact makes them take one out (or put it away at the barrel);
//   - the Chef stops to eat for 3 s every 3 to 7 s while walking;
//   - the Blindfolded zombie wanders while many zombies are alive, as the Mini does.
// The throw and eat timers end for good at the first contact with the old man or the barrel.
// Walking mass 200.

#include "engine/base/geometry.h"
#include "game/zombies/tmorl_zombie_base.h"

class TMorlMediumZombie : public TMorlZombieBase {
public:
  static constexpr float kWalkingMass = 200.0f;
  static constexpr float kShockWaveFraction = 0.4f;
  static constexpr float kShockWaveDuration = 0.4f;  // s
  static constexpr float kThunderScale = 0.75f;
  static constexpr int kBlindfoldedZOrder = 1;
  static constexpr const char* kEatTimer = "playEatAnimation";
  static constexpr const char* kThrowTimer = "playThrowProjectileAnimation";

  // A new, autoreleased zombie of `kind` (5..10) placed at the spawn angle `angle` (degrees) and
  // walking; null for another kind or when its art is missing.
  static TMorlMediumZombie* getMediumZombie(enumZombieType kind, float angle);

  void gameManagerUpdate(engine::Ref* sender) override;
  void onEnterScreen() override;
  void playWalkAnimation() override;
  void moveTowardsBarrel() override;
  void playHitAnimation() override;
  void onCollidedWithPlayer() override;
  void onCollidedWithBarrel() override;
  void onCollidedWithBullet(float damage) override;
  void onCollidedWithShield() override;
  void stopCardinalMove(float dt) override;
  void affectedByPowerup(enumPowerupTypes type) override;

  void playAttackAnimation(engine::Vec2 target);
  void playPushPullAnimation(engine::Vec2 target);
  void attackAnimationCallback();
  void changeZombieAnimation();
  void playEatAnimation(float dt);
  void playThrowProjectileAnimation(float dt);
  // `offset`: fractions of the content size in the zombie's own space.
  void throwProjectileCallback(engine::Vec2 offset);
  void playProjectileAnimaion(engine::Vec2 target);

  bool getHoldingProjectile() const { return holdingProjectile_; }

protected:
  TMorlMediumZombie() = default;
  ~TMorlMediumZombie() override = default;

private:
  bool init(enumZombieType kind, float angle);
  bool addMediumZombieDetails();
  bool isThrower() const;
  // The next meal or throw after the random wait of the kind.
  void scheduleNextMeal();
  void scheduleNextThrow();

  bool holdingProjectile_ = true;
  engine::Vec2 previousPosition_;
};
