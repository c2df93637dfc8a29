/*
 * Turns physics overlaps into updates of the aim's zombie list. A factory builds the node with its
 * sensor body, and the contact callbacks then queue actions on the node, so the lists change when
 * those actions run and not inside the callback. The player is looked up through the parent, so
 * the sensor has to be its direct child for the focus to be picked again.
 */
#include "game/play/tmorl_long_focus_indicator.h"

#include "engine/actions/action_instant.h"
#include "engine/physics/physics_body.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_aim_target.h"
#include "game/play/tmorl_auto_focus_shoot.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"

using Qvortalis::QvortalisCircle;
using Qvortalis::QvortalisMath;

TMorlLongFocusIndicator* TMorlLongFocusIndicator::getLongFocusIndicator(engine::Size bodySize) {
  auto* indicator = new TMorlLongFocusIndicator();
  // A failed `init` leaves an object no pool owns yet, so it is deleted here and the caller gets
  // null.
  if (!indicator->init(bodySize)) {
    delete indicator;
    return nullptr;
  }
  indicator->autorelease();
  return indicator;
}

bool TMorlLongFocusIndicator::init(engine::Size bodySize) {
  const float w = bodySize.width, h = bodySize.height;
  const float visibleWidth = TMorlGameManager::getInstance()->getVisibleSize().width;
  // Written as a negated test so that NaN sizes are refused along with zero and negative ones.
  if (!(w > 0 && h > 0 && visibleWidth > 0)) return false;
  setTag(kTag);
  setContentSize({1, 1});
  setAnchorPoint({0.5f, 0.5f});

  const engine::PhysicsMaterial material{1, 0, 1};
  const QvortalisCircle reach(kReachRatio * visibleWidth, {0, 0});
  // The corners run round the outline in order, as a convex polygon needs. With a visible width of
  // 1000 the reach is 950, and the far corners lie at about (700, 642) and (700, -642).
  const std::vector<engine::Vec2> cone = {{-0.3f * w, -1.5f * h},
                                          {-0.3f * w, 1.5f * h},
                                          QvortalisMath::pointOnCircle(reach, kHalfAngle),
                                          QvortalisMath::pointOnCircle(reach, -kHalfAngle)};
  engine::PhysicsBody* body = engine::PhysicsBody::createPolygon(cone, material);
  body->addShape(engine::PhysicsShape::createCircle(kNearRadiusRatio * visibleWidth, material));
  body->setRotationEnable(false);
  TMorlPhysicsCategories::kLongFocusIndicator.applyTo(body);
  setPhysicsBody(body);
  return true;
}

// Without a parent the cast also gives null.
TMorlPlayer* TMorlLongFocusIndicator::owner() const { return dynamic_cast<TMorlPlayer*>(getParent()); }

bool TMorlLongFocusIndicator::contactPreSolve(engine::Node* other, const engine::PhysicsContact&) {
  // The zombie node the call keeps alive keeps its aim side too.
  if (TMorlAimTarget* target = TMorlCollisionDelegate::of(other)->aimTarget()) {
    // This is queued on every step of an overlap, so the aim is handed the same zombie again and
    // again.
    runAction(engine::CallFunc::create([zombie = engine::RefPtr<engine::Node>(other), target]() {
      // Tested when the action runs, since the zombie may have become inactive after the contact.
      if (target->getObjectActive()) {
        TMorlAutoFocusShoot::getAutoFocusShoot()->addMovingZombie(zombie.get());
      }
    }));
  }
  return false;
}

void TMorlLongFocusIndicator::contactEnd(engine::Node* other) {
  if (!TMorlCollisionDelegate::of(other)->aimTarget()) return;
  runAction(engine::CallFunc::create([this, zombie = engine::RefPtr<engine::Node>(other)]() {
    // The zombie is dropped first, so that the player's new choice is made from the updated list.
    TMorlAutoFocusShoot::getAutoFocusShoot()->loseSight(zombie.get());
    if (TMorlPlayer* player = owner()) player->forceCheckAutoFocus(nullptr);
  }));
}
