#pragma once
// The zombie layer's place in the program: it answers the play field's zombie calls and writes
// the dump section "zombies".
//
// `TMorlZombieFieldLink` implements the play field's view of its zombie layer
// (TMorlFieldZombies): it makes a TMorlZombieControlLayer when the field is built and passes
// every later call to the field's current zombie layer (TMorlZombieControlLayer::current()); with
// none, calls change nothing and nobody is near. The launch wiring fills the
// field's zombie seam with one and registers the dump section. Main thread only.

#include "game/play/tmorl_field_zombies.h"

class TMorlZombieFieldLink final : public TMorlFieldZombies {
public:
  engine::Node* createZombieLayer() override;
  void createIntroZombie() override;
  void pushIntroZombie() override;
  void createGameZombie() override;
  void backToMainmenu() override;
  void gamePaused() override;
  void gameResume() override;
  void gameCompleted() override;
  std::vector<engine::Node*> getAllZombie(engine::Vec2 centre, float radiusFactor) const override;

  // The dump section "zombies": the current zombie layer's counts and its zombies, or null.
  static void registerDumpSection();
  static void unregisterDumpSection();
};
