#pragma once
// A play field for the zombie tests: the game's state and manager, a physics world on the scene,
// the play layer with a stage running (so the old man stands active on the track and the barrel
// is live), the field, zombie and gun sheets from the generated resources and a recording audio
// player (the shared stage, game/stage_fixture.h). The play layer's zombie layer is the plain
// placeholder (no spawning), so the tests put every zombie there themselves; with no zombie layer
// of its own a zombie counts 0 alive.
//
// `ProbeZombie` is a zombie base with the virtual operations noted instead of acted out and its
// state open to the test: the base's own rules (contact filter, damage, the kind's constants,
// walking) can be driven without any walking class.

#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/stage_fixture.h"
#include "game/zombies/tmorl_zombie_base.h"

namespace gt_testing {

class ProbeZombie : public TMorlZombieBase {
public:
  // A probe of `kind` with a 40 x 40 body sprite and a circle body of radius 20 (zombie masks) at
  // `position` of `parent` (null: not added).
  static ProbeZombie* make(enumZombieType kind, engine::Node* parent, engine::Vec2 position);

  void gameManagerUpdate(engine::Ref*) override {}
  void onEnterScreen() override { calls.push_back("onEnterScreen"); }
  void playWalkAnimation() override { walkTowardsCentre(50); }
  void moveTowardsBarrel() override { calls.push_back("moveTowardsBarrel"); }
  void playHitAnimation() override { calls.push_back("playHitAnimation"); }
  void onCollidedWithPlayer() override { calls.push_back("onCollidedWithPlayer"); }
  void onCollidedWithBarrel() override { calls.push_back("onCollidedWithBarrel"); }
  void onCollidedWithBullet(float damage) override { bulletDamage.push_back(damage); }
  void onCollidedWithShield() override {}
  void stopCardinalMove(float) override { presence_.setWandering(false); }
  void affectedByPowerup(enumPowerupTypes) override {}

  // On the screen and in play (what onEnterScreen of a walking class sets).
  void activate() { presence_.enterScreen(); }
  // In play, or out of it as a pushed zombie is.
  void setActive(bool active) { active ? presence_.play() : presence_.push(); }
  void setCardinal(bool cardinal) { presence_.setWandering(cardinal); }
  void setHealthTo(float health) { stats_.health = health; }
  using TMorlZombieBase::walkTowardsCentre;

  std::vector<std::string> calls;
  std::vector<float> bulletDamage;

private:
  ProbeZombie() = default;
};

class ZombieFieldTest : public StageTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // The zombie layer (the play layer's placeholder).
  engine::Node* zombieLayer() const { return layer_->getZombieLogicBase(); }
  // A world point as a point of the zombie layer.
  engine::Vec2 inZombieLayer(engine::Vec2 world) const { return zombieLayer()->convertToNodeSpace(world); }
  engine::Vec2 worldOf(const engine::Node* node) const;
  float distanceToCentre(const engine::Node* node) const;

  engine::PhysicsWorld* world_ = nullptr;
  TMorlGamePlayBase* layer_ = nullptr;
};

}  // namespace gt_testing
