// The moves a zombie makes besides walking: the shock-wave push, the wandering spline path and
// the zombie layer's hurry (forceMoveZombie).
#include <cmath>
#include <vector>

#include "engine/actions/actions.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

using Qvortalis::QvortalisCircle;
using Qvortalis::QvortalisLine;
using Qvortalis::QvortalisMath;

// Only an active zombie is pushed. The target lies one visible width from the wave's origin, in
// the direction the zombie already has from it, and `fraction` picks the destination on the line
// from here to there, so the zombie moves outwards whatever side it stands on.
void TMorlZombieBase::pushZombie(engine::Vec2 from, float fraction, float duration) {
  if (!presence_.isActive()) return;
  presence_.push();
  // The player is told before `contacts_.clear()`, which wipes the answer touchingPlayer() gives
  // here.
  if (contacts_.touchingPlayer()) {
    const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
    if (play && play->getPlayer()) play->getPlayer()->forceCheckAutoFocus(this);
  }
  contacts_.clear();
  // playCurrentAction has no case for ACTION_PUSHED, so a changeZombieAnimation that comes during
  // the push starts neither a walk nor a stroke.
  zombieAction_ = ACTION_PUSHED;
  stopEverything();
  setBodyVelocity({0, 0});
  const float width = TMorlGameManager::getInstance()->getVisibleSize().width;
  const engine::Vec2 here = getPosition();
  const engine::Vec2 origin = getParent() ? getParent()->convertToNodeSpace(from) : from;  // `from` is a world point
  const engine::Vec2 target = QvortalisMath::pointOnCircle(QvortalisCircle{width, origin},
                                                           static_cast<float>(QvortalisMath::angleAtPoint(origin, here)));
  const engine::Vec2 destination = QvortalisMath::pointInLine(QvortalisLine{here, target}, fraction, here);
  runAction(engine::Sequence::create(
      {engine::MoveTo::create(duration, destination), engine::CallFunc::create([this] { pushAnimationCompleted(); })}));
}

// Inside the screen the zombie goes on at once; one that landed outside waits 1 to 2 s first.
void TMorlZombieBase::pushAnimationCompleted() {
  presence_.play();
  // The wandering flag is read when this runs, not when it is queued, so after the delay the
  // zombie follows the state it has by then.
  auto walkOn = [this] {
    if (presence_.isWandering()) {
      createCardinalPath();
    } else {
      moveTowardsBarrel();
    }
  };
  if (insideScreen()) {
    walkOn();
    return;
  }
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(QvortalisMath::rangeRandf(1, 2)), engine::CallFunc::create(walkOn)}));
}

// Runs one lap of a random spline and calls itself again at the lap's end. The loop ends once the
// wandering flag is off, because the next call returns here.
void TMorlZombieBase::createCardinalPath() {
  if (!presence_.isWandering()) return;
  stopAllActions();
  playWalkAnimation();
  // Zeroed after playWalkAnimation, which goes through walkTowardsCentre, so that the spline alone
  // moves the zombie.
  setBodyVelocity({0, 0});
  const TMorlGameManager* gm = TMorlGameManager::getInstance();
  const engine::Size size = gm->getVisibleSize();
  const engine::Vec2 centre = screenCentreInParent();
  std::vector<engine::Vec2> points{getPosition()};
  int theta = QvortalisMath::angleAtPoint(centre, getPosition());
  for (int i = 0; i < kCardinalPoints; ++i) {
    theta = QvortalisMath::absoluteAngle(theta + QvortalisMath::rangeRandi(-30, 30));
    // Each point turns up to 30 degrees from the one before and lies on an ellipse of 0.35 to 0.58
    // of the visible size. On a 1000 x 600 screen, k = 0.465 gives 465 to the right at angle 0 and
    // 279 above the centre at angle 90. Above k = 0.5 the point is past the edge.
    const float k = 0.35f + 0.23f * QvortalisMath::rangeRandf(0, 1);
    const float radians = static_cast<float>(theta) * QvortalisMath::kDegreesToRadians;
    points.push_back({centre.x + k * size.width * std::cos(radians), centre.y + k * size.height * std::sin(radians)});
  }
  const float lap = QvortalisMath::rangeRandf(static_cast<float>(TMorlZombieKindTable::speedDivisorMin(zombieType_)),
                                              static_cast<float>(TMorlZombieKindTable::speedDivisorMax(zombieType_)));
  runAction(engine::Sequence::create({engine::CardinalSplineTo::create(lap, std::move(points), 0),
                                      engine::CallFunc::create([this] { createCardinalPath(); })}));
}

void TMorlZombieBase::forceMoveZombie() {
  if (zombieType_ == ZOMBIE_PIT || (!presence_.isOutsideScreen() && !presence_.isActive())) return;
  if (presence_.isOutsideScreen()) {
    const TMorlGameManager* gm = TMorlGameManager::getInstance();
    const engine::Vec2 centre = gm->getCenterScreen();
    const engine::Vec2 here = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    // Measured in world space because the centre is a screen point. A zombie too far out is placed
    // again at its spawn angle.
    if (std::hypot(here.x - centre.x, here.y - centre.y) > kForceMoveFactor * gm->getVisibleSize().width) {
      setZombiePosition(static_cast<float>(spawnAngle_));
    }
    // The steps of stopCardinalMove are written out here because that method returns early unless
    // the zombie is active.
    if (presence_.isWandering()) {
      unschedule(kStopCardinalTimer);
      presence_.setWandering(false);
      stopObservingFrames();
      stopAllActions();
      moveTowardsBarrel();
    }
    return;
  }
  if (presence_.isWandering()) stopCardinalMove(0);
}
