#pragma once
// The medium walking zombies: Blindfolded, Box, Wheel, Paperboy, Tomato and Chef (kinds 5 to 10).
//
// They are the zombie base's walker (tmorl_zombie_base.h) with the medium family's numbers
// (walking mass 200, tmorl_zombie_kind_table.h), like the normal zombies; the Box, Tomato and
// Chef strike the old man twice per swing and the Blindfolded zombie wanders as the Mini does.
// Their own:
//   - the Paperboy and the Tomato hold a projectile: every 3 to 6 s while walking they throw it
//     at the old man (one newspaper with the full attack value, or two tomatoes with half each)
//     and walk on empty-handed; a contact makes them take one out (or put it away at the barrel);
//   - the Chef stops to eat for 3 s every 3 to 7 s while walking;
//   - the throw and eat timers end for good at the first contact with the old man, the barrel
//     or the shield.

#include "engine/base/geometry.h"
#include "game/zombies/tmorl_zombie_base.h"

class TMorlMediumZombie : public TMorlZombieBase {
public:
  static constexpr const char* kEatTimer = "playEatAnimation";
  static constexpr const char* kThrowTimer = "playThrowProjectileAnimation";

  // A new, autoreleased zombie of `kind` (5..10) placed at the spawn angle `angle` (degrees) and
  // walking; null for another kind or when its art is missing.
  static TMorlMediumZombie* getMediumZombie(enumZombieType kind, float angle);

  void onEnterScreen() override;
  void moveTowardsBarrel() override;
  void onCollidedWithPlayer() override;
  void onCollidedWithBarrel() override;
  void onCollidedWithShield() override;
  void changeZombieAnimation() override;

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
  bool isThrower() const;
  // The next meal or throw after the random wait of the kind.
  void scheduleNextMeal();
  void scheduleNextThrow();

  bool holdingProjectile_ = true;
};
