#pragma once
// The normal walking zombies: Bottle, Cable, Door and Mini (kinds 1 to 4).
//
// They walk straight at the barrel (tmorl_zombie_base.h), push it from below and pull it from
// above when they reach it (the Door and the Mini pull with their push animation), attack the
// old man when he runs into them and flinch with the current gun's bullet-hit effect when shot.
// The Mini wanders round the barrel on a spline path when it enters while many zombies are
// alive, until it is told to stop (after 5 s per zombie alive, or earlier by the zombie layer).
//
// Each stroke plays its animation to its hit frame, lands (attackAnimationCallback: the barrel
// loses the attack value, or the old man is hit), plays the rest, rests `attackDelay` seconds and
// repeats while the action stands (changeZombieAnimation). Walking mass 50. Frame counts,
// durations and hit frames: tmorl_zombie_base_strokes.h.

#include "engine/base/geometry.h"
#include "game/zombies/tmorl_zombie_base.h"

class TMorlNormalZombie : public TMorlZombieBase {
public:
  static constexpr float kWalkingMass = 50.0f;
  static constexpr float kShockWaveFraction = 0.6f;
  static constexpr float kShockWaveDuration = 0.5f;  // s
  static constexpr float kThunderScale = 0.9f;
  static constexpr int kMiniZOrder = 0;
  static constexpr int kTutorialSteps[3] = {2, 8, 12};  // the entry shows the tutorial step
  static constexpr engine::Vec2 kTutorialPoint{0.8f, 0.2f};  // screen fractions

  // A new, autoreleased zombie of `kind` (1..4) placed at the spawn angle `angle` (degrees) and
  // walking; null for another kind or when its art is missing.
  static TMorlNormalZombie* getNormalZombie(enumZombieType kind, float angle);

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
  void attackAnimationCallback();
  void changeZombieAnimation();

protected:
  TMorlNormalZombie() = default;
  ~TMorlNormalZombie() override = default;

private:
  bool init(enumZombieType kind, float angle);
  bool addNormalZombieDetails();

  engine::Vec2 previousPosition_;
};
