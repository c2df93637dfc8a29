#pragma once
// One bullet: a picture with a physics body that flies in a straight line at its gun's speed,
// hurts what it touches and disappears.
//
// Making one. `getBullet()` makes a bullet of the gun in the player's hands (the progress
// manager's getPlayerGun); null for a gun that fires nothing (the Ultimate). The node's content
// size is 0.4 x the bullet image ("<asset>_Bullet", tmorl_gun_table.h), its anchor the centre,
// and the image sits on that centre with the bullet type's anchor. The body is a circle of
// radius node width x the type's factor, centred at the type's offset in points (density 1,
// restitution 0, friction 1), mass 0.2, no rotation, with the bullet masks of the collision table
// (category 0x10, contact test and collision 0x01). The Radical's wave is a 7-point polygon below
// its image instead, on a node scaled (0.3, 0.5), and carries two smaller wave pictures; the
// Powerbolt's bullet carries three more bullet pictures.
//
// Flight. The gun adds the bullet to the game-play layer's bullet layer and launches it with
// setTargetPosition: from the muzzle point of the gun sprite, converted into the bullet's parent,
// at `angle` (degrees, counter-clockwise from +x). The bullet turns to rotation -90 - angle (the
// art flies along its -y) and moves one visible width in exactly the type's crossing time, then
// removes itself; its image fades in over the first 0.12 of that time; the wave grows to scale
// (1, 1) over the first 0.3 of it. A Skullbow bullet first flies 0.1 visible width, then splits:
// a new bullet leaves the same point 10 degrees to its side (+10 from the top gun, -10 from the
// bottom one) and the bullet itself flies on, both a full visible width.
//
// Hits. The zombie or tomb it touches calls removePhysics() inside the contact (category and both
// masks 0 at once, so it meets nothing more in this step) and later, from its queued reaction,
// removeBullet(itself). removeBullet counts the hit and then:
//   - Jumboice: every other zombie within 0.1 visible width of the one hit loses 4 health
//     (reduceHealthNearBy, through tmorl_bullet_target.h); then the bullet goes.
//   - Sniper: the first hit lets it fly on; the second removes it.
//   - Radical: the wave flies on while its growth factor (0.2 at first) is at most 1.5; a hit
//     farther from the screen centre than visible width x factor grows the factor by 0.1, and once
//     the factor is above 1.5 the next hit removes the wave.
//   - any other bullet goes at its first hit.
// A bullet that flies on after a hit gets its category and contact-test mask back so that it can
// meet the next zombie; its collision mask stays 0, so it never pushes anything. (A zombie that
// starts touching it in the very step of a hit, before its reaction has run, is not seen until
// the two separate.) Going means: actions and timers stopped, body out of the world and dropped,
// pictures removed, the node out of its parent; the bullet is then no longer active.
//
// Bullets are never pooled. Main thread only.

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_bullet_target.h"
#include "game/play/tmorl_collision_delegate.h"
#include "game/tmorl_gun_types.h"

namespace engine {
class Sprite;
}

struct TMorlBulletRow;

class TMorlBullet : public engine::Node, public TMorlCollisionDelegate {
public:
  static constexpr float kNodeScale = 0.4f;          // node size / bullet image size
  static constexpr float kMass = 0.2f;
  static constexpr float kFadeInShare = 0.12f;       // of the crossing time
  static constexpr float kWaveGrowShare = 0.3f;      // of the flight time
  static constexpr float kWaveStartScaleX = 0.3f;
  static constexpr float kWaveStartScaleY = 0.5f;
  // The wave's growth factor counts in tenths, so that its limit is met exactly.
  static constexpr int kWaveStartTenths = 2;         // 0.2 at creation
  static constexpr int kWaveLastTenths = 15;         // above 1.5 the next hit removes the wave
  static constexpr float kSplitAngle = 10.0f;        // degrees
  static constexpr float kMuzzleY = 0.4f;            // of the gun sprite's height
  static constexpr float kWaveMuzzleY = 0.1f;        // the Radical's

  // A new, autoreleased bullet of the player's gun; null when that gun fires nothing.
  static TMorlBullet* getBullet();
  // The same for a given gun (the split of a Skullbow bullet keeps its own gun).
  static TMorlBullet* getBullet(enumGunType gun);

  virtual bool getObjectActive() const { return active_; }
  virtual int getBulletType() const { return bulletType_; }
  virtual float getDamageValue() const { return damage_; }
  // 1.0, or 0.1 for the first leg of a Skullbow bullet.
  virtual float getDistanceRatio() const { return distanceRatio_; }
  virtual void setDistanceRatio(float ratio) { distanceRatio_ = ratio; }
  // Which hand fired it: the top (mirrored) gun or the bottom one.
  virtual bool getTopGun() const { return topGun_; }
  virtual void setTopGun(bool topGun) { topGun_ = topGun; }

  enumGunType getGun() const { return gun_; }
  float getSpeed() const { return speed_; }  // points per second
  int getHitCount() const { return hitCount_; }
  float getGrowthFactor() const { return static_cast<float>(growthTenths_) / 10; }
  // The direction of the current leg, degrees counter-clockwise.
  float getFiringAngle() const { return angle_; }
  engine::Sprite* getImage() const { return image_; }

  // Launches the bullet from the muzzle of `gunSprite`: its local point (muzzleX x width, 0.4 x
  // height), 0.1 x height for the Radical, taken into the bullet's parent.
  void setTargetPosition(engine::Node* gunSprite, float angle, float muzzleX);
  // Starts a leg at `position` (in the parent) towards `angle`.
  void addSplitBullet(engine::Vec2 position, float angle);
  // The end of a Skullbow bullet's first leg.
  void splitCallback();
  // Category and masks 0 at once (the zombie calls it inside the contact).
  void removePhysics();
  // A zombie or the tomb took this bullet's hit; `hitZombie` is that zombie.
  void removeBullet(engine::Node* hitZombie);
  // Every zombie within `radius` visible widths of `hitZombie`, except it, loses `damage`.
  void reduceHealthNearBy(float radius, engine::Node* hitZombie, int damage);

protected:
  TMorlBullet(enumGunType gun, const TMorlBulletRow& row);
  ~TMorlBullet() override = default;

private:
  bool init();
  void addBody(engine::Sprite* image);
  // Actions and timers stopped, body dropped, pictures and node removed.
  void destroyBullet();
  bool survivesHit();

  enumGunType gun_;
  const TMorlBulletRow& row_;
  bool active_ = true;
  int bulletType_;
  float damage_;
  float distanceRatio_ = 1.0f;
  bool topGun_ = false;
  float speed_ = 0;
  float crossingTime_ = 0;
  int hitCount_ = 0;
  int growthTenths_ = kWaveStartTenths;
  float angle_ = 0;
  engine::Sprite* image_ = nullptr;  // a child
};
