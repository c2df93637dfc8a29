#include "game/zombies/tmorl_intro_zombie.h"

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/events/notification_center.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_math.h"
#include "game/tmorl_game_manager.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

using Qvortalis::QvortalisMath;

namespace {

// How an intro kind is laid out: the node's side as a fraction of the body frame's width, and
// where the body and its shadow sit, in fractions of the node's size.
struct IntroLayout {
  float side;
  engine::Vec2 body;
  engine::Vec2 shadow;
};

constexpr int kIntroKinds = ZOMBIE_MINI;  // only kinds 1..4 stand or wander in the menu
constexpr IntroLayout kLayouts[kIntroKinds] = {
    {0.4f, {0.5f, 0.5f}, {0.7f, 0.45f}},   // Bottle
    {0.6f, {0.5f, 0.5f}, {0.6f, 0.5f}},    // Cable
    {0.7f, {0.2f, 0.5f}, {0.5f, 0.55f}},   // Door
    {0.75f, {0.5f, 0.5f}, {0.5f, 0.5f}},   // Mini
};
constexpr int kPushFrames[kIntroKinds] = {12, 17, 16, 9};
constexpr int kPullFrames[kIntroKinds] = {12, 17, 0, 0};

bool isIntroKind(int kind) { return kind >= ZOMBIE_BOTTLE && kind <= kIntroKinds; }

// The path's turns are drawn from 31 bits: the draw's lowest bit is dropped.
float unit31() { return static_cast<float>(engine::unitFromBits(engine::random32() & ~1u)); }

}  // namespace

TMorlIntroZombie* TMorlIntroZombie::getZombie(enumZombieType kind) {
  auto* zombie = new TMorlIntroZombie(kind);
  if (!zombie->addZombieSprite()) {
    zombie->release();
    return nullptr;
  }
  zombie->autorelease();
  return zombie;
}

TMorlIntroZombie::TMorlIntroZombie(enumZombieType kind) : zombieType_(kind) {}

TMorlIntroZombie::~TMorlIntroZombie() {
  engine::NotificationCenter::getInstance()->removeObserver(this, QvortalisGameManager::kUpdateNotification);
}

int TMorlIntroZombie::getPushFrames(enumZombieType kind) {
  return isIntroKind(kind) ? kPushFrames[kind - 1] : 0;
}

int TMorlIntroZombie::getPullFrames(enumZombieType kind) {
  return isIntroKind(kind) ? kPullFrames[kind - 1] : 0;
}

std::string TMorlIntroZombie::getStrokeName(enumZombieType kind, float angle) {
  // The Door and the Mini have no pulling art: they push from every side.
  if (kind == ZOMBIE_DOOR || kind == ZOMBIE_MINI) return "_Push_";
  return angle <= 180.0f ? "_Push_" : "_Pull_";
}

bool TMorlIntroZombie::addZombieSprite() {
  setAnchorPoint({0.5f, 0.5f});
  introAngle_ = 0.0f;
  const std::string name = TMorlZombieKindTable::kindName(zombieType_);
  bodySprite_ = engine::Sprite::createWithSpriteFrameName(name + "_Walk_1");
  if (!bodySprite_) return false;
  const engine::Size frame = bodySprite_->getContentSize();
  setContentSize(frame);
  bodySprite_->setPosition(frame.width * 0.5f, frame.height * 0.5f);
  addChild(bodySprite_);
  if (!isIntroKind(zombieType_)) {
    setContentSize({0, 0});
    return true;
  }
  const IntroLayout& layout = kLayouts[zombieType_ - 1];
  const float side = frame.width * layout.side;
  setContentSize({side, side});
  bodySprite_->setPosition(side * layout.body.x, side * layout.body.y);
  engine::Sprite* shadow = engine::Sprite::createWithSpriteFrameName("Zombie_Shadow");
  const float shadowWidth = shadow->getContentSize().width;
  if (shadowWidth > 0) shadow->setScale(side / (shadowWidth * kShadowWidthFactor));
  shadow->setOpacity(kShadowOpacity);
  shadow->setPosition(side * layout.shadow.x, side * layout.shadow.y);
  addChild(shadow, kShadowZOrder);
  return true;
}

void TMorlIntroZombie::addAttackAniamtion(float angle) {
  introAngle_ = angle;
  setRotation(static_cast<float>(-QvortalisMath::absoluteAngle(static_cast<int>(angle)) - 90));
  const std::string stroke = getStrokeName(zombieType_, angle);
  const int frames = stroke == "_Push_" ? getPushFrames(zombieType_) : getPullFrames(zombieType_);
  if (frames <= 0) return;  // a kind without stroke art just stands
  engine::Animate* animation = TMorlGameManager::getInstance()->getSpriteAnimation(
      TMorlZombieKindTable::kindName(zombieType_) + stroke, frames, kStrokeTime / static_cast<float>(frames), false);
  bodySprite_->runAction(engine::RepeatForever::create(animation));
}

void TMorlIntroZombie::addRandomMove(float angle) {
  introAngle_ = angle;
  bodySprite_->setRotation(static_cast<float>(-QvortalisMath::absoluteAngle(static_cast<int>(angle)) - 90));
  addWalkAniamtion();
  previousPosition_ = getPosition();
  addCardinalAnimation();
  engine::NotificationCenter::getInstance()->addObserver(
      this, QvortalisGameManager::kUpdateNotification, [this](engine::Ref* sender) { gameManagerUpdate(sender); });
}

void TMorlIntroZombie::addWalkAniamtion() {
  const int frames = TMorlZombieKindTable::walkFrames(zombieType_);
  if (frames <= 0) return;  // no walk art: the zombie stands instead of dividing by zero
  const float delay = TMorlZombieKindTable::walkCycle(zombieType_) / static_cast<float>(frames);
  engine::Animate* walk = TMorlGameManager::getInstance()->getSpriteAnimation(
      TMorlZombieKindTable::kindName(zombieType_) + "_Walk_", frames, delay, false);
  bodySprite_->runAction(engine::RepeatForever::create(walk));
}

void TMorlIntroZombie::addCardinalAnimation() {
  const float lapMax = static_cast<float>(TMorlZombieKindTable::speedDivisorMax(zombieType_));
  if (lapMax <= 0) return;  // a kind without a lap time would restart its lap every frame: it stands
  TMorlGameManager* manager = TMorlGameManager::getInstance();
  const engine::Vec2 centre = manager->getCenterScreen();
  const engine::Size visible = manager->getVisibleSize();
  std::vector<engine::Vec2> points{getPosition()};
  points.reserve(kSplinePoints);
  // The heading drifts by up to 60 degrees per point and is never wrapped: cos and sin don't mind.
  float theta = static_cast<float>(QvortalisMath::angleAtPoint(centre, getPosition()));
  for (int i = 1; i < kSplinePoints; ++i) {
    theta += (2.0f * unit31() - 1.0f) * kMaxTurn;
    const float reach = kMinReach + kReachSpread * static_cast<float>(engine::randomUnit());
    const float radians = theta * QvortalisMath::kDegreesToRadians;
    points.push_back({centre.x + reach * visible.width * std::cos(radians),
                      centre.y + reach * visible.height * std::sin(radians)});
  }
  const float lap = QvortalisMath::rangeRandf(static_cast<float>(TMorlZombieKindTable::speedDivisorMin(zombieType_)), lapMax);
  runAction(engine::Sequence::create(
      {engine::CardinalSplineTo::create(lap, std::move(points), kSplineTension),
       engine::CallFunc::createWith(this, [](TMorlIntroZombie* self) { self->addCardinalAnimation(); })}));
}

void TMorlIntroZombie::gameManagerUpdate(engine::Ref*) {
  // Turn to the bearing of where it stood at the last turn; a zombie that has not moved since
  // keeps its rotation.
  const int away = QvortalisMath::angleAtPoint(getPosition(), previousPosition_);
  if (away > 0) {
    setRotation(static_cast<float>(-QvortalisMath::absoluteAngle(away)));
    previousPosition_ = getPosition();
  }
}

void TMorlIntroZombie::pushZombieOut() {
  stopAllActions();
  unscheduleAllCallbacks();
  TMorlGameManager* manager = TMorlGameManager::getInstance();
  const int away = QvortalisMath::angleAtPoint(manager->getCenterScreen(), getPosition());
  const engine::Size visible = manager->getVisibleSize();
  // The rectangle spans -0.2 .. 1.0 of the visible area: its size is 1.2 visible sizes from -0.2.
  const engine::Rect bounds(manager->getScreenPosition(kFleeCorner),
                            engine::Size(visible.width * kFleeSize, visible.height * kFleeSize));
  const engine::Vec2 target = QvortalisMath::pointOnRect(bounds, static_cast<float>(away));
  runAction(engine::Sequence::create({engine::MoveTo::create(kFleeTime, target), engine::RemoveSelf::create()}));
}
