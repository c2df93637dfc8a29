/*
 * Builds the probe zombie and the running stage that the zombie tests share. SetUp adds the
 * physics world and loads the sheets before it fetches the play layer, starts the stage and runs
 * time until the player is active. TearDown releases the shared objects in turn and leaves the
 * base fixture for last. The two helpers at the end turn a node's position into world space, so
 * nodes of different parents can be compared.
 */
#include "walking_zombie_fixture.h"

#include <cmath>

#include "engine/physics/physics_body.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_auto_focus_shoot.h"
#include "game/play/tmorl_bullet.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/play/tmorl_player.h"
#include "game/zombies/tmorl_zombie_seams.h"

namespace gt_testing {

ProbeZombie* ProbeZombie::make(enumZombieType kind, engine::Node* parent, engine::Vec2 position) {
  auto* zombie = new ProbeZombie();
  // The caller does not own the probe, so a test that looks at it after it has left its parent
  // holds it in a RefPtr.
  zombie->autorelease();
  zombie->setAnchorPoint({0.5f, 0.5f});
  zombie->initBase(kind);
  // Must follow initBase, because the frame delay is worked out from the walk speed drawn there.
  zombie->calculateWalkAnimationSpeed();
  zombie->bodySprite_ = engine::Sprite::create();
  zombie->bodySprite_->setContentSize({40, 40});
  zombie->addChild(zombie->bodySprite_);
  zombie->setContentSize({40, 40});
  engine::PhysicsBody* body = engine::PhysicsBody::createCircle(20, {1, 0, 1});
  body->setRotationEnable(false);
  TMorlPhysicsCategories::kZombie.applyTo(body);
  zombie->setPhysicsBody(body);
  zombie->setPosition(position);
  if (parent) parent->addChild(zombie, 2);
  return zombie;
}

void ZombieFieldTest::SetUp() {
  StageTest::SetUp();
  world_ = addPhysicsWorld();
  ASSERT_NO_FATAL_FAILURE(loadSheets({"res/plist/BG/GamePlayBG1.plist", "res/plist/GamePlay/GamePlayer1.plist",
                                      "res/plist/UI/GameUI1.plist", "res/plist/GamePlay/PlayerIntro1.plist",
                                      "res/plist/Zombie/GameNormalZombie1.plist",
                                      "res/plist/Zombie/GameMediumZombie1.plist",
                                      "res/plist/GamePlay/GamePowerup1.plist"}));
  ASSERT_NO_FATAL_FAILURE(loadGunSheets());
  gameManager();
  layer_ = TMorlGamePlayBase::getGamePlayLayer();
  scene()->addChild(layer_, 4);
  gameManager()->setSelectedCheckPoint(1);
  layer_->uiForGameMenu();
  runFor(2.1f);  // the bubble of stage 1, then the stage starts and the player is active
  // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use layer_ and the
  // player without checking them again.
  ASSERT_NE(layer_->getPlayer(), nullptr);
  ASSERT_TRUE(layer_->getPlayer()->getObjectiveActive());
}

void ZombieFieldTest::TearDown() {
  // A test may have filled a seam with an object on its own stack, which is gone by now; the seams
  // are emptied before the rest is torn down.
  TMorlZombieSeams::clear();
  TMorlAutoFocusShoot::destroyAutoFocusShoot();
  TMorlGamePlayBase::destroyInstance();
  StageTest::TearDown();
}

engine::Vec2 ZombieFieldTest::worldOf(const engine::Node* node) const {
  // The node must have a parent, since its position is given in the parent's space.
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

float ZombieFieldTest::distanceToCentre(const engine::Node* node) const {
  const engine::Vec2 p = worldOf(node);
  const engine::Vec2 c = TMorlGameManager::getInstance()->getCenterScreen();
  return std::hypot(p.x - c.x, p.y - c.y);
}

}  // namespace gt_testing
