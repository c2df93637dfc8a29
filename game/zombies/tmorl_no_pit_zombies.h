#pragma once
// The pit zombies that never rise: the sub-waves come instead.
//
// `makesPitZombies()` is false, so the rules that would bring a pit zombie bring the sub-wave;
// `createPitZombie` makes nothing. It logs once, at its first call, that no pit zombies rise.

#include "game/zombies/tmorl_pit_zombies.h"

class TMorlNoPitZombies final : public TMorlPitZombies {
public:
  bool makesPitZombies() const override;
  engine::Node* createPitZombie() override;
};
