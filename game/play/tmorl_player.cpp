// The player's making: the node tree, the body, the frame observer and the geometry it answers.

#include "game/play/tmorl_player.h"

#include "engine/events/notification_center.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_collision_indicator.h"
#include "game/play/tmorl_long_focus_indicator.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/play/tmorl_player_context.h"

using tmorl_play::gameManager;
using tmorl_player::field;

namespace {

constexpr const char* kBodyFrame = "Player_Idel_1";
constexpr const char* kShadowFrame = "Shadow";
constexpr engine::Vec2 kBodyAnchor{0.5f, 0.25f};
constexpr float kBodyRotation = -90;

}  // namespace

TMorlPlayer* TMorlPlayer::getPlayer() {
  TMorlGamePlayBase* layer = field();
  if (!layer) return nullptr;
  auto* player = new TMorlPlayer();
  // The player is not in the autorelease pool yet, so a failed init has to delete it here; after
  // `autorelease` the pool owns that reference.
  if (!player->init(layer->getTrackRadius())) {
    delete player;
    return nullptr;
  }
  player->autorelease();
  return player;
}

TMorlPlayer::~TMorlPlayer() = default;

bool TMorlPlayer::init(float trackRadius) {
  side_ = kSideRatio * trackRadius;
  // Written as a negated comparison so that a NaN radius is turned away along with zero and
  // negative ones.
  if (!(side_ > 0)) return false;
  bodySprite_ = engine::Sprite::createWithSpriteFrameName(kBodyFrame);
  const engine::Size bodySize = bodySprite_->getContentSize();
  if (!(bodySize.width > 0 && bodySize.height > 0)) return false;

  setAnchorPoint({0.5f, 0.5f});
  setContentSize({side_, side_});
  setPosition(gameManager().getCenterScreen());

  facingNode_ = engine::Node::create();
  // The one-unit size gives the anchor a real middle point: a child at (0.5, 0.5) sits on the
  // pivot, so turning this node turns the man on the spot.
  facingNode_->setContentSize({1, 1});
  facingNode_->setAnchorPoint({0.5f, 0.5f});
  facingNode_->setPosition(getTrackSpot());
  addChild(facingNode_);

  bodySprite_->setAnchorPoint(kBodyAnchor);
  bodySprite_->setRotation(kBodyRotation);
  bodySprite_->setPosition({0.5f, 0.5f});  // the facing node's centre
  facingNode_->addChild(bodySprite_);
  const engine::Vec2 bodyCentre{0.5f * bodySize.width, 0.5f * bodySize.height};

  engine::Sprite* shadow = engine::Sprite::createWithSpriteFrameName(kShadowFrame);
  shadow->setPosition(bodyCentre);
  bodySprite_->addChild(shadow, -1);

  // The body sprite must exist by now, because the gun becomes its child and is sized from it.
  if (!addGun(bodySize)) return false;

  collisionIndicator_ = TMorlCollisionIndicator::getCollisionIndicator(bodySize);
  longFocusIndicator_ = TMorlLongFocusIndicator::getLongFocusIndicator(bodySize);
  if (!collisionIndicator_ || !longFocusIndicator_) return false;
  collisionIndicator_->setPosition(getTrackSpot());
  longFocusIndicator_->setPosition(getTrackSpot());
  addChild(collisionIndicator_);
  addChild(longFocusIndicator_);

  addBody();
  // Registered last, so an init that returned false leaves no observer holding a deleted player.
  observeFrames();
  return true;
}

void TMorlPlayer::addBody() {
  // The offset runs from the square's centre: with R = 200 the side is 300, the track spot (285,
  // 150), and the offset (135, 0), which is 0.675 R.
  const engine::Vec2 offset = getTrackSpot() - engine::Vec2{0.5f * side_, 0.5f * side_};
  engine::PhysicsBody* body = engine::PhysicsBody::createCircle(
      kBodyRadiusRatio * bodySprite_->getContentSize().width, engine::PhysicsMaterial{1, 0, 1}, offset);
  // With infinite mass and no rotation, contacts can neither push nor spin him; his place comes
  // from the node's turning alone.
  body->setMass(engine::kPhysicsInfinity);
  body->setRotationEnable(false);
  body->setVelocity({0, 0});
  TMorlPhysicsCategories::kPlayer.applyTo(body);
  setPhysicsBody(body);
}

void TMorlPlayer::observeFrames() {
  engine::NotificationCenter::getInstance()->addObserver(
      this, QvortalisGameManager::kUpdateNotification, [this](engine::Ref*) { gameManagerUpdate(); });
}

engine::Vec2 TMorlPlayer::getTrackSpot() const { return {kTrackSpot.x * side_, kTrackSpot.y * side_}; }

engine::Vec2 TMorlPlayer::getPlayerPosition() const {
  // The node itself turns, so the spot goes through world space: for R = 200 and rotation 90 it
  // lies 135 below the barrel's centre, not to its right.
  const engine::Vec2 world = convertToWorldSpace(getTrackSpot());
  if (TMorlGamePlayBase* layer = field()) return layer->convertToNodeSpace(world);
  return getParent() ? getParent()->convertToNodeSpace(world) : world;
}

// The facing node is a child, so its turn adds to the run's: 90 on the track plus 30 of facing
// gives 120. The body sprite's fixed -90 is left out, as it only compensates for the art.
float TMorlPlayer::getPlayerRotation() const { return getRotation() + facingNode_->getRotation(); }

engine::Size TMorlPlayer::getPlayerContentSize() const { return bodySprite_->getContentSize(); }

float TMorlPlayer::getPlayerSpeed() const { return gunLapTime(); }
