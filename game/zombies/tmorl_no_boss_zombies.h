#pragma once
// The boss zombies that never come: no stage reserves a place for a boss.
//
// `makesBosses()` is false, so no boss is chosen and every place of a stage goes to a walker;
// `createBossZombie` makes nothing and a health bar has nothing to show. It logs once, at its
// first call, that the stages have no bosses.

#include "game/zombies/tmorl_boss_zombies.h"

class TMorlNoBossZombies final : public TMorlBossZombies {
public:
  bool makesBosses() const override;
  engine::Node* createBossZombie(enumZombieType kind, float angle) override;
  void updateBossHealth(engine::Node* boss, float amount) override;
};
