#pragma once
// The corpse a zombie leaves when it dies: the gun's explosion over it, then the kind's ash.
//
// `TMorlDeadZombieAnimation` is a sprite (drawn at scale 2) that takes the zombie's place at the
// moment it dies. Whoever kills the zombie makes one with `getDeadZombie(kind, category)`, puts it
// at the zombie's position with the zombie's rotation skews, adds it to the zombie's parent (the
// zombie layer) at z `kZOrder` and calls exactly one play:
//   playDeathAnimation()    a bullet kill: the current gun's explosion (its "_Explosion_"
//                           frames) over the corpse, then the ash; a Jumboice kill instead
//                           freezes the corpse, which melts away (fade over 9 frame delays)
//   playDeathByNuke()       the ash alone
//   playDeathByThunder()    the ash alone
//   playDeathForPitZombie() no frames: the pit zombie sinks by itself; gone after 0.1 s
// The ash plays the kind's "_Death_" frames once in 0.56 s (0.224 s close to the barrel) and
// removes the corpse.
//
// The kill is reported to the zombie layer (`zombieKilled(this)`, which counts it and pays
// `getCoinRelease()` coins) exactly once per corpse: when the ash starts (after the explosion's
// frames on a bullet kill, at once for a nuke or thunder kill), at once for a Jumboice kill and
// at once for the pit zombie. The coins are decided when the corpse is made: 1 in the tutorial;
// otherwise the kind's coins for a boss or pit zombie (category 3) and for the others on a fair
// coin of the seeded random source, else none.
//
// Close to the barrel (nearer the screen centre than 0.25 x the centre's x) and for every Plasma
// kill, the corpse shows at opacity 153 and its explosion runs at 0.02 s a frame (else 0.04 s).
//
// Main thread only.

#include <cstdint>

#include "engine/scene/sprite.h"
#include "game/zombies/tmorl_zombie_types.h"

class TMorlDeadZombieAnimation : public engine::Sprite {
public:
  static constexpr int kZOrder = 1000;           // in the zombie layer
  static constexpr float kScale = 2.0f;
  static constexpr std::uint8_t kCloseOpacity = 153;  // close to the barrel, or a Plasma kill
  static constexpr float kCloseFactor = 0.25f;   // "close" = within this x the centre's x
  static constexpr float kFastDelay = 0.02f;     // s per explosion frame, close or Plasma
  static constexpr float kSlowDelay = 0.04f;     // s per explosion frame otherwise
  static constexpr float kAshDuration = 0.8f * 0.7f;  // the whole ash, s (0.56)
  static constexpr float kCloseAshFactor = 0.4f;  // ash frame delay x this, close to the barrel
  static constexpr int kFreezeWait = 12;         // Jumboice: frame delays before the ice plays
  static constexpr int kIceFade = 8;             // Jumboice: the explosion fades in 8 delays
  static constexpr int kMeltFade = 9;            // Jumboice: the corpse melts in 9 delays
  static constexpr float kPitRemoveDelay = 0.1f;  // s

  // A new, autoreleased corpse (null when it cannot be made). Kind 11 (the pit zombie) gets an
  // empty sprite; every other kind shows its frame kind name + "_Death_1".
  static TMorlDeadZombieAnimation* getDeadZombie(enumZombieType kind, enumZombieCategoryType category);

  virtual enumZombieType getZombieType() const { return zombieType_; }
  virtual enumZombieCategoryType getCategoryType() const { return categoryType_; }
  virtual int getCoinRelease() const { return coinRelease_; }

  void playDeathAnimation();
  void playDeathByNuke();
  void playDeathByThunder();
  void playAshAnimation();
  void playDeathForPitZombie();

  // --- the frame tables -------------------------------------------------------------------------
  // The kind's "_Death_" frames (Bottle 18 ... Rugby 15); 0 for the pit zombie and unknown kinds.
  static int getDeathFrames(enumZombieType kind);
  // The gun's "_Explosion_" frames (Drunkard 15 ... Ultimate 14); 0 for no gun.
  static int getExplosionFrames(int gun);
  // The explosion's size factor by category: 0.5 normal, 0.3 medium, 0.2 boss; a larger factor
  // gives a smaller explosion. 0.5 for no category.
  static float getExplosionSizeFactor(enumZombieCategoryType category);

protected:
  TMorlDeadZombieAnimation(enumZombieType kind, enumZombieCategoryType category);
  ~TMorlDeadZombieAnimation() override = default;

private:
  bool init();
  // Nearer the screen centre than kCloseFactor x the centre's x. The position is read in the
  // zombie layer's own points, in which the field is laid out round the screen centre.
  bool isCloseToBarrel() const;
  // The zombie layer's zombieKilled(this): the play field's layer, else the corpse's parent when
  // it is one.
  void reportKill();

  enumZombieType zombieType_;
  enumZombieCategoryType categoryType_;
  int coinRelease_ = 0;
};
