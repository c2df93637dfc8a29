// The boss zombie's making, health bar, walk, contacts and strokes.
#include "game/zombies/tmorl_boss_zombie.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_circular_path.h"
#include "framework/ui/qvortalis_math.h"
#include "framework/ui/qvortalis_shake.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"
#include "game/tmorl_sounds.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

using Qvortalis::QvortalisMath;

namespace {

using TMorlSingletons::gameManager;

constexpr int kWalkActionTag = 4201;
constexpr int kBarActionTag = 4202;
constexpr float kContentFactor = 0.8f;   // content side = this x a
constexpr float kRadiusFactor = 0.625f;  // body radius = this x content side
constexpr int kCircleOffset = -90;

// Art numbers for one boss kind. sizeFactor turns the body frame's width into the length from
// which content size and physics radius follow, and shadowAnchor places both the shadow and the
// physics circle.
struct BossArt {
  float sizeFactor;
  engine::Vec2 shadowAnchor;
  TMorlZombieStroke attack;
};

// The rows are indexed by distance from ZOMBIE_LOLLIPOP, so their order must follow the enum: kind
// 12 reads row 0 and kind 15 reads row 3. Any kind that isn't a boss gives null, which callers use
// as their kind check.
const BossArt* artOf(enumZombieType kind) {
  static constexpr BossArt kArt[] = {
      {0.5f, {0.5f, 0.3f}, {"_Attack_", 18, 2.0f, 18, 0}},
      {0.45f, {0.5f, 0.3f}, {"_Attack_", 9, 1.9f, 6, 0}},
      {0.6f, {0.5f, 0.45f}, {"_Attack_", 5, 0.7f, 4, 0}},
      {0.7f, {0.5f, 0.35f}, {"_Attack_", 14, 0.6f, 10, 0}},
  };
  return TMorlZombieKindTable::isBoss(kind) ? &kArt[kind - ZOMBIE_LOLLIPOP] : nullptr;
}

}  // namespace

TMorlBossZombie* TMorlBossZombie::getBossZombie(enumZombieType kind, float angle) {
  if (!artOf(kind)) return nullptr;
  auto* boss = new TMorlBossZombie();
  if (!boss->init(kind, angle)) {
    // The boss joins the autorelease pool only after init succeeds, so a failed one is deleted
    // directly.
    delete boss;
    return nullptr;
  }
  return autoreleased(boss);
}

// The order matters. The details create bodySprite_, which the health bar is later attached to,
// and the position must be set before the walk starts because the walking direction is computed
// from it.
bool TMorlBossZombie::init(enumZombieType kind, float angle) {
  setAnchorPoint({0.5f, 0.5f});
  speedFactor_ = 1;
  followingPlayer_ = false;
  initBase(kind);
  if (!addBossZombieDetails()) return false;
  addBossZombieBehaviour();
  zombieAction_ = ACTION_WALK;
  setZombiePosition(angle);
  addHealthbar(angle);
  playWalkAnimation();
  return true;
}

bool TMorlBossZombie::addBossZombieDetails() {
  const BossArt* kindArt = artOf(zombieType_);
  if (!kindArt) return false;
  const BossArt& art = *kindArt;
  calculateWalkAnimationSpeed();
  bodySprite_ = engine::Sprite::createWithSpriteFrameName(TMorlZombieKindTable::kindName(zombieType_) + "_Walk_1");
  if (!bodySprite_) return false;
  bodySprite_->setScale(kBodyScale);
  addChild(bodySprite_);
  // A Lollipop frame 200 wide gives a = 200 x 0.5 = 100, a content side of 80 and a body radius of
  // 0.625 x 80 = 50, which is half of a.
  const float a = bodySprite_->getContentSize().width * art.sizeFactor;
  const float side = kContentFactor * a;
  setContentSize({side, side});
  bodySprite_->setPosition(side / 2, side / 2);
  // The shadow anchor is measured from the node's middle here: with a side of 80, an anchor of
  // (0.5, 0.3) moves the circle by (0, -16), so it sits over the shadow.
  const engine::Vec2 offset{(art.shadowAnchor.x - 0.5f) * side, (art.shadowAnchor.y - 0.5f) * side};
  engine::PhysicsBody* body = engine::PhysicsBody::createCircle(kRadiusFactor * side, {1, 0, 1}, offset);
  body->setRotationEnable(false);
  TMorlPhysicsCategories::kZombie.applyTo(body);
  setPhysicsBody(body);
  setBodyMass(kWalkingMass);
  addShadow(art.shadowAnchor);
  return true;
}

// Runs from init and again on the first entry to the screen, so a Lollipop enters at its starting
// scale and health whatever happened to it before. The other kinds keep the values they already
// have.
void TMorlBossZombie::addBossZombieBehaviour() {
  if (zombieType_ != ZOMBIE_LOLLIPOP) return;
  setScale(kLollipopStartScale);
  stats_.health = kLollipopHealth;
}

// --- the health bar -----------------------------------------------------------------------------

void TMorlBossZombie::addHealthbar(float angle) {
  healthBar_ = engine::Sprite::createWithSpriteFrameName("Zombie_health_bar_Red");
  if (!healthBar_) return;
  // Anchoring the bar at one end keeps that end fixed while the x-scale shrinks, so the bar drains
  // towards it.
  healthBar_->setAnchorPoint({0, 0.5f});
  healthBar_->setScale(kBarScaleX, kBarScaleY);
  barScale_ = kBarScaleX;
  const engine::Size body = bodySprite_->getContentSize();
  const float bar = healthBar_->getContentSize().width;
  if (angle >= 90 && angle <= 270) {
    // It came from the left: the bar reads from the other side.
    healthBar_->setPosition(0.5f * body.width + 1.5f * bar, 0.25f * body.height);
    healthBar_->setRotation(180);
  } else {
    // At full x-scale 3 the bar is three frame widths long, so starting 1.5 widths left of the
    // middle centres it over the body. The turned bar starts 1.5 widths to the right and runs
    // back, covering the same span.
    healthBar_->setPosition(0.5f * body.width - 1.5f * bar, 0.25f * body.height);
  }
  bodySprite_->addChild(healthBar_);
}

// Takes the hit's share of the table health off the bar: 50 damage against a table health of 300
// costs 3 x 50 / 300 = 0.5, so a full bar goes to 2.5. barScale_ is kept up to date even when
// there is no bar sprite.
void TMorlBossZombie::updateHealthbar(float damage) {
  const float table = static_cast<float>(TMorlZombieKindTable::health(zombieType_));
  if (table <= 0) return;
  // An empty bar stays empty rather than drawing mirrored as the health runs on below it.
  barScale_ = std::max(barScale_ - kBarScaleX * damage / table, 0.0f);
  if (!healthBar_) return;
  // Only the newest drain may run, or two scale actions would pull at the same bar. Nothing is
  // lost by cutting one short, since the new target already includes the earlier damage.
  if (engine::Action* old = healthBar_->getActionByTag(kBarActionTag)) healthBar_->stopAction(old);
  engine::Action* drain = engine::ScaleTo::create(kBarDrainTime, barScale_, kBarScaleY);
  drain->setTag(kBarActionTag);
  healthBar_->runAction(drain);
}

// --- walking ------------------------------------------------------------------------------------

void TMorlBossZombie::playWalkAnimation() {
  walkPaused_ = false;
  const engine::Vec2 centre = screenCentreInParent();
  // Two ways of moving: a straight physics velocity towards the screen centre, or an action that
  // circles the centre once the boss follows the player.
  if (!followingPlayer_) {
    rotateZombie(centre);
    setBodyMass(kWalkingMass);
    const engine::Vec2 here = getPosition();
    const float dx = centre.x - here.x;
    const float dy = centre.y - here.y;
    const float length = std::hypot(dx, dy);
    const float speed = stats_.walkSpeed * speedFactor_;
    // The offset to the centre is normalised and multiplied by the speed: an offset of (30, 40) at
    // speed 10 gives (6, 8). A boss exactly on the centre gets zero velocity instead of a division
    // by zero.
    setBodyVelocity(length > 0 ? engine::Vec2{dx / length * speed, dy / length * speed} : engine::Vec2{0, 0});
  } else {
    // The previous lap has to go first, because each call starts a new endless one at the current
    // speed factor.
    stopAllActions();
    setBodyMass(kWalkingMass);
    const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
    // The player's speed value serves as a lap duration, so a larger factor shortens the lap: a
    // value of 4 gives 8 s at factor 1 and 5 s at 1.6. Without a player the lap is 0 and no
    // circling starts.
    const float lap = play && play->getPlayer() ? 2 * play->getPlayer()->getPlayerSpeed() / speedFactor_ : 0;
    if (lap > 0) {
      runAction(engine::RepeatForever::create(QvortalisCircularPath::create(
          lap, centre, QvortalisMath::angleAtPoint(centre, getPosition()), static_cast<int>(circleAngle_), true, kCircleOffset)));
    }
  }
  if (!bodySprite_ || stats_.walkFrameDelay <= 0) return;
  if (engine::Action* old = bodySprite_->getActionByTag(kWalkActionTag)) bodySprite_->stopAction(old);
  // One walk cycle runs, then the callback chooses what follows. Outside the screen the walk
  // simply repeats; otherwise zombieAction_ decides, so heading and speed are refreshed once per
  // cycle.
  engine::Action* walk = engine::Sequence::create(
      {gameManager().getSpriteAnimation(TMorlZombieKindTable::kindName(zombieType_) + "_Walk_",
                                    TMorlZombieKindTable::walkFrames(zombieType_), stats_.walkFrameDelay / speedFactor_, false),
       engine::CallFunc::create([this] {
         if (presence_.isOutsideScreen()) {
           playWalkAnimation();
         } else {
           changeZombieAnimation();
         }
       })});
  walk->setTag(kWalkActionTag);
  bodySprite_->runAction(walk);
}

// First entry and every later restart share this method. An active boss that is already walking is
// left alone, keeping its speed factor and timers; one in another action is put back to walking at
// normal speed with its kind's timer armed afresh.
void TMorlBossZombie::onEnterScreen() {
  if (!presence_.isActive()) {
    stopEverything();
    presence_.enterScreen();
    enterPosition_ = getPosition();
    game_sounds::playZombieEntrySFX(zombieType_);
    addBossZombieBehaviour();
  } else if (zombieAction_ == ACTION_WALK) {
    return;
  }
  speedFactor_ = 1;
  zombieAction_ = ACTION_WALK;
  changeZombieAnimation();
  armKindTimer();
}

void TMorlBossZombie::moveTowardsBarrel() {
  if (followingPlayer_) return;
  onEnterScreen();
}

// Dispatches on zombieAction_, so callers set that field first and then call this. Nothing changes
// until the boss is active on screen.
void TMorlBossZombie::changeZombieAnimation() {
  if (!presence_.isActive()) return;
  switch (zombieAction_) {
    case ACTION_WALK:
      // A boss that wakes or walks on while still touching the barrel is at it already.
      if (contacts_.touchingBarrel() && !contacts_.touchingPlayer() && !followingPlayer_) {
        onCollidedWithBarrel();
        return;
      }
      playWalkAnimation();
      break;
    case kActionIdle:
      playIdelAnimaiton();
      break;
    case ACTION_ATTACK:
      playAttackAnimation(playerPosition());
      break;
    case ACTION_ATTACK_SECOND:
      break;
    case ACTION_ATTACK_BARREL:
      playAttackAnimation(screenCentreInParent());
      break;
    default:
      if (bodySprite_) bodySprite_->stopAllActions();
      break;
  }
}

// --- contacts -----------------------------------------------------------------------------------

void TMorlBossZombie::onCollidedWithBarrel() {
  if (followingPlayer_) return;
  holdStill();
  // Each branch changes zombieAction_ or followingPlayer_ before the animation is chosen again.
  // The walk case above calls this method while the barrel is touched, and would come straight
  // back here otherwise.
  switch (zombieType_) {
    case ZOMBIE_NURSE:
      zombieAction_ = kActionIdle;
      changeZombieAnimation();
      break;
    case ZOMBIE_RUGBY:
      playFollowAnimation();
      break;
    default:
      zombieAction_ = ACTION_ATTACK_BARREL;
      changeZombieAnimation();
      break;
  }
}

void TMorlBossZombie::onCollidedWithPlayer() {
  stopEverything();
  zombieAction_ = ACTION_ATTACK;
  changeZombieAnimation();
}

void TMorlBossZombie::affectedByPowerup(enumPowerupTypes type) {
  if (type == POWERUP_SHOCKWAVE) {
    pushZombie(gameManager().getCenterScreen(), kShockWaveFraction, kShockWaveDuration);
  } else if (type == POWERUP_THUNDER) {
    playThunderEffect(kThunderScale);
  }
}

// --- strokes ------------------------------------------------------------------------------------

void TMorlBossZombie::playAttackAnimation(engine::Vec2 target) {
  const BossArt* art = artOf(zombieType_);
  if (!art) return;
  // The Driller faces the screen centre even when its target is the player, and a Rugby on its lap
  // keeps the rotation it has. The rest turn to the target.
  if (zombieType_ == ZOMBIE_DRILLER) {
    rotateZombie(screenCentreInParent());
  } else if (!(zombieType_ == ZOMBIE_RUGBY && followingPlayer_)) {
    rotateZombie(target);
  }
  const TMorlZombieStroke stroke = art->attack;
  // The Rugby's stroke ends in the leap back, with no attack delay. The other kinds go back
  // through changeZombieAnimation, which strikes again for as long as the action is still an
  // attack.
  if (zombieType_ == ZOMBIE_RUGBY) {
    playStroke(stroke, false, [this] { attackAnimationCallback(); }, 0, [this] { pushBackZombie(); });
    return;
  }
  playStroke(stroke, false, [this] { attackAnimationCallback(); }, stats_.attackDelay, [this] { changeZombieAnimation(); });
}

void TMorlBossZombie::attackAnimationCallback() {
  // Read before landStroke(), so the barrel test below goes by the action in force when the stroke
  // landed.
  const bool onPlayer = zombieAction_ == ACTION_ATTACK;
  landStroke();
  if (zombieType_ == ZOMBIE_DRILLER && onPlayer && contacts_.touchingBarrel()) {
    TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
    if (play && play->getCurrentBarrel()) play->getCurrentBarrel()->reduceBarrelLife(stats_.attackValue);
  }
  if (zombieType_ == ZOMBIE_DRILLER || zombieType_ == ZOMBIE_RUGBY) shakeField();
}

void TMorlBossZombie::shakeField() {
  if (TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer())
    play->runAction(QvortalisShake::create(kShakeTime, kShakeStrength));
}

// --- the maker ----------------------------------------------------------------------------------

engine::Node* TMorlBossMaker::createBossZombie(enumZombieType kind, float angle) {
  return TMorlBossZombie::getBossZombie(kind, angle);
}

void TMorlBossMaker::updateBossHealth(engine::Node* boss, float amount) {
  // The cast yields null for a null node or one that isn't a boss, and the call then does nothing.
  if (auto* zombie = dynamic_cast<TMorlBossZombie*>(boss)) zombie->updateHealthbar(amount);
}
