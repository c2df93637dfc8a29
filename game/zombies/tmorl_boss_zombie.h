#pragma once
// The boss zombies: the Lollipop (kind 12), the Nurse (13), the Driller (14) and the Rugby (15).
//
// The zombie layer brings at most one per boss stage, after 40 % of the stage's zombies
// (tmorl_zombie_control_layer.h). A boss is a zombie with much more health, a red health bar
// over it, a heavier body (mass 1000 walking, 99999 at the barrel, idling or touching the old
// man) and one behaviour of its own:
//   Lollipop  starts at half size with 1000 health; every 3 to 8 s it licks its lollipop while it
//             walks (3 s) and grows by 0.1 up to full size, and a lick that starts and ends at
//             or below full size costs it 162 health (never its last point); it attacks the
//             barrel
//   Nurse     only stands at the barrel, idling; she hurts the old man when he runs into her
//   Driller   rests every 5 to 10 s for 2 to 4 s, drilling; it strikes the barrel, and a stroke
//             on the old man while it touches the barrel hurts the barrel too
//   Rugby     sprints (x 1.6) for 1 to 3 s after 3 to 5 s, slows (x 0.7) for 3 to 5 s and rests
//             2 to 4 s, over and over; at the barrel it runs round the track at half the old
//             man's angular speed, the way chosen when it arrived; after striking him it leaps
//             0.1 screen widths back from him and walks to the barrel again
// The Driller's and the Rugby's strokes shake the play field (0.2 s, strength 20).
//
// The health bar ("Zombie_health_bar_Red", x-scale 3, y-scale 1.5 when full) sits on the body on
// the side the boss came from and drains in 0.3 s by 3 x damage / the kind's table health at each
// hit; it never scales below 0 (the Lollipop's 1000 health outlasts its bar). Bullets, thunder
// (scale 0.7) and the shock wave (15 % in 0.3 s) act as on every zombie. `TMorlBossMaker` is the
// maker the zombie layer reaches through TMorlZombieSeams::bosses(). Main thread only.

#include "engine/base/geometry.h"
#include "game/zombies/tmorl_boss_zombies.h"
#include "game/zombies/tmorl_zombie_base.h"

class TMorlBossZombie : public TMorlZombieBase {
public:
  static constexpr float kWalkingMass = 1000.0f;
  static constexpr float kBodyScale = 0.8f;
  static constexpr float kBarScaleX = 3.0f;
  static constexpr float kBarScaleY = 1.5f;
  static constexpr float kBarDrainTime = 0.3f;  // s
  static constexpr float kShockWaveFraction = 0.15f;
  static constexpr float kShockWaveDuration = 0.3f;  // s
  static constexpr float kThunderScale = 0.7f;
  static constexpr float kLollipopStartScale = 0.5f;
  static constexpr float kLollipopHealth = 1000.0f;
  static constexpr float kLickGrowth = 0.1f;
  static constexpr float kLickCost = 162.0f;
  static constexpr float kSprintFactor = 1.6f;
  static constexpr float kSlowFactor = 0.7f;
  static constexpr float kPushBackFactor = 0.1f;  // of the visible width
  static constexpr float kPushBackTime = 0.5f;    // s
  static constexpr float kShakeTime = 0.2f;       // s
  static constexpr float kShakeStrength = 20.0f;
  // The boss's idle shares its number with the walkers' pushed action.
  static constexpr int kActionIdle = ACTION_PUSHED;
  static constexpr const char* kEatTimer = "playEatAnimation";
  static constexpr const char* kRestTimer = "playRestAnimation";
  static constexpr const char* kAwakeTimer = "playAwakeFromRest";
  static constexpr const char* kFastTimer = "playFastSpeed";
  static constexpr const char* kSlowTimer = "playSlowSpeed";

  // A new, autoreleased boss of `kind` (12..15) placed at the spawn angle (degrees) and walking;
  // null for another kind or without its art.
  static TMorlBossZombie* getBossZombie(enumZombieType kind, float angle);

  // --- the virtual operations of every zombie ---------------------------------------------------
  void onEnterScreen() override;
  void playWalkAnimation() override;
  void moveTowardsBarrel() override;
  void onCollidedWithPlayer() override;
  void onCollidedWithBarrel() override;
  void affectedByPowerup(enumPowerupTypes type) override;

  // --- its own ----------------------------------------------------------------------------------
  bool addBossZombieDetails();
  void addBossZombieBehaviour();
  void addHealthbar(float angle);
  void updateHealthbar(float damage);
  void changeZombieAnimation() override;
  void playAttackAnimation(engine::Vec2 target);
  void attackAnimationCallback();
  void playIdelAnimaiton();
  void playEatAnimation(float dt);
  void eatAnimationCallback();
  void playRestAnimation(float dt);
  void playAwakeFromRest(float dt);
  void playFastSpeed(float dt);
  void playSlowSpeed(float dt);
  void playFollowAnimation();
  void pushBackZombie();
  void pushBackCallback();

  // --- state for the dump and the tests ---------------------------------------------------------
  float getSpeedFactor() const { return speedFactor_; }
  bool getFollowingPlayer() const { return followingPlayer_; }
  float getCircleAngle() const { return circleAngle_; }
  bool getWalkPaused() const { return walkPaused_; }
  engine::Sprite* getHealthBar() const { return healthBar_; }
  // The bar's x-scale once its drain has run (3 when full, 0 when empty).
  float getBarScale() const { return barScale_; }

protected:
  TMorlBossZombie() = default;
  ~TMorlBossZombie() override = default;

private:
  bool init(enumZombieType kind, float angle);
  // The kind's timer after entering or waking: the Lollipop's lick, the Driller's rest, the
  // Rugby's sprint.
  void armKindTimer();
  void after(const char* key, int loSeconds, int hiSeconds, void (TMorlBossZombie::*callback)(float));
  void shakeField();

  bool walkPaused_ = false;
  float speedFactor_ = 1.0f;
  bool followingPlayer_ = false;
  float circleAngle_ = 360.0f;
  engine::Sprite* healthBar_ = nullptr;  // a child of bodySprite
  float barScale_ = kBarScaleX;
};

// The bosses of the game: every boss stage gets a TMorlBossZombie of the chosen kind.
class TMorlBossMaker final : public TMorlBossZombies {
public:
  bool makesBosses() const override { return true; }
  engine::Node* createBossZombie(enumZombieType kind, float angle) override;
  void updateBossHealth(engine::Node* boss, float amount) override;
};
