#pragma once
// The old man's beer barrel in the middle of the track.
//
// Zombies that reach the barrel batter it (`reduceBarrelLife`, called by the zombies' attack).
// It has 100 life points. While at least 40 % are left a blow only shakes it; below 40 % it shows
// one of eight damage frames ("Barrel_Death_" 1..8, one per 5 % lost) and beer starts to leak
// from up to five holes (child sprites tagged 101..105); at 0 it breaks, which ends the game:
//   life < 1  -> the stored double "Number of Times Barrel Break" grows by 1, the play layer
//                stops the field (stopActionsForGameFailed(false)), the barrel turns inactive and
//                plays "Barrel_Death_" 9..18 at 0.07 s (the broken barrel stays); then the play
//                layer's gameFailedAction is scheduled once, 0.3 s later.
// A blow counts only while the barrel is active, the game is started and not failed, and no
// power-up runs. The break therefore happens once; a revive (`gameRevive`: sparkle, then reset)
// brings the barrel back whole but inactive until the play layer activates it again.
//
// The barrel's life carries over from stage to stage: each background owns a barrel, and at a
// stage change the next background's barrel takes the old one's life (`setBarrelProperty`).
// Only a revive or a new game (reset) restores it.
//
// Node: content size (0.5 w, 0.75 h) of the first barrel frame "Barrel_Attack_1" (w, h), anchor
// in the middle; the sprite sits at (0.5, 0.4) of that size, z 0. The physics body exists only
// between activateBarrel and deactivateBarrel: a 12-gon through (0.49 w cos a, 0.49 h sin a) of
// the node size for a = 0, -30, ... -330 degrees, default material, infinite mass, no rotation,
// category 0x40 and masks 0x04 (only zombies touch it; they decide what the touch means, the
// barrel keeps the default collision answers).
//
// Choices: activateBarrel also marks the barrel active (the tutorial's revive and each stage's
// start rely on it); the reset, the revive, each new damage frame and the break first stop what
// the sprite plays, so a shake still running can neither leave its last frame over the damage
// nor keep the current action at BARREL_HIT (it is back to BARREL_NORMAL). The last leak group
// (stage 6) is three jets at once, tags 103, 104 and 105; 104 and 105 are mirrored (flip x).
//
// Main thread only.

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_barrel_action.h"
#include "game/play/tmorl_collision_delegate.h"

namespace engine {
class Sprite;
}

class TMorlBarrel : public engine::Node, public TMorlCollisionDelegate {
public:
  static constexpr float kMaxLife = 100.0f;
  static constexpr int kFullLife = 100;
  static constexpr float kDamageThreshold = 0.4f;  // life ratio below which damage shows
  static constexpr float kDamageStep = 0.05f;      // life ratio per damage frame
  static constexpr int kFirstLeakTag = 101;
  static constexpr int kLastLeakTag = 105;
  static constexpr int kRecoverZOrder = 2;  // the revive sparkle, above the leaks
  static constexpr float kHitFrameDelay = 0.02f;       // shake and damage frames, s per frame
  static constexpr float kIntroFrameDelay = 0.04f;     // the menu shake
  static constexpr float kIntroPause = 0.3f;
  static constexpr float kBreakFrameDelay = 0.07f;
  static constexpr float kBreakWait = 0.3f;  // after the break, before gameFailedAction
  static constexpr float kLeakFrameDelay = 0.1f;
  static constexpr float kRecoverFrameDelay = 0.03f;
  static constexpr float kRecoverFade = 0.1f;
  static constexpr const char* kAttackFrames = "Barrel_Attack_";  // 1..5
  static constexpr const char* kDeathFrames = "Barrel_Death_";    // 1..8 damage, 9..18 break
  static constexpr const char* kLeakFrames = "Barrel_Leaking_";   // + kind + "_" + 1..3
  static constexpr const char* kRecoverFrames = "InGame_Recover_";  // 1..19
  // The one-shot timer key on the play layer.
  static constexpr const char* kGameFailedTimer = "gameFailedAction";

  // A new, autoreleased barrel (null when its picture cannot be made).
  static TMorlBarrel* getBarrel();

  virtual bool getObjectActive() const { return active_; }
  virtual void setObjectActive(bool active) { active_ = active; }
  virtual int getLifeValue() const { return life_; }

  float getLifeRatio() const { return lifeRatio_; }           // life / 100
  int getDamageStage() const { return damageStage_; }         // last damage frame shown, -1 none
  enumBarrelAction getCurrentAction() const { return currentAction_; }
  engine::Sprite* getBarrelSprite() const { return sprite_; }
  // The body outline point at `degrees` (counter-clockwise from +x), in node units around the
  // anchor: (0.49 w cos a, 0.49 h sin a).
  engine::Vec2 getBarrelPosition(float degrees) const;

  // --- field ------------------------------------------------------------------------------------
  void activateBarrel();    // active, shown, body added
  void deactivateBarrel();  // hidden, body removed
  void addPhysicsLayer();   // the body (once)
  void removePhysicsLayer();

  // --- damage -----------------------------------------------------------------------------------
  void reduceBarrelLife(int damage);
  // Only a change counts: BARREL_HIT plays the shake (with its sound) and comes back to
  // BARREL_NORMAL when it ends.
  void changeAnimation(enumBarrelAction action);
  // The damage frame of the current life, and the next missing leak group.
  void changeDeadAniamtionSprite();
  // A leak sprite of `leakKind` (1 or 2) at `relativePosition` (fractions of the node size),
  // looping its three frames; returned so that the caller may mirror it.
  engine::Sprite* poreAnimaiton(int leakKind, engine::Vec2 relativePosition, int z, int tag);
  void playBarrelShakeAnimation();  // behind the main menu, until stopped
  void stopBarrelShakeAnimation();
  void playDestoryAnimation();

  // --- life cycle -------------------------------------------------------------------------------
  void resetBarrelProperty();
  // Reset, then take over `other`'s life (and show its damage at once).
  void setBarrelProperty(TMorlBarrel* other);
  void resetBarrelForMainmenu();  // reset, active, no body
  void gameRevive();
  void reviveAnimationCallback();

protected:
  TMorlBarrel() = default;
  ~TMorlBarrel() override = default;

private:
  bool init();
  // Stops what the sprite plays and shows the whole barrel again.
  void showRestingFrame();

  engine::Sprite* sprite_ = nullptr;  // child
  float maxLife_ = kMaxLife;
  int life_ = kFullLife;
  float lifeRatio_ = 1.0f;
  float damageThreshold_ = kDamageThreshold;
  float damageStep_ = kDamageStep;
  int damageStage_ = -1;
  enumBarrelAction currentAction_ = BARREL_NORMAL;
  bool active_ = true;
};
