/*
 * Builds the sensor node with its polygon body, then turns a pre-solve report about a zombie into
 * a queued call on the parent player, so that the turn happens when actions run and not inside the
 * physics callback.
 */
#include "game/play/tmorl_collision_indicator.h"

#include <vector>

#include "engine/actions/action_instant.h"
#include "engine/physics/physics_body.h"
#include "game/play/tmorl_aim_target.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/play/tmorl_player.h"

TMorlCollisionIndicator* TMorlCollisionIndicator::getCollisionIndicator(engine::Size bodySize) {
  auto* indicator = new TMorlCollisionIndicator();
  if (!indicator->init(bodySize)) {
    delete indicator;
    return nullptr;
  }
  indicator->autorelease();
  return indicator;
}

bool TMorlCollisionIndicator::init(engine::Size bodySize) {
  const float w = bodySize.width, h = bodySize.height;
  // Written as a negated test so that a NaN size fails along with zero and negative ones.
  if (!(w > 0 && h > 0)) return false;
  setTag(kTag);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(bodySize);
  // For a 100 x 200 body the wedge runs from x -80 to 50 and from y -180 to -100.
  const std::vector<engine::Vec2> wedge = {
      {0.5f * w, -0.5f * h}, {0.3f * w, -0.9f * h}, {-0.5f * w, -0.8f * h}, {-0.8f * w, -0.65f * h}, {-0.8f * w, -0.5f * h}};
  engine::PhysicsBody* body = engine::PhysicsBody::createPolygon(wedge);
  body->setRotationEnable(false);
  TMorlPhysicsCategories::kCollisionIndicator.applyTo(body);
  setPhysicsBody(body);
  return true;
}

TMorlPlayer* TMorlCollisionIndicator::owner() const { return dynamic_cast<TMorlPlayer*>(getParent()); }

bool TMorlCollisionIndicator::contactPreSolve(engine::Node* other, const engine::PhysicsContact&) {
  // The zombie node the call keeps alive keeps its aim side too.
  if (TMorlAimTarget* target = TMorlCollisionDelegate::of(other)->aimTarget()) {
    // Owner and active state are read when the action runs, because either may have changed since
    // the report.
    runAction(engine::CallFunc::create([this, zombie = engine::RefPtr<engine::Node>(other), target]() {
      TMorlPlayer* player = owner();
      if (player && target->getObjectActive()) player->turnForAboutToCollide(zombie.get());
    }));
  }
  return false;
}
