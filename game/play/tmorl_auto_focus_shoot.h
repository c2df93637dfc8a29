#pragma once
// The old man's automatic aim: which zombie he turns to while he shoots, and whether an attacker
// stands in his way.
//
// The user never aims. `TMorlAutoFocusShoot` keeps two lists of zombie nodes (each retains what it
// holds, in the order the zombies arrived):
//   attacking zombies  zombies that have started attacking the player or the barrel
//                      (addAttackingZombie, from the zombie base when it touches the player or
//                      starts battering the barrel)
//   moving zombies     zombies inside the long-range sensor (addMovingZombie, every physics step
//                      of the overlap, tmorl_long_focus_indicator.h)
// A zombie is added to a list only once; removeZombie drops it from both (the player when a
// zombie leaves him or dies) and resetBase empties both (stage end, death, revive, reset). When
// the long-range sensor loses sight of a zombie (loseSight) it leaves the moving list, and the
// attacking list too unless it is still attacking: an attacker stays a target wherever the
// sensor's cone points, so a zombie at the barrel behind the man is still shot, and one at his
// side still holds him.
//
// The choice (getFocusShootZombie), by priority, with p = the player's track spot in the play
// layer and W = the visible width:
//   1. an attacker of whichever of the two is in more danger: the player's strongest attacker when
//      energy / maximum energy is below barrel life / 100, else the barrel's strongest attacker
//      (then the player's is not tried);
//   2. the strongest zombie closer to p than 0.25 W that is not wandering (very close);
//   3. the nearest projectile thrower (paperboy, tomato, pit) closer than W;
//   4. the nearest zombie closer than W that is not wandering;
//   5. the nearest zombie closer than W.
// "Strongest" is the highest attack value (above 0 for attackers), "nearest" the smallest
// distance from p; ties go to the earlier zombie in list order. Attackers are searched in the
// attacking list and then the moving list (the player's) or the other way round (the barrel's);
// the other searches look at the moving list only. Inactive zombies never count. The flags
// getIsAttackingZombie / getIsVeryCloseZombie tell which rule gave the last answer (rule 1 sets
// the first, rule 2 the second; nothing found leaves both clear).
//
// Blocking the run (checkZombieInTrack, after every addAttackingZombie and removeZombie): with
// a = the bearing of p from the screen centre, the quarter of the track from a clockwise to a - 90
// is where the running man goes next. The first active attacker of the man (the barrel's
// attackers stand inside the track and are no obstacle) whose bearing from the centre
// lies in it stops him (the player's stopMovingByAttackZombie, forcing the turn unless he was
// already held) and sets held; if none does, held clears and he may run again
// (startMovingByClearingZombie).
//
// Positions are taken into the play layer's space, so zombies in any layer of the field compare
// with the player. The player, its position, the energy and the barrel come from the play layer
// (TMorlGamePlayBase); without a play layer the player is taken to stand at the screen centre,
// with full energy and a whole barrel, and nobody is told about blocking.
//
// A process-wide object made on first use; main thread only.

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

class TMorlAutoFocusShoot {
public:
  static constexpr float kVeryCloseRatio = 0.25f;  // of the visible width
  static constexpr float kSightRatio = 1.0f;       // of the visible width
  static constexpr float kBarrelMaxLife = 100.0f;

  static TMorlAutoFocusShoot* getAutoFocusShoot();
  // The instance if one has been made, else null (for observers that must not make it).
  static TMorlAutoFocusShoot* existingAutoFocusShoot() { return instance_; }
  // Drops the instance and the zombies it retains (tests, shutdown).
  static void destroyAutoFocusShoot();

  virtual ~TMorlAutoFocusShoot() = default;

  // The last choice came from an attacker list.
  virtual bool getIsAttackingZombie() const { return isAttackingZombie_; }
  // The last choice was a very close zombie.
  virtual bool getIsVeryCloseZombie() const { return isVeryCloseZombie_; }
  // An attacker blocks the player's run.
  bool getHeld() const { return held_; }

  // --- the lists --------------------------------------------------------------------------------
  void addAttackingZombie(engine::Node* zombie);
  void addMovingZombie(engine::Node* zombie);
  void removeZombie(engine::Node* zombie);
  // The long-range sensor no longer sees `zombie`.
  void loseSight(engine::Node* zombie);
  void resetBase();
  const engine::RetainedList<engine::Node>& getAttackingZombies() const { return attackingZombies_; }
  const engine::RetainedList<engine::Node>& getMovingZombies() const { return movingZombies_; }

  // --- the choice -------------------------------------------------------------------------------
  // The zombie to face, or null.
  engine::Node* getFocusShootZombie();
  // Either list holds a zombie.
  bool checkForAnyZombie() const;
  // A barrel attacker, a player attacker or a very close zombie exists.
  bool checkForAttackCloseZombie() const;
  void checkZombieInTrack();

  engine::Node* getPlayerAttackingZombie() const;
  engine::Node* getBarrelAttackingZombie() const;
  engine::Node* getVeryCloseZombie() const;
  engine::Node* getProjectileZombie() const;
  engine::Node* getNonMovingZombie() const;
  engine::Node* getCloseToPlayerZombie() const;

protected:
  TMorlAutoFocusShoot() = default;

private:
  // The player's track spot in the play layer (the screen centre without a player).
  engine::Vec2 playerPosition() const;
  float energyRatio() const;
  float barrelRatio() const;

  static TMorlAutoFocusShoot* instance_;

  bool isAttackingZombie_ = false;
  bool isVeryCloseZombie_ = false;
  bool held_ = false;
  engine::RetainedList<engine::Node> attackingZombies_;
  engine::RetainedList<engine::Node> movingZombies_;
};
