#pragma once
// The gun table: everything the game knows about each of the old man's guns and their bullets.
//
// A gun (enumGunType 1..12) has an asset name, from which its sprite frames are named ("Drunkard"
// gives "Drunkard_Gun", "Drunkard_Bullet", "Drunkard_Spark_1" ...), a display name for the player,
// the lap time it gives the man round the barrel, its rate of fire and the type of bullet it
// fires. Gun 12, the Ultimate, has names, an image, a lap time and a rate but fires nothing, and
// the gun selection never offers it. Any other value is "no gun": empty names, lap time 6.0 s and
// 90 shots a minute.
//
// Bullet types 1..11 (numbered in the order of the bullet art, not of the guns) give the damage,
// the seconds a bullet needs to cross one visible screen width (its speed is visible width /
// that time), how the bullet image sits in the bullet node, the circle of its body and its
// special behaviour: the Skullbow's splits, the Jumboice's splash, the Sniper's pierce and the
// Radical's widening wave.
//
// The table also holds the values tuned to the gun art: where the two gun sprites rest in the
// gun node, where along the image the muzzle is, how big the gun is drawn, the muzzle effect of
// each shot and the bullet-hit effect that zombies show when hit.
//
// Pure data; any thread.

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "game/tmorl_gun_types.h"

// One gun's row.
struct TMorlGunRow {
  const char* assetName;    // "Zombiespray" for the Acid Gun
  const char* displayName;  // "Drunkard's Gun"
  float lapTime;            // seconds for one run round the barrel, 4.2 .. 6.0
  int shotsPerMinute;       // 150 .. 190 (40 for the Ultimate)
  int bulletType;           // 1..11; 0 for the Ultimate, which fires nothing
};

// An extra picture carried on a bullet image: at fractions of the image size, scaled.
struct TMorlBulletPicture {
  engine::Vec2 position;  // fractions of the bullet image's size, in the image's own space
  float scale;
};

// One bullet type's row.
struct TMorlBulletRow {
  float damage;              // health taken from the zombie hit, 1.0 .. 10.0
  engine::Vec2 imageAnchor;  // the image's anchor, put on the bullet node's centre
  float radiusFactor;        // body circle radius = bullet node width x this (0: the wave polygon)
  engine::Vec2 bodyOffset;   // body circle centre from the node's centre, in points
  float splitRatio;          // 1: flies one screen width; 0.1: splits after 0.1 of it (Skullbow)
  int splashDamage;          // damage to every other zombie near the hit one (Jumboice: 4)
  float splashRadius;        // the reach of the splash, in visible widths (0.1)
  int removingHit;           // the hit that removes the bullet: 1, the Sniper's 2; 0: the wave rule
  bool wave;                 // the Radical's widening wave (polygon body, grows, survives hits)
  std::vector<TMorlBulletPicture> extraPictures;  // more bullet images on the image
};

// Where a gun sprite rests in the gun node and how it is drawn. The bottom gun rests at
// `restAnchor` of the gun node's size moved by `restOffset`; the top gun, mirrored, at the mirror
// point (1 - x of the anchor, minus the x offset).
struct TMorlGunPlacement {
  engine::Vec2 restAnchor;  // fractions of the gun node's size
  engine::Vec2 restOffset;  // points
  float muzzleX;            // the muzzle along the gun image, a fraction of its width (0.5 .. 0.8)
  float scale;              // 1.0, 1.1, 1.15 or 1.2
};

// A frame effect played at each shot on both gun sprites.
struct TMorlMuzzleEffect {
  const char* prefix;     // "Drunkard_Shoot_"; null: no effect
  engine::Vec2 position;  // fractions of the gun sprite's size, in the gun sprite's own space
  int frames;             // 6
  float delay;            // seconds per frame
  bool onGun;             // true: the frames play on the gun sprites themselves (Skullbow)
};

// The effect a zombie shows where a bullet of the gun hit it.
struct TMorlBulletHitEffect {
  std::string prefix;  // asset name + "_BulletHitEffect_"; "" for no gun
  int frames;          // 4 .. 18
  float sizeFactor;    // f of the scale 0.5 x (body w / (effect w x f) + body h / (effect h x f))
};

class TMorlGunTable {
public:
  static constexpr int kBulletTypeCount = 11;
  static constexpr int kCrossingTimeCount = 18;  // entries 12..18 hold 0.7 and are never used
  static constexpr float kDefaultLapTime = 6.0f;
  static constexpr int kDefaultShotsPerMinute = 90;
  static constexpr float kDefaultMuzzleX = 0.3f;
  static constexpr float kSparkDuration = 0.2f;    // the whole spark animation, seconds
  static constexpr float kHitEffectDelay = 0.04f;  // seconds per bullet-hit frame

  // The gun's row; null for a value outside 1..12.
  static const TMorlGunRow* getGun(int gun);
  static std::string getAssetName(int gun);
  static std::string getDisplayName(int gun);
  // Seconds per run round the barrel with this gun; 6.0 for no gun.
  static float getLapTime(int gun);
  // Seconds between two shots: 60 / shots per minute (no gun: 90 a minute).
  static float getBulletDelay(int gun);
  // 1..11; 0 when the gun fires nothing.
  static int getBulletType(int gun);

  // The bullet type's row; null outside 1..11.
  static const TMorlBulletRow* getBullet(int bulletType);
  // Seconds to cross one visible width, by bullet type (1..18); 0 outside.
  static float getCrossingTime(int bulletType);

  // Frame names. Gun image: asset + "_Gun" (Skullbow: "_Gun_1"); bullet image: asset + "_Bullet";
  // spark frames asset + "_Spark_" 1..n with n 8 for the Drunkard and the Radical, else 9.
  static std::string getGunImage(int gun);
  static std::string getBulletImage(int gun);
  static std::string getSparkPrefix(int gun);
  static int getSparkFrames(int gun);

  static TMorlGunPlacement getPlacement(int gun);
  // The muzzle effect of the gun; prefix null for the guns without one.
  static TMorlMuzzleEffect getMuzzleEffect(int gun);
  static TMorlBulletHitEffect getBulletHitEffect(int gun);
};
