/*
 * Builds a bullet from its gun's table row, flies it in one or two straight legs and decides after
 * each hit whether it goes on. A launch passes through setTargetPosition to addSplitBullet, which
 * moves the node and ends the leg in destroyBullet or, for a short first leg, in splitCallback.
 * The bullet must have its parent, distance ratio and gun side before launch, because the start
 * point and the leg's end depend on them. Hits arrive from outside through removePhysics and then
 * removeBullet, and active_ makes hits after the end count for nothing.
 */
#include "game/play/tmorl_bullet.h"

#include <vector>

#include "engine/actions/actions.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_gun_table.h"
#include "game/play/tmorl_physics_categories.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

namespace {

constexpr engine::PhysicsMaterial kBulletMaterial{1, 0, 1};

// The wave's outline below its image, in fractions of the image size (w, h).
const std::vector<engine::Vec2>& waveOutline() {
  static const std::vector<engine::Vec2> points = {
      {0.47f, -2.1f}, {0.4f, -2.4f}, {0.2f, -2.7f}, {0, -2.8f},
      {-0.2f, -2.7f}, {-0.4f, -2.4f}, {-0.47f, -2.1f}};
  return points;
}

using TMorlSingletons::visibleWidth;

// A node's position is in its parent's space, so the parent does the conversion; without one the
// position is returned as it is.
engine::Vec2 worldPositionOf(const engine::Node* node) {
  const engine::Node* parent = node->getParent();
  return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

TMorlBullet* TMorlBullet::getBullet() { return getBullet(TMorlGameManager::getInstance()->getPlayerGun()); }

TMorlBullet* TMorlBullet::getBullet(enumGunType gun) {
  const TMorlBulletRow* row = TMorlGunTable::getBullet(TMorlGunTable::getBulletType(gun));
  if (!row) return nullptr;
  auto* bullet = new TMorlBullet(gun, *row);
  // Nothing else owns the bullet before autorelease(), so a failed init deletes it directly.
  if (!bullet->init()) {
    delete bullet;
    return nullptr;
  }
  bullet->autorelease();
  return bullet;
}

// The row is kept by reference and must outlive the bullet.
TMorlBullet::TMorlBullet(enumGunType gun, const TMorlBulletRow& row)
    : gun_(gun), row_(row), bulletType_(TMorlGunTable::getBulletType(gun)), damage_(row.damage) {}

bool TMorlBullet::init() {
  crossingTime_ = TMorlGunTable::getCrossingTime(bulletType_);
  // A visible width of 1000 points and a crossing time of 2 s give 500 points per second.
  speed_ = visibleWidth() / crossingTime_;

  engine::Sprite* image = engine::Sprite::createWithSpriteFrameName(TMorlGunTable::getBulletImage(gun_));
  const engine::Size imageSize = image->getContentSize();
  // Set before addBody, which takes the circle's radius from this size. A 100 x 50 image makes a
  // 40 x 20 node.
  setContentSize({imageSize.width * kNodeScale, imageSize.height * kNodeScale});
  setAnchorPoint({0.5f, 0.5f});

  image->setAnchorPoint(row_.imageAnchor);
  image->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
  // The extra pictures fade in with the image.
  image->setCascadeOpacityEnabled(true);
  for (const TMorlBulletPicture& picture : row_.extraPictures) {
    engine::Sprite* extra = engine::Sprite::createWithSpriteFrameName(TMorlGunTable::getBulletImage(gun_));
    // These are children of the image, so their places are fractions of the full image size, not
    // of the smaller node.
    extra->setPosition(imageSize.width * picture.position.x, imageSize.height * picture.position.y);
    extra->setScale(picture.scale);
    image->addChild(extra);
  }
  addChild(image);
  image_ = image;

  if (row_.wave) setScale(kWaveStartScaleX, kWaveStartScaleY);
  addBody(image);
  return true;
}

void TMorlBullet::addBody(engine::Sprite* image) {
  engine::PhysicsBody* body = nullptr;
  if (row_.wave) {
    const engine::Size size = image->getContentSize();
    std::vector<engine::Vec2> points;
    // For a 100 x 50 image the outline starts at (47, -105) and its lowest point is (0, -140).
    for (const engine::Vec2& p : waveOutline()) points.push_back({p.x * size.width, p.y * size.height});
    body = engine::PhysicsBody::createPolygon(points, kBulletMaterial);
  } else {
    body = engine::PhysicsBody::createCircle(getContentSize().width * row_.radiusFactor, kBulletMaterial,
                                             row_.bodyOffset);
  }
  TMorlPhysicsCategories::kBullet.applyTo(body);
  body->setRotationEnable(false);
  // The same mass for each bullet, whatever the shape or size of its body.
  body->setMass(kMass);
  setPhysicsBody(body);
}

void TMorlBullet::setTargetPosition(engine::Node* gunSprite, float angle, float muzzleX) {
  const engine::Size gunSize = gunSprite->getContentSize();
  const float muzzleY = row_.wave ? kWaveMuzzleY : kMuzzleY;
  engine::Vec2 start = gunSprite->convertToWorldSpace({muzzleX * gunSize.width, muzzleY * gunSize.height});
  // Without a parent the start stays in world space, so the bullet is added before it is launched.
  if (getParent()) start = getParent()->convertToNodeSpace(start);
  addSplitBullet(start, angle);

  // Done here and not in addSplitBullet, so a bullet born from a split, or starting its second
  // leg, does not fade in again.
  image_->setOpacity(0);
  image_->runAction(engine::FadeIn::create(crossingTime_ * kFadeInShare));
}

void TMorlBullet::addSplitBullet(engine::Vec2 position, float angle) {
  angle_ = angle;
  setPosition(position);
  // Angle 0 gives rotation -90, which turns art pointing down to point right; angle 90 gives -180,
  // pointing up.
  setRotation(-90 - angle);

  const float distance = visibleWidth() * distanceRatio_;
  // With 1000 points of width at 500 per second, a ratio of 0.1 makes a leg of 100 points in 0.2
  // s.
  const float duration = distance / speed_;
  const engine::Vec2 target =
      Qvortalis::QvortalisMath::pointOnCircle(Qvortalis::QvortalisCircle(distance, position), angle);
  engine::FiniteTimeAction* legEnd = distanceRatio_ == 1.0f
                                         ? engine::CallFunc::createWith(this, &TMorlBullet::destroyBullet)
                                         : engine::CallFunc::createWith(this, &TMorlBullet::splitCallback);
  runAction(engine::Sequence::create({engine::MoveTo::create(duration, target), legEnd}));
  if (row_.wave) runAction(engine::ScaleTo::create(duration * kWaveGrowShare, 1, 1));
}

void TMorlBullet::splitCallback() {
  const float sideAngle = angle_ + (topGun_ ? kSplitAngle : -kSplitAngle);
  if (engine::Node* parent = getParent()) {
    // The new bullet starts with a distance ratio of 1.0, so it flies a full leg and does not
    // split again.
    if (TMorlBullet* split = getBullet(gun_)) {
      split->setTopGun(topGun_);
      parent->addChild(split, getLocalZOrder());
      split->addSplitBullet(getPosition(), sideAngle);
    }
  }
  // Must come before the next leg, which would otherwise end in another split.
  setDistanceRatio(1.0f);
  addSplitBullet(getPosition(), angle_);
}

// The body itself stays, since removeBullet may put it back into play.
void TMorlBullet::removePhysics() {
  if (auto* body = getPhysicsBody()) TMorlPhysicsCategories::kSpentBullet.applyTo(body);
}

void TMorlBullet::removeBullet(engine::Node* hitZombie) {
  if (!active_) return;
  ++hitCount_;
  if (row_.splashDamage > 0) reduceHealthNearBy(row_.splashRadius, hitZombie, row_.splashDamage);
  if (survivesHit()) {
    // Back in play for the next zombie, still never pushing anything.
    if (auto* body = getPhysicsBody()) {
      // The masks are set one by one because applyTo would bring the collision mask back too.
      body->setCategoryBitmask(TMorlPhysicsCategories::kBullet.category);
      body->setContactTestBitmask(TMorlPhysicsCategories::kBullet.contactTest);
    }
    return;
  }
  destroyBullet();
}

// Call once per hit: for a wave it also advances the growth. With a width of 1000, a hit more than
// 200 points from the centre takes the factor from 0.2 to 0.3. The hit that lifts it past 1.5 is
// still survived.
bool TMorlBullet::survivesHit() {
  if (row_.wave) {
    if (growthTenths_ > kWaveLastTenths) return false;
    const float fromCentre = worldPositionOf(this).distance(TMorlGameManager::getInstance()->getCenterScreen());
    if (fromCentre > visibleWidth() * getGrowthFactor()) ++growthTenths_;
    return true;
  }
  // removeBullet has already counted this hit, so with a removingHit of 2 the first passes (1 < 2)
  // and the second does not.
  return hitCount_ < row_.removingHit;
}

void TMorlBullet::reduceHealthNearBy(float radius, engine::Node* hitZombie, int damage) {
  if (!hitZombie) return;
  for (engine::Node* zombie : TMorlFieldSeams::zombies()->getAllZombie(worldPositionOf(hitZombie), radius)) {
    // The zombie that was hit takes the bullet's own damage in its reaction, not the splash.
    if (zombie == hitZombie) continue;
    if (auto* target = dynamic_cast<TMorlBulletTarget*>(zombie)) target->healthReduceByBullet(damage);
  }
}

void TMorlBullet::destroyBullet() {
  active_ = false;
  stopAllActions();
  unscheduleAllCallbacks();
  setPhysicsBody(nullptr);
  removeAllChildren();
  image_ = nullptr;
  // Comes last, because leaving the parent may release the bullet.
  removeFromParent();
}
