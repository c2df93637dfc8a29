#include "gun_fixture.h"

#include <cstdlib>

#include "engine/actions/actions.h"
#include "engine/files/file_utils.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/physics/physics_body.h"
#include "game/gun_sheets.h"
#include "game/play/tmorl_collision_manager.h"
#include "game/play/tmorl_physics_categories.h"

namespace gt_testing {

GunZombieProbe* GunZombieProbe::place(engine::Node* parent, engine::Vec2 position, float radius) {
  auto* probe = new GunZombieProbe();
  probe->autorelease();
  probe->setPosition(position);
  engine::PhysicsBody* body = engine::PhysicsBody::createCircle(radius, {1, 0, 1});
  TMorlPhysicsCategories::kZombie.applyTo(body);
  body->setMass(50);
  body->setRotationEnable(false);
  probe->setPhysicsBody(body);
  parent->addChild(probe);
  return probe;
}

bool GunZombieProbe::contactBegin(engine::Node* other) {
  auto* bullet = dynamic_cast<TMorlBullet*>(other);
  if (!bullet) return true;
  // Counted before the active check, so a spent bullet still shows up here although it is refused
  // and does no damage.
  ++bulletContacts;
  if (!bullet->getObjectActive()) return false;
  bullet->removePhysics();
  // The action captures this reference by value, which keeps the bullet alive until the action has
  // run.
  engine::RefPtr<TMorlBullet> keep(bullet);
  runAction(engine::CallFunc::create([this, keep] {
    bulletDamage.push_back(keep->getDamageValue());
    keep->removeBullet(this);
  }));
  return true;
}

void loadGunArt() {
  const char* resources = std::getenv("GT_RESOURCES");
  // getenv() gives null for an unset variable, and a null pointer must not be turned into a
  // string.
  engine::FileUtils::getInstance()->setResourceRoot(resources ? resources : "");
  for (int gun = GUN_DRUNKARD; gun <= GUN_ULTIMATE; ++gun)
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(getGunSheetPath(gun));
}

void GunFieldTest::SetUp() {
  StageTest::SetUp();
  world_ = addPhysicsWorld();
  scene()->addChild(TMorlCollisionManager::getInstance());
  loadGunArt();
  bulletLayer_ = engine::Node::create();
  // Offset and scale make layer and world coordinates differ: (100, 100) in the layer is (110, 60)
  // in the world, so mixing them up shows.
  bulletLayer_->setPosition(30, -20);
  bulletLayer_->setScale(0.8f);
  scene()->addChild(bulletLayer_);
  gameManager();  // made now, so its start does not fall into a test's frames
}

void GunFieldTest::TearDown() {
  StageTest::TearDown();
}

std::vector<TMorlBullet*> GunFieldTest::bullets() const {
  std::vector<TMorlBullet*> found;
  for (engine::Node* child : bulletLayer_->getChildren())
    if (auto* bullet = dynamic_cast<TMorlBullet*>(child)) found.push_back(bullet);
  return found;
}

float GunFieldTest::visibleWidth() const { return TMorlGameManager::getInstance()->getVisibleSize().width; }

}  // namespace gt_testing
