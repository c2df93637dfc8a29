#pragma once
// What the old man's automatic aim reads from a zombie.
//
// The two aiming sensors on the player (tmorl_collision_indicator.h, tmorl_long_focus_indicator.h)
// and the aim itself (tmorl_auto_focus_shoot.h) deal in zombie nodes: the lists hold the nodes,
// distances and bearings come from the nodes' positions. Everything else they need is asked of
// the node's `TMorlAimTarget` side, which the zombie base implements with its own getters of
// these names (so do all zombie kinds through it):
//
//   getObjectActive()   the zombie takes part in play (false before it has entered the screen,
//                       while pushed, stunned or dying); inactive zombies are never chosen
//   getHittingPlayer()  it is in contact with the old man (attacking him)
//   getHittingBarrel()  it is in contact with the barrel (attacking it)
//   getAttackValue()    damage per attack stroke (5 .. 50); the strongest attacker is chosen
//   getCardinalMove()   it wanders on its spline path instead of walking at the barrel
//   getZombieType()     its kind; the paperboy, tomato and pit zombies throw projectiles
//
// A node that is not a TMorlAimTarget (a bullet, the pit zombie's tomb, energy) is no zombie to
// the aim: `TMorlAimTarget::of` answers null for it, and so does its collision delegate's
// `aimTarget()`, which the sensors ask inside their contacts (zombies answer with themselves).

#include "game/zombies/tmorl_zombie_types.h"

namespace engine {
class Node;
}

class TMorlAimTarget {
public:
  virtual ~TMorlAimTarget() = default;

  virtual bool getObjectActive() const = 0;
  virtual bool getHittingPlayer() const = 0;
  virtual bool getHittingBarrel() const = 0;
  virtual int getAttackValue() const = 0;
  virtual bool getCardinalMove() const = 0;
  virtual enumZombieType getZombieType() const = 0;

  // The zombie side of `node`; null for a null node or one that is no zombie.
  static TMorlAimTarget* of(engine::Node* node);
  // Whether the kind throws projectiles (paperboy 8, tomato 9, pit 11).
  static bool isProjectileKind(enumZombieType type);

protected:
  TMorlAimTarget() = default;
  TMorlAimTarget(const TMorlAimTarget&) = default;
  TMorlAimTarget& operator=(const TMorlAimTarget&) = default;
};
