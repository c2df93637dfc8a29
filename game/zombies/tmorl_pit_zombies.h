#pragma once
// The pit zombies as the zombie layer sees them: whether a stage gets them, and each new one.
//
// While `makesPitZombies()` is false the rules that would bring a pit zombie bring the sub-wave
// instead. Reached through `TMorlZombieSeams::pitZombies()`.

namespace engine {
class Node;
}

class TMorlPitZombies {
public:
  virtual ~TMorlPitZombies() = default;

  virtual bool makesPitZombies() const = 0;
  // A new autoreleased pit zombie (the layer sets its tag, place and rotation); null for none.
  virtual engine::Node* createPitZombie() = 0;

protected:
  TMorlPitZombies() = default;
  TMorlPitZombies(const TMorlPitZombies&) = default;
  TMorlPitZombies& operator=(const TMorlPitZombies&) = default;
};
