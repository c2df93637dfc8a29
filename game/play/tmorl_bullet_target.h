#pragma once
// What a bullet asks of the zombies it hurts, and how it finds them.
//
// A bullet never decides that it hit something: the zombie (or the pit zombie's tomb) that it
// touches takes the hit. In its contact handler it calls the bullet's removePhysics() at once,
// then, in the call action it queues, reads getDamageValue(), tells the bullet removeBullet(itself)
// and takes the damage (tmorl_bullet.h).
//
// Two things go the other way, both for the Jumboice's splash:
//   - the zombies near the one hit: the zombie layer's getAllZombie(centre, radiusFactor), asked
//     through TMorlFieldSeams::zombies() (tmorl_field_zombies.h); without a zombie layer a splash
//     reaches nobody.
//   - the splash damage itself: every zombie implements `TMorlBulletTarget`, whose
//     healthReduceByBullet(damage) is the zombie base's own operation of that name.

class TMorlBulletTarget {
public:
  virtual ~TMorlBulletTarget() = default;

  // Splash damage from a bullet that hit a neighbour: lose `damage` health (whole points).
  virtual void healthReduceByBullet(int damage) = 0;

protected:
  TMorlBulletTarget() = default;
  TMorlBulletTarget(const TMorlBulletTarget&) = default;
  TMorlBulletTarget& operator=(const TMorlBulletTarget&) = default;
};
