// Creation, the kind's constants, placement, the walk-in and the shared walking of a zombie.
#include "game/zombies/tmorl_zombie_base.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/events/notification_center.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/sprite.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/tmorl_game_manager.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

using Qvortalis::QvortalisMath;

namespace {
// Marks the walk on the body sprite, so that walkTowardsCentre() can find and stop the one already
// running.
constexpr int kWalkActionTag = 4101;
}  // namespace

// Covers a zombie that is deleted without having been in a running scene, where onExit() does not
// come. leave() is also called from onExit() and removeZombie(), so it has to bear being called
// more than once.
TMorlZombieBase::~TMorlZombieBase() { presence_.leave(); }

void TMorlZombieBase::onExit() {
  presence_.leave();
  engine::Node::onExit();
}

// The kind has to be set before addGameConstant(), which draws the stats and the category from it.
// scheduleUpdate() starts the watch for the moment the zombie comes on screen.
void TMorlZombieBase::initBase(enumZombieType kind) {
  presence_.reset();
  zombieType_ = kind;
  contacts_.clear();
  addGameConstant();
  scheduleUpdate();
}

void TMorlZombieBase::addGameConstant() {
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  stats_ = TMorlZombieStats::draw(zombieType_, TMorlGameManager::getInstance()->getVisibleSize().width,
                                  play && play->getHasTutorial());
  zombieAction_ = ACTION_INITIAL;
  categoryType_ = TMorlZombieKindTable::category(zombieType_);
}

void TMorlZombieBase::calculateWalkAnimationSpeed() {
  stats_.timeWalkFrames(zombieType_, TMorlGameManager::getInstance()->getVisibleSize().width);
}

void TMorlZombieBase::setZombiePosition(float angle) {
  spawnAngle_ = static_cast<int>(angle);
  const TMorlGameManager* gm = TMorlGameManager::getInstance();
  const float d = kSpawnStepPerZombie * static_cast<float>(zombiesAlive());
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  const bool tutorial = play && play->getHasTutorial();
  const engine::Vec2 corner = gm->getScreenPosition(tutorial ? kTutorialSpawnMargin - d : -(kSpawnMargin + d));
  const engine::Vec2 span = gm->getScreenPosition(tutorial ? kTutorialSpawnSpan + d : kSpawnSpan + d);
  const engine::Rect rect{corner.x, corner.y, span.x, span.y};
  const engine::Vec2 world = QvortalisMath::pointOnRect(rect, angle);
  // Into the play layer's space; a zombie already in the zombie layer is placed in that layer.
  if (getParent()) {
    setPosition(getParent()->convertToNodeSpace(world));
  } else {
    setPosition(play ? play->convertToNodeSpace(world) : world);
  }
}

// Polls each frame until the zombie is on screen, then stops polling, so one watch leads to one
// onEnterScreen(). The call itself waits for the next action step, outside the update.
void TMorlZombieBase::update(float) {
  if (!insideScreen()) return;
  unscheduleUpdate();
  runAction(engine::CallFunc::create([this] { onEnterScreen(); }));
}

// Tests the node's position in world space, not its outline, and the edges count as inside: with
// the origin at 0 and a width of 800, x = 800 is in and 801 is out.
bool TMorlZombieBase::insideScreen() const {
  const TMorlGameManager* gm = TMorlGameManager::getInstance();
  const engine::Vec2 origin = gm->getScreenPosition();
  const engine::Size size = gm->getVisibleSize();
  const engine::Vec2 p = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
  return p.x >= origin.x && p.x <= origin.x + size.width && p.y >= origin.y && p.y <= origin.y + size.height;
}

engine::Vec2 TMorlZombieBase::screenCentreInParent() const {
  const engine::Vec2 centre = TMorlGameManager::getInstance()->getCenterScreen();
  return getParent() ? getParent()->convertToNodeSpace(centre) : centre;
}

// Never below 1, so a wave count of 0 is treated as the first wave.
int TMorlZombieBase::waveNumber() const { return std::max(1, TMorlGameManager::getInstance()->getWaveCount()); }

// The limit rises with the wave until the cap takes over: if the cap were 5, wave 3 would allow 3
// zombies and wave 9 would allow 5.
bool TMorlZombieBase::fewZombiesAlive() const {
  return zombiesAlive() <= std::min(waveNumber(), kMaxAliveForRush);
}

// `target` has to be in the parent's space, like getPosition(). The angle is subtracted, so the
// rotation falls as it grows: 0 gives -90 and 90 gives -180.
void TMorlZombieBase::rotateZombie(engine::Vec2 target) {
  setRotation(static_cast<float>(-90 - QvortalisMath::absoluteAngle(QvortalisMath::angleAtPoint(target, getPosition()))));
}

// Without a body, as after dropBody(), this and setBodyMass() do nothing, so callers need not
// check.
void TMorlZombieBase::setBodyVelocity(engine::Vec2 velocity) {
  if (engine::PhysicsBody* body = getPhysicsBody()) body->setVelocity(velocity);
}

void TMorlZombieBase::setBodyMass(float mass) {
  if (engine::PhysicsBody* body = getPhysicsBody()) body->setMass(mass);
}

// Changes the mass as well as the velocity, so a zombie that is to move again needs both set anew,
// as walkTowardsCentre() does.
void TMorlZombieBase::holdStill() {
  setBodyVelocity({0, 0});
  setBodyMass(kHeldMass);
}

// Clears the node and its body sprite but not the other children. Whatever should run afterwards,
// such as a death animation, has to be started after this call.
void TMorlZombieBase::stopEverything() {
  stopAllActions();
  unscheduleAllCallbacks();
  if (bodySprite_) {
    bodySprite_->stopAllActions();
    bodySprite_->unscheduleAllCallbacks();
  }
}

void TMorlZombieBase::dropBody() { setPhysicsBody(nullptr); }

// Turns the zombie to the centre, sets its velocity and plays one round of the walk. A wandering
// zombie is turned and gets the walking mass but keeps the velocity it has.
void TMorlZombieBase::walkTowardsCentre(float walkingMass) {
  const engine::Vec2 centre = screenCentreInParent();
  rotateZombie(centre);
  setBodyMass(walkingMass);
  if (!presence_.isWandering()) {
    const engine::Vec2 worldCentre = TMorlGameManager::getInstance()->getCenterScreen();
    const engine::Vec2 here = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    const float dx = worldCentre.x - here.x;
    const float dy = worldCentre.y - here.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A local copy, so the off-screen boost applies to this call only and stats_ keeps the kind's
    // own speed.
    float speed = stats_.walkSpeed;
    if (presence_.isOutsideScreen() && fewZombiesAlive()) speed *= kOffScreenSpeedFactor;
    // The offset is cut to length 1 and then multiplied by the speed: (30, 40) has length 50, so a
    // speed of 10 gives (6, 8). A zombie exactly at the centre gets zero instead of a division by
    // zero.
    setBodyVelocity(length > 0 ? engine::Vec2{dx / length * speed, dy / length * speed} : engine::Vec2{0, 0});
  }
  if (!bodySprite_ || stats_.walkFrameDelay <= 0) return;  // no walk frames: it stands
  // Without this, a call during a walk would leave two walks on the sprite, each calling
  // playWalkAnimation() at its end.
  if (engine::Action* old = bodySprite_->getActionByTag(kWalkActionTag)) bodySprite_->stopAction(old);
  const int frames = TMorlZombieKindTable::walkFrames(zombieType_);
  // One round and then a callback, not an endless loop, so playWalkAnimation() decides after each
  // round what comes next.
  engine::Action* walk = engine::Sequence::create(
      {TMorlGameManager::getInstance()->getSpriteAnimation(TMorlZombieKindTable::kindName(zombieType_) + "_Walk_",
                                                           frames, stats_.walkFrameDelay, false),
       engine::CallFunc::create([this] { playWalkAnimation(); })});
  walk->setTag(kWalkActionTag);
  bodySprite_->runAction(walk);
}

// The callback holds a plain `this`, so stopObservingFrames() has to run before the zombie is
// deleted; removeZombie() sees to that.
void TMorlZombieBase::observeFrames() {
  engine::NotificationCenter::getInstance()->addObserver(
      this, QvortalisGameManager::kUpdateNotification, [this](engine::Ref* sender) { gameManagerUpdate(sender); });
}

void TMorlZombieBase::stopObservingFrames() {
  engine::NotificationCenter::getInstance()->removeObserver(this, QvortalisGameManager::kUpdateNotification);
}

void TMorlZombieBase::addShadow(engine::Vec2 anchor) {
  engine::Sprite* shadow = engine::Sprite::createWithSpriteFrameName("Zombie_Shadow");
  if (!shadow) return;
  const engine::Size size = getContentSize();
  const float width = shadow->getContentSize().width;
  // Fits the shadow to the zombie's width: with a factor of 2, a zombie 120 wide and a shadow
  // frame 60 wide give a scale of 1. The content size has to be set before this is called.
  if (width > 0) shadow->setScale(size.width / (width * kShadowSizeFactor));
  shadow->setOpacity(kShadowOpacity);
  shadow->setPosition(size.width * anchor.x, size.height * anchor.y);
  addChild(shadow, kShadowZOrder, kShadowTag);
}

// Makes the node a square with side `factor` times the body's width. A body 100 wide with factor
// 0.8 gives a side of 80 and a circle of radius 40; an anchor of (0.5, 0.6) moves the circle by
// (0, 8) from the centre. Without a body sprite the side is 0.
void TMorlZombieBase::addBodyAndShadow(float factor, engine::Vec2 anchor) {
  const float side = bodySprite_ ? bodySprite_->getContentSize().width * factor : 0;
  setContentSize({side, side});
  if (bodySprite_) bodySprite_->setPosition(side / 2, side / 2);
  const engine::Vec2 offset{(anchor.x - 0.5f) * side, (anchor.y - 0.5f) * side};
  engine::PhysicsBody* body = engine::PhysicsBody::createCircle(side / 2, {1, 0, 1}, offset);
  body->setRotationEnable(false);
  TMorlPhysicsCategories::kZombie.applyTo(body);
  setPhysicsBody(body);
  addShadow(anchor);
}

void TMorlZombieBase::eatEnergy() {
  // The tag allows one glow at a time: a call while one still plays adds neither a second glow nor
  // its sound.
  if (getChildByTag(kEnergyEatingTag)) return;
  engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("Zombie_Energy_1");
  if (!glow) return;
  const engine::Size size = getContentSize();
  const engine::Size own = glow->getContentSize();
  // Stretches the glow to four times the zombie's size on each axis: for a zombie 50 wide and a
  // frame 100 wide the scale is 2.
  if (own.width > 0 && own.height > 0) glow->setScale(4 * size.width / own.width, 4 * size.height / own.height);
  glow->setPosition(size.width / 2, size.height / 2);
  addChild(glow, -1, kEnergyEatingTag);
  glow->runAction(engine::Sequence::create(
      {TMorlGameManager::getInstance()->getSpriteAnimation("Zombie_Energy_", 6, 0.05f, false), engine::RemoveSelf::create()}));
  QVortalisSoundManager::getInstance()->playZombieEnergyAbsorb();
}

void TMorlZombieBase::changeSpriteColor(const engine::Color3B&) {}

void TMorlZombieBase::removeAdditionalObject() { removeChildByTag(kShadowTag); }

// Detaching comes last because it may drop the final reference and delete the zombie, so nothing
// may use its members afterwards. bodySprite_ is cleared since removeAllChildren() lets go of that
// sprite. A caller that still needs the zombie has to hold its own reference.
void TMorlZombieBase::removeZombie() {
  stopEverything();
  stopObservingFrames();
  presence_.leave();
  removeAllChildren();
  bodySprite_ = nullptr;
  removeFromParent();
}
