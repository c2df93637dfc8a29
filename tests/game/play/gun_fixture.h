#pragma once
// A field for the gun and bullet tests: the game's state with the game's manager, a physics
// world and the collision manager on the scene, every gun sheet loaded from the generated
// resources, a bullet layer (scaled and moved like the play layer) and a recording audio player
// in place of the device (the shared stage, game/stage_fixture.h).
//
// Zombie stand-ins (`GunZombieProbe`) have the zombie masks and behave towards bullets as the
// zombie base does: in contactBegin, against an active bullet, they call removePhysics() at once
// and queue their reaction (note the damage, removeBullet(themselves)); they answer yes. Splash
// damage through TMorlBulletTarget is noted too.

#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_bullet.h"
#include "game/play/tmorl_bullet_target.h"
#include "game/play/tmorl_collision_delegate.h"
#include "game/stage_fixture.h"

namespace gt_testing {

class GunZombieProbe : public engine::Node, public TMorlCollisionDelegate, public TMorlBulletTarget {
public:
  // A probe of radius `radius` at `position` in `parent`.
  static GunZombieProbe* place(engine::Node* parent, engine::Vec2 position, float radius = 20);

  bool contactBegin(engine::Node* other) override;
  void healthReduceByBullet(int damage) override { splashDamage.push_back(damage); }

  std::vector<float> bulletDamage;  // the damage value of each bullet that hit it
  std::vector<int> splashDamage;
  int bulletContacts = 0;  // contactBegin calls with a bullet

private:
  GunZombieProbe() = default;
};

// Resource names resolve in the generated resources (GT_RESOURCES); the gun sheets are loaded.
void loadGunArt();

class GunFieldTest : public StageTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // The bullets in the bullet layer now.
  std::vector<TMorlBullet*> bullets() const;
  float visibleWidth() const;

  engine::PhysicsWorld* world_ = nullptr;
  engine::Node* bulletLayer_ = nullptr;  // at (30, -20), scale 0.8, in the scene
};

}  // namespace gt_testing
