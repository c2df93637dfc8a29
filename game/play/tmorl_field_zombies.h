#pragma once
// The zombie layer as the play field sees it: the field makes it, drives it through a stage and
// asks it for the zombies near a point. (The layer itself tells the field when the stage's last
// zombie died: gameCompletedAction.)
//
// The zombie layer (game/zombies) implements it; the play layer (its stage flow), the bullets
// (splash damage) and the power-up lessons reach it through `TMorlFieldSeams::zombies()`. Without
// a zombie layer the field holds a plain layer at its place and nobody is near.

#include <vector>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

class TMorlFieldZombies {
public:
  virtual ~TMorlFieldZombies() = default;

  // The zombie layer (autoreleased), which the play layer adds at z 20; null for none.
  virtual engine::Node* createZombieLayer() = 0;
  virtual void createIntroZombie() = 0;  // the main menu's intro zombies
  virtual void pushIntroZombie() = 0;    // pushed away at the game's entry
  virtual void createGameZombie() = 0;   // the stage's zombies
  virtual void backToMainmenu() = 0;
  virtual void gamePaused() = 0;
  virtual void gameResume() = 0;
  virtual void gameCompleted() = 0;  // the game is over (revive declined)
  // Active zombies whose distance from `centre` (a world point) minus half their content width is
  // at most radiusFactor x the visible width, in child order.
  virtual std::vector<engine::Node*> getAllZombie(engine::Vec2 centre, float radiusFactor) const = 0;

protected:
  TMorlFieldZombies() = default;
  TMorlFieldZombies(const TMorlFieldZombies&) = default;
  TMorlFieldZombies& operator=(const TMorlFieldZombies&) = default;
};
