/*
 * Starts a real game on stage 1 and waits until its player is active, then lets tests stand
 * zombies around him. Positions are worked out in the play layer's space and converted through
 * world space into the zombie layer, the parent the zombies get. Teardown takes the shared aim,
 * play layer and seams apart before the base stage.
 */
#include "player_fixture.h"

#include <cmath>

#include "engine/physics/physics_body.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_auto_focus_shoot.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_physics_categories.h"

using Qvortalis::QvortalisMath;

namespace gt_testing {

AimTestZombie* AimTestZombie::place(engine::Node* parent, engine::Vec2 position, bool withBody) {
  auto* zombie = new AimTestZombie();
  zombie->autorelease();
  zombie->setPosition(position);
  if (withBody) {
    engine::PhysicsBody* body = engine::PhysicsBody::createCircle(10, {1, 0, 1});
    TMorlPhysicsCategories::kZombie.applyTo(body);
    body->setMass(engine::kPhysicsInfinity);
    body->setRotationEnable(false);
    zombie->setPhysicsBody(body);
  }
  parent->addChild(zombie);
  return zombie;
}

void PlayerFieldTest::SetUp() {
  FieldTest::SetUp();
  // Filled before uiForGameMenu starts the entry, so that the entry already runs through the
  // counting double.
  TMorlFieldSeams::introRun().fill(&introRun_);
  layer_ = TMorlGamePlayBase::getGamePlayLayer();
  scene()->addChild(layer_, 4);
  gameManager()->setSelectedCheckPoint(1);
  layer_->uiForGameMenu();
  runFor(2.1f);  // the bubble of stage 1, then the stage starts and the player is active
  ASSERT_NE(player(), nullptr);
  ASSERT_TRUE(player()->getObjectiveActive());
}

void PlayerFieldTest::TearDown() {
  TMorlAutoFocusShoot::destroyAutoFocusShoot();
  TMorlGamePlayBase::destroyInstance();
  // The seam points at introRun_, a member of this fixture, so it must be emptied before the
  // fixture dies.
  TMorlFieldSeams::clear();
  FieldTest::TearDown();
}

AimTestZombie* PlayerFieldTest::zombieFromPlayer(float distance, float turn, bool withBody) {
  // With the player at bearing 90, a turn of 30 places the zombie at 120 degrees.
  const float degrees = static_cast<float>(playerBearing()) + turn;
  const float radians = degrees * QvortalisMath::kDegreesToRadians;
  const float reach = distance * visibleSize().width;
  const engine::Vec2 p = player()->getPlayerPosition();
  const engine::Vec2 at{p.x + reach * std::cos(radians), p.y + reach * std::sin(radians)};
  return AimTestZombie::place(zombieLayer(), inZombieLayer(at), withBody);
}

engine::Vec2 PlayerFieldTest::inZombieLayer(engine::Vec2 layerPoint) const {
  return zombieLayer()->convertToNodeSpace(layer_->convertToWorldSpace(layerPoint));
}

int PlayerFieldTest::playerBearing() const {
  return QvortalisMath::angleAtPoint(layer_->convertToNodeSpace(screen(0.5f, 0.5f)), player()->getPlayerPosition());
}

}  // namespace gt_testing
