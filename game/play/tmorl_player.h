#pragma once
// The old man: he runs clockwise round his beer barrel, stands and shoots while a finger is held
// on the screen, jumps to any point of the track on a swipe and turns by himself to the zombie
// the automatic aim picks (tmorl_auto_focus_shoot.h).
//
// The node tree. `TMorlPlayer` is the player node itself: a square of side 1.5 R (R = the current
// background's track radius), anchor (0.5, 0.5), at the screen centre, i.e. on the barrel. Its
// rotation is where on the track the man stands: 0 puts him right of the barrel, and the engine
// turns clockwise, so rotation -a puts him at the angle a (counter-clockwise degrees). The run
// round the barrel is this node turning +360 degrees every lap time, forever.
//   track spot     (0.95, 0.5) x side: 0.675 R right of the centre, where the man stands
//   facing node    an empty (1, 1) node on the track spot (`getPlayerNode`); its rotation turns
//                  the man towards a target without moving him
//   body sprite    "Player_Idel_1" on the facing node's centre, anchor (0.5, 0.25), rotation -90
//                  (the art faces its -y, so with both rotations 0 he looks straight outwards)
//   shadow         "Shadow" on the body's centre, z -1
//   gun            TMorlPlayerGun for the body's size, a child of the body; it mirrors each action
//   two sensors    TMorlCollisionIndicator and TMorlLongFocusIndicator, children of this node on
//                  the track spot, so they turn with the run and not with the facing
//   body           a circle of radius 0.7 x the body sprite's width centred on the track spot
//                  (density 1, restitution 0, friction 1), infinite mass, no rotation, the player
//                  masks (category 0x80, contact test and collision 0x88): it orbits the barrel
//                  with the node
//
// Each frame (the game manager's "QvortalisGameManager Update"), while active, not switching
// guns, the game started and not failed: nothing while he plays a shot or a hurt; a finger down
// (the play layer's getUserTapped) while not shooting stops him where he is and starts shooting
// (releaseBullet at once, then every getBulletDelay seconds); the finger up while not walking
// stops the shooting and, unless an attacker holds him, starts the run: at once, or 1 s later
// while the turned flag is set (set by a jump, a turn or a revive; cleared by changeFocus and at
// the end of a gun switch).
//
// Facing (trunPlayerTowards): the facing node turns the short way to
// absoluteAngle(int(-player rotation - a)), a = the bearing of the focus zombie from the track
// spot, both in world space; 0.02 s towards attackers, 0.2 s otherwise.
//
// Hits, energy and the end of the man: hitByZombie / hitByProjectile take int(damage) from the
// play layer's energy (changeEnergyValue) and play the hurt; when the energy is gone the play
// layer calls playPlayerDeathAnimaiton, and 1.18 s later its gameFailedAction runs (a one-shot
// timer on the play layer).
//
// The gun switch (playGunToggleAnimation): the gun in hand fades to opacity 76 in 0.3 s, then the
// gun node takes the new gun and its picture shrinks from scale 3 to 1 in 0.3 s, after which
// gunToggleAnimationCompleted plays the gun's name. Movement and shooting wait meanwhile.
//
// The state behind the operations: TMorlPlayerLife (taking part or why not), TMorlPlayerMotionState
// (standing, running, shooting; turned), TMorlPlayerFocus (the target, held by an attacker) and
// TMorlPlayerActionState (the body's animation, a gun switch).
//
// The intro run's smoke puff, the tutorial step after a swipe and the in-game menu (its
// hideUIForGame at the kick, the end of a revive) are reached through TMorlFieldSeams
// (tmorl_field_seams.h). Timers are this node's own (keys below), so they pause with it. Main
// thread only.

#include <cstdint>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_collision_delegate.h"
#include "game/play/tmorl_player_action.h"
#include "game/play/tmorl_player_action_state.h"
#include "game/play/tmorl_player_focus.h"
#include "game/play/tmorl_player_life.h"
#include "game/play/tmorl_player_motion_state.h"
#include "game/tmorl_gun_types.h"

namespace engine {
class Sprite;
}

class TMorlCollisionIndicator;
class TMorlLongFocusIndicator;
class TMorlPlayerGun;

class TMorlPlayer : public engine::Node, public TMorlCollisionDelegate {
public:
  static constexpr float kSideRatio = 1.5f;          // side / track radius
  static constexpr engine::Vec2 kTrackSpot{0.95f, 0.5f};  // fractions of the side
  static constexpr engine::Vec2 kKickSpot{0.855f, 0.5f};  // the facing node during the kick
  static constexpr float kBodyRadiusRatio = 0.7f;    // body circle radius / body sprite width
  static constexpr float kTurnedRunDelay = 1.0f;     // s, the run after a jump or a turn
  static constexpr float kAttackTurnTime = 0.02f;    // s, facing an attacker
  static constexpr float kTurnTime = 0.2f;           // s, facing anything else, and turning back
  static constexpr float kTurnBackDelay = 1.0f;      // s, a glance at a zombie ahead
  static constexpr float kBloodDelay = 0.37333f;     // s into the hurt
  static constexpr float kDeathSpriteDelay = 0.18f;  // s
  static constexpr float kGameFailedDelay = 1.0f;    // s after the death sprite
  static constexpr float kKickWait = 0.1f;           // s before the kick frames
  static constexpr float kKickFrameDelay = 0.04f;
  static constexpr float kKickCompletedDelay = 0.3f;  // s after the kick frames
  static constexpr float kChanceOfLooking = 0.1f;
  static constexpr float kChanceOfBreathing = 0.1f;
  static constexpr int kEnergyEffectTag = 1001;
  static constexpr int kFirstSmokeTag = 101;
  static constexpr int kLastSmokeTag = 105;
  static constexpr int kDeathPuffZOffset = 5;  // above the facing node's z
  static constexpr std::uint8_t kGunFadeOpacity = 76;
  static constexpr float kGunToggleTime = 0.3f;
  static constexpr float kGunToggleScale = 3.0f;
  static constexpr int kTutorialJumpSteps[2] = {10, 14};
  static constexpr engine::Vec2 kTutorialJumpPoint{0.8f, 0.2f};  // screen fractions

  // Timer keys on this node.
  static constexpr const char* kRunTimer = "rotatePlayerFromTimer";
  static constexpr const char* kShotTimer = "releaseBullet";
  static constexpr const char* kTurnBackTimer = "resetFromFocusZombie";
  static constexpr const char* kBloodTimer = "playBloodSplot";
  static constexpr const char* kDeathSpriteTimer = "changeToDeathSprite";
  static constexpr const char* kKickCompletedTimer = "kickBarrelAnimationCompleted";
  // The one-shot timer key on the play layer.
  static constexpr const char* kGameFailedTimer = "gameFailedAction";

  // A new, autoreleased player for the play layer's current track; null when the play layer or
  // the body frame is missing.
  static TMorlPlayer* getPlayer();

  virtual enumPlayerAction getPlayerAnimation() const { return action_.getAction(); }
  virtual void setPlayerAnimation(enumPlayerAction action) { action_.setAction(action); }
  virtual bool getObjectiveActive() const { return life_.isActive(); }
  // The facing node.
  virtual engine::Node* getPlayerNode() const { return facingNode_; }

  // --- state ------------------------------------------------------------------------------------
  bool getShooting() const { return motion_.isShooting(); }
  bool getWalking() const { return motion_.isRunning(); }
  bool getTurned() const { return motion_.getTurned(); }
  bool getGunSwitching() const { return action_.isGunSwitching(); }
  bool getHeldByAttacker() const { return focus_.isHeld(); }
  engine::Node* getFocusZombie() const { return focus_.get(); }
  TMorlPlayerLife::State getLifeState() const { return life_.getState(); }
  engine::Sprite* getBodySprite() const { return bodySprite_; }
  TMorlPlayerGun* getPlayerGun() const { return gun_; }
  // The gun the man holds (the gun node shows it).
  enumGunType getGunInHand() const;
  TMorlCollisionIndicator* getCollisionIndicator() const { return collisionIndicator_; }
  TMorlLongFocusIndicator* getLongFocusIndicator() const { return longFocusIndicator_; }
  // The track spot in this node's content space.
  engine::Vec2 getTrackSpot() const;

  // --- movement and focus -----------------------------------------------------------------------
  void activatePlayer();
  void jumpPlayerByUser(float angle);  // degrees, counter-clockwise from +x
  void rotatePlayerFromTimer(float dt);
  void trunPlayerTowards(float duration);
  void turnTowardsZombie();
  void resetFromFocusZombie(float dt);
  void changeFocus(engine::Node* zombie);
  void forceCheckAutoFocus(engine::Node* zombie);
  void turnForAboutToCollide(engine::Node* zombie);
  void stopMovingByAttackZombie(engine::Node* zombie, bool force);
  void startMovingByClearingZombie();
  // The track spot in the play layer's space.
  engine::Vec2 getPlayerPosition() const;
  // Player rotation + facing rotation (clockwise degrees): the man faces -getPlayerRotation().
  float getPlayerRotation() const;
  // The body sprite's size.
  engine::Size getPlayerContentSize() const;
  // Seconds per lap round the barrel: the gun's lap time.
  float getPlayerSpeed() const;

  // --- shooting ---------------------------------------------------------------------------------
  void releaseBullet(float dt);

  // --- damage -----------------------------------------------------------------------------------
  void hitByZombie(float damage);
  void hitByProjectile(float damage);
  void reduceHealth(int amount);

  // --- animations -------------------------------------------------------------------------------
  void playPlayerAnimation(enumPlayerAction action);
  void animationCompleted();
  void playEnergyAnimation();
  void playGunToggleAnimation(enumGunType gun, bool onlyIfActive);
  void gunToggleAnimationCompleted(enumGunType gun);
  void chagnePlayerGun();
  void playBloodSplot(float dt);
  void playPlayerDeathAnimaiton();
  void changeToDeathSprite(float dt);
  void playKickBarrelAniamtion();

  // --- life cycle -------------------------------------------------------------------------------
  void gamePaused();
  void gameResume();
  void gameFailed();
  void gameRevive();
  void reviveAnimationCallback();
  void waveCompleted();
  void resetPlayer();
  void powerupActivate(int powerupType);
  // The tutorial's fresh start of a lesson: reset, shown and active, facing `facingRotation`
  // (0: his normal way round the track).
  void actionForGameTutorial(float facingRotation);

protected:
  TMorlPlayer() = default;
  ~TMorlPlayer() override;

private:
  bool init(float trackRadius);
  void addBody();
  void observeFrames();
  void gameManagerUpdate();
  // The per-frame decision (steps 2 and 3 of the frame).
  void startShooting();
  void startWalking();
  void cancelMoveTimers();
  // Stops the actions and timers of this node and of the body sprite.
  void stopEverything();
  void clearMovingState();
  void removeDeathSmoke();
  // The gun node's side (tmorl_player_weapon.cpp).
  bool addGun(engine::Size bodySize);
  float gunLapTime() const;
  float gunBulletDelay() const;
  void tellGun(enumPlayerAction action);
  void setGunVisible(bool visible);
  void resetGun();
  void showIdleFrame();
  void setFacingRotation(float rotation);
  // The sprite frames of `action` once, then animationCompleted.
  void runBodyAnimation(enumPlayerAction action);
  // A sprite of the frames prefix + 1 .. prefix + frames, at `delay`, on `parent`.
  engine::Sprite* addEffect(engine::Node* parent, const std::string& prefix, int frames, float delay,
                            bool loop);

  float side_ = 0;
  engine::Node* facingNode_ = nullptr;  // children (kept by the tree)
  engine::Sprite* bodySprite_ = nullptr;
  TMorlPlayerGun* gun_ = nullptr;
  TMorlCollisionIndicator* collisionIndicator_ = nullptr;
  TMorlLongFocusIndicator* longFocusIndicator_ = nullptr;

  TMorlPlayerLife life_;
  TMorlPlayerMotionState motion_;
  TMorlPlayerFocus focus_;
  TMorlPlayerActionState action_;
};
