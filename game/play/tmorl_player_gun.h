#pragma once
// The old man's guns: the pair of identical guns in his hands, which move with what he does and
// fire the bullets.
//
// `TMorlPlayerGun` is a child of the player's body sprite (tmorl_player.h). For a body of size
// (w, h) its content size is (w, 0.5 h), its anchor (0.5, 1.25), and it rests on the body's
// centre, so the guns sit in the lower part of the body, where the art has its hands. It holds
// two gun sprites, both showing the gun image ("<asset>_Gun", the Skullbow "Skullbow_Gun_1"):
// the bottom gun at its rest point and the top gun, mirrored (rotation-skew-Y 180), at the
// mirror point across the node's middle; both drawn at the gun's scale. Where they rest, where
// the muzzle is along the image and the scale are the gun's placement values
// (tmorl_gun_table.h). The Radical gun also carries a bolt on each gun sprite
// ("Radical_Gun_Rotate_", 8 frames looping at 0.05 s).
//
// What each of the man's actions does to the guns (setPlayerAction, which first resets them):
//   walk        the gun node bobs up by 0.2 x its height in 0.35 s and back in 0.14 s
//   shoot       the spark (at (0.5, 0.15) of the node, z 5, scale 2, the gun's "_Spark_" frames
//               over 0.2 s); the gun's muzzle effect; a recoil of 0.15 x the height up in 0.07 s
//               and back in 0.028 s (not for the Skullbow, whose guns play their string instead);
//               the bullets (releaseBullet); the gun's shot sound
//   hurt        the top gun turns -15 degrees in 0.28 s and back, the bottom gun +15 and back
//   kick        each gun moves by (0.1 x width, 0.2 x height) of the node, outwards mirrored,
//               while turning (top -10, bottom +10 degrees), then back, 0.2 s each way
//   the others  nothing
// resetAction stops the node's and the gun sprites' actions and timers and puts everything back
// at rest, unturned, the top gun mirrored again. Effects already on show play out.
//
// Firing (releaseBullet, once per shot): the direction is the way the man faces,
// absoluteAngle(int(-getPlayerRotation())) of the play layer's player; a bullet leaves the bottom
// gun (top gun false) and, except for the Radical's single wave, one the top gun (top gun true);
// each goes to the play layer's bullet layer, a Skullbow bullet with distance ratio 0.1, and is
// launched from its gun sprite's muzzle (TMorlBullet::setTargetPosition). While the player holds
// an in-game bonus gun, the play layer counts one shot off (reduceBullectCount). With no play
// layer or no player there is nobody to fire for, and no bullet is made.
//
// Main thread only.

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_player_action.h"
#include "game/tmorl_gun_types.h"

namespace engine {
class Sprite;
}

class TMorlPlayerGun : public engine::Node {
public:
  static constexpr float kNodeHeightShare = 0.5f;  // of the body's height
  static constexpr float kAnchorY = 1.25f;
  static constexpr float kSparkX = 0.5f;           // of the node's size
  static constexpr float kSparkY = 0.15f;
  static constexpr int kSparkZOrder = 5;
  static constexpr float kSparkScale = 2.0f;
  static constexpr float kWalkRise = 0.2f;         // of the node's height
  static constexpr float kWalkUpTime = 0.35f;
  static constexpr float kWalkDownTime = 0.14f;
  static constexpr float kRecoil = 0.15f;          // of the node's height
  static constexpr float kRecoilUpTime = 0.07f;
  static constexpr float kRecoilDownTime = 0.028f;
  static constexpr float kHurtTurn = 15.0f;        // degrees
  static constexpr float kHurtTime = 0.28f;
  static constexpr float kKickShiftX = 0.1f;       // of the node's width
  static constexpr float kKickShiftY = 0.2f;       // of the node's height
  static constexpr float kKickTurn = 10.0f;
  static constexpr float kKickTime = 0.2f;
  static constexpr float kMirrorSkew = 180.0f;
  static constexpr const char* kBoltPrefix = "Radical_Gun_Rotate_";
  static constexpr int kBoltFrames = 8;
  static constexpr float kBoltDelay = 0.05f;
  static constexpr int kBoltTag = 301;

  // A new, autoreleased gun node for a body of `bodySize`, with the progress manager's gun.
  static TMorlPlayerGun* getPlayerGun(engine::Size bodySize);

  // Seconds per run round the barrel with this gun (the lap time).
  virtual float getPlayerSpeed() const { return lapTime_; }
  // Seconds between two shots.
  virtual float getBulletDelay() const { return bulletDelay_; }

  // Re-skins both guns and takes the new gun's values.
  void changeGun(enumGunType gun);
  // The guns' part of the man's action (see above).
  void setPlayerAction(enumPlayerAction action);
  void playShootAnimaiton();
  void releaseBullet();
  void resetAction();
  // The point at `anchor` (fractions) of `size`, moved by `offset` points.
  engine::Vec2 getGunPosition(engine::Vec2 anchor, engine::Size size, engine::Vec2 offset) const;

  enumGunType getGun() const { return gun_; }
  // The frame the gun sprites show at rest ("Drunkard_Gun"); the player's gun switch shows it.
  std::string getGunImageName() const;
  engine::Sprite* getTopGun() const { return topGun_; }
  engine::Sprite* getBottomGun() const { return bottomGun_; }
  float getMuzzleX() const { return muzzleX_; }
  // Where the node rests in the body, and where each gun rests in the node.
  engine::Vec2 getRestPosition() const { return restPosition_; }
  engine::Vec2 getTopGunRest() const { return topRest_; }
  engine::Vec2 getBottomGunRest() const { return bottomRest_; }
  engine::Vec2 getSparkPosition() const;

protected:
  explicit TMorlPlayerGun(engine::Size bodySize);
  ~TMorlPlayerGun() override = default;

private:
  void init();
  // Takes the gun's values and shows it on both sprites.
  void addGun(enumGunType gun);
  void addBolts();
  void addBullet(engine::Sprite* gunSprite, float angle, bool topGun);
  void playWalkAnimation();
  void playHurtAnimation();
  void playKickAnimation();
  void playSpark();
  void playMuzzleEffect();

  engine::Size bodySize_;
  enumGunType gun_ = GUN_DRUNKARD;
  float lapTime_ = 0;
  float bulletDelay_ = 0;
  float muzzleX_ = 0;
  engine::Vec2 restPosition_;
  engine::Vec2 topRest_;
  engine::Vec2 bottomRest_;
  engine::Sprite* topGun_ = nullptr;  // children
  engine::Sprite* bottomGun_ = nullptr;
};
