#pragma once
// The zombie base: what every zombie on the play field has in common, whatever its kind.
//
// `TMorlZombieBase` is a node of the zombie layer (TMorlZombieControlLayer), which creates the
// zombies through the concrete classes' factories (TMorlNormalZombie::getNormalZombie,
// TMorlMediumZombie::getMediumZombie, and through its seams TMorlBossZombie::getBossZombie and
// TMorlPitZombie::getPitZombie) and does the bookkeeping when they die. The base owns:
//   - the kind's constants (tmorl_zombie_kind_table.h): walking speed = visible width / a uniform
//     draw of the kind's speed divisor, attack value and attack delay, health, coins; halved
//     speed and attack in the tutorial. A kind with a zero divisor or no walk frames (the pit
//     zombie, an unknown kind) stands: speed 0, walk frame delay 0, no walk animation;
//   - the placement on the spawn rectangle around the screen (farther out the more zombies are
//     alive), and the walk-in: every frame until the zombie stands inside the visible rectangle,
//     after which onEnterScreen() runs once through a call action;
//   - the contact filter and the reactions (players, the barrel, bullets, other zombies), always
//     deferred to a call action on the zombie, never run inside the physics step;
//   - damage, the death hand-off to the corpse (TMorlDeadZombieAnimation, tmorl_zombie_death.h),
//     the nuke, the thunder strike (velocity saved and given back), the shock-wave push, the
//     wandering spline path, energy eating and the shadow.
// It also is the walking zombie that the normal and medium kinds share (their rows of the kind
// table and its walker traits): the walk at the barrel, the barrel and old-man strokes
// (`playAttackAnimation`, repeated by `changeZombieAnimation` while the action stands), the
// flinch when shot, the wandering of the Mini and the Blindfolded zombie, and the shock-wave and
// thunder reactions. The concrete classes add what is their own (the throwers and the eater of
// the medium kinds, the tutorial's lesson at a normal zombie's entry) by overriding the virtual
// operations.
//
// Actions (`getZombieAction`): 1 walk, 2 pushed, 3 push (the barrel), 4 pull (the barrel), 5 to 7
// attack (7 also strokes the barrel), 8 throw, 9 take projectile, 10 eat, 11 death, 12 initial.
//
// Masses: the family's walking mass while walking (50 normal, 200 medium), 99999 while attacking,
// eating, throwing or handling a projectile, so that nothing can shove it then.
//
// The zombie takes part in play (`getObjectActive`) only between its entry on the screen and its
// death, and not while it is pushed or thunder-stunned. The state behind the operations lives in
// three small parts: TMorlZombieStats (the numbers drawn for it, its health),
// TMorlZombiePresence (waiting, in play, pushed, stunned, gone; off screen; wandering) and
// TMorlZombieContactState (touching the old man or the barrel). Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/play/tmorl_aim_target.h"
#include "game/play/tmorl_bullet_target.h"
#include "game/play/tmorl_collision_delegate.h"
#include "game/play/tmorl_powerup_target.h"
#include "game/play/tmorl_powerup_types.h"
#include "game/zombies/tmorl_zombie_base_strokes.h"
#include "game/zombies/tmorl_zombie_contact_state.h"
#include "game/zombies/tmorl_zombie_presence.h"
#include "game/zombies/tmorl_zombie_stats.h"
#include "game/zombies/tmorl_zombie_types.h"

namespace engine {
class Sprite;
class PhysicsBody;
}  // namespace engine

class TMorlDeadZombieAnimation;
class TMorlZombieControlLayer;

enum enumZombieAction : int {
  ACTION_NONE = 0,
  ACTION_WALK = 1,
  ACTION_PUSHED = 2,
  ACTION_PUSH = 3,
  ACTION_PULL = 4,
  ACTION_ATTACK = 5,
  ACTION_ATTACK_SECOND = 6,
  ACTION_ATTACK_BARREL = 7,  // an attack stroke that lands on the barrel
  ACTION_THROW = 8,
  ACTION_TAKE_PROJECTILE = 9,
  ACTION_EAT = 10,
  ACTION_DEATH = 11,
  ACTION_INITIAL = 12,
};

class TMorlZombieBase : public engine::Node,
                        public TMorlCollisionDelegate,
                        public TMorlAimTarget,
                        public TMorlBulletTarget,
                        public TMorlPowerupTarget {
public:
  static constexpr int kShadowTag = 100;
  static constexpr int kEnergyEatingTag = 102;
  static constexpr int kEffectZOrder = 20;
  static constexpr int kShadowZOrder = -5;
  static constexpr int kIndicatorTagFirst = 5001;  // the aiming sensors' tags start here
  static constexpr float kHeldMass = 99999.0f;     // attacking, eating, throwing
  static constexpr float kOffScreenSpeedFactor = 3.0f;
  static constexpr float kContactEndDelay = 0.2f;  // s before leaving the player or barrel counts
  static constexpr float kSpawnMargin = 0.05f;     // of the screen, outside its edge
  static constexpr float kSpawnSpan = 1.1f;
  static constexpr float kTutorialSpawnMargin = 0.05f;  // inside the edge in the tutorial
  static constexpr float kTutorialSpawnSpan = 0.95f;
  static constexpr float kSpawnStepPerZombie = 0.01f;  // farther out per zombie alive
  static constexpr int kMaxAliveForRush = 15;          // walk-in at 3x while alive <= min(W, 15)
  static constexpr float kThunderNearFactor = 0.4f;    // of the visible width
  static constexpr float kThunderNearDamage = 30;
  static constexpr float kThunderFarDamage = 50;
  static constexpr float kForceMoveFactor = 0.6f;  // of the visible width, re-placed beyond it
  static constexpr int kCardinalPoints = 10;
  static constexpr const char* kFlashPrefix = "Thunder_Flash_";
  static constexpr const char* kShockPrefix = "Thunder_Shock_";
  static constexpr float kFlashRotation = 135;
  static constexpr std::uint8_t kShadowOpacity = 102;
  static constexpr float kShadowSizeFactor = 0.55f;
  // The timer key of the end of wandering, on the node.
  static constexpr const char* kStopCardinalTimer = "stopCardinalMove";

  // --- getters ----------------------------------------------------------------------------------
  bool getCardinalMove() const override { return presence_.isWandering(); }
  bool getHittingPlayer() const override { return contacts_.touchingPlayer(); }
  bool getHittingBarrel() const override { return contacts_.touchingBarrel(); }
  int getAttackValue() const override { return stats_.attackValue; }
  bool getObjectActive() const override { return presence_.isActive(); }
  enumZombieType getZombieType() const override { return zombieType_; }
  virtual enumZombieCategoryType getCategoryType() const { return categoryType_; }
  virtual int getCoinRelease() const { return stats_.coins; }

  // --- the reactions (the walkers' by default; the concrete classes add their own) --------------
  // The per-frame broadcast, observed while the zombie wanders: it turns along its path.
  virtual void gameManagerUpdate(engine::Ref* sender);
  // In play from here: the entry sound, then the walk at the barrel or, for a wanderer, the path.
  virtual void onEnterScreen();
  // walkTowardsCentre with the family's walking mass.
  virtual void playWalkAnimation();
  virtual void moveTowardsBarrel();
  // The current gun's bullet-hit effect.
  virtual void playHitAnimation();
  virtual void onCollidedWithPlayer();
  virtual void onCollidedWithBarrel();
  // The bullet's damage; at 0 health the death, else the flinch and the gun's effect sound.
  virtual void onCollidedWithBullet(float damage);
  virtual void onCollidedWithShield();
  // A wanderer leaves its path and walks at the barrel.
  virtual void stopCardinalMove(float dt);
  // The shock-wave push and the thunder strike, with the family's numbers.
  void affectedByPowerup(enumPowerupTypes type) override;

  // --- strokes --------------------------------------------------------------------------------
  // Faces `target` and plays the action's stroke (push, pull or attack, the old man's double
  // strike included), landing with attackAnimationCallback, resting attackDelay, then
  // changeZombieAnimation.
  void playAttackAnimation(engine::Vec2 target);
  void attackAnimationCallback();
  // Plays what the action asks for while the zombie is in play.
  virtual void changeZombieAnimation();

  // --- contacts (the collision manager's calls) -------------------------------------------------
  bool contactBegin(engine::Node* other) override;
  void contactEnd(engine::Node* other) override;
  TMorlAimTarget* aimTarget() override { return this; }

  // --- splash damage (TMorlBulletTarget) --------------------------------------------------------
  void healthReduceByBullet(int damage) override;

  // --- operations -------------------------------------------------------------------------------
  void reduceHealthBy(float amount);
  void playDeathAnimation();
  void funcCallToDeadZombieAnimaion();
  void removeAdditionalObject();
  void removeZombie();
  void removeByNukePowerup() override;
  void forceMoveZombie();
  void eatEnergy();
  void changeSpriteColor(const engine::Color3B& color);
  void pushAnimationCompleted();
  void createCardinalPath();
  void playThunderEffect(float scale);
  void playLightFlashEffect(float scale);
  void playShockEffect(float scale);
  void playReduceThunderHealth();
  // `from` is a world point (the screen centre for the shock wave).
  void pushZombie(engine::Vec2 from, float fraction, float duration);
  // Faces `target` (a point of the zombie's parent): the sprite's top points at it.
  void rotateZombie(engine::Vec2 target);
  void setZombiePosition(float angle);

  // --- state for the concrete classes, the tests and the statistics -----------------------------
  float getHealth() const { return stats_.health; }
  float getWalkSpeed() const { return stats_.walkSpeed; }            // points per second
  float getWalkFrameDelay() const { return stats_.walkFrameDelay; }  // s per walk frame
  float getAttackDelay() const { return stats_.attackDelay; }        // s
  int getSpawnAngle() const { return spawnAngle_; }
  bool getOutsideScreen() const { return presence_.isOutsideScreen(); }
  bool getThunderStunned() const { return presence_.isStunned(); }
  engine::Vec2 getSavedVelocity() const { return presence_.getSavedVelocity(); }
  TMorlZombiePresence::State getPresence() const { return presence_.getState(); }
  int getZombieAction() const { return zombieAction_; }
  engine::Vec2 getEnterPosition() const { return enterPosition_; }
  engine::Sprite* getBodySprite() const { return bodySprite_; }
  // The zombie layer this zombie belongs to, or null (a zombie outside one counts 0 alive).
  TMorlZombieControlLayer* getControlLayer() const;
  // Zombies alive: the layer's generated - killed count.
  int zombiesAlive() const;
  // The stage number W (the progress manager's wave count, at least 1).
  int waveNumber() const;
  // The walk-in rush holds: zombies alive <= min(W, 15).
  bool fewZombiesAlive() const;

protected:
  TMorlZombieBase() = default;
  ~TMorlZombieBase() override;

  void initBase(enumZombieType kind);
  void addGameConstant();
  void calculateWalkAnimationSpeed();
  void addShadow(engine::Vec2 anchor);
  // The node's content becomes a square of side `factor` x bodySprite width, with a circle body of
  // half that radius whose centre sits at the shadow anchor; the shadow goes there too.
  void addBodyAndShadow(float factor, engine::Vec2 anchor);
  // Walking (both walking classes): face the centre, mass `walkingMass`, velocity towards the
  // centre x walkSpeed (x 3 while outside and few are alive) unless wandering, and the walk
  // animation once, then `playWalkAnimation` again. A zombie with no walk frames stands.
  void walkTowardsCentre(float walkingMass);
  // Plays `stroke` on bodySprite (all its other animations stop): frames 1 to the hit frame,
  // `land`, with `twice` frames up to the second hit frame and `land` again, the remaining
  // frames, `rest` seconds, then `done`. A stroke without frames runs `done` at once.
  void playStroke(const TMorlZombieStroke& stroke, bool twice, std::function<void()> land, float rest,
                  std::function<void()> done);
  // The frames of `stroke` forwards (or backwards), then `done`, on bodySprite.
  void playFrames(const TMorlZombieStroke& stroke, bool backwards, std::function<void()> done);
  // The current gun's bullet-hit effect over the zombie (TMorlGunTable::getBulletHitEffect).
  void playGunHitEffect();
  // --- rules shared by the walking classes (tmorl_zombie_base_walking.cpp) ----------------------
  // The wanderers' entry (Mini, Blindfolded): the family's wander z-order; they wander on the
  // spline path unless few zombies are alive, and stop after 5 s per zombie alive.
  void startWandering();
  // Each frame of wandering: the top points along the motion since the remembered position.
  void turnAlongPath();
  // Creation of a walker of `kind` at the spawn angle `angle`: the kind's constants, the
  // "_Walk_1" body with its physics body and shadow, placed and walking. False without the art.
  bool initWalker(enumZombieType kind, float angle);
  // walk, push or pull (towards the centre), attack (towards the old man).
  void playCurrentAction();
  // Pull from the upper half (bearing from the centre at most 180 degrees), else push.
  enumZombieAction barrelAction() const;
  // A stroke lands: the attack sound, then the barrel (push, pull, 7) or the old man (attack)
  // takes the attack value. A blow that takes the old man's energy from above 0 to 0 or below
  // adds 1 to the stored "Zombie Killed Count of " + kind name.
  void landStroke();
  // The old man's track spot in the zombie's parent space (the centre without a player).
  engine::Vec2 playerPosition() const;
  void tellPlayerChangeFocus();
  // Stops the body and makes it unshovable (attacks, eating, throwing).
  void holdStill();
  // The body's velocity, or (0, 0) without one.
  void setBodyVelocity(engine::Vec2 velocity);
  void setBodyMass(float mass);
  // Stops actions and timers of the node and of bodySprite.
  void stopEverything();
  // Takes the body out of the physics world.
  void dropBody();
  // The corpse at this zombie's place, in its parent at z 1000; null without the art or a parent.
  TMorlDeadZombieAnimation* makeCorpse(bool copyTag);
  // The zombie's world position inside the visible rectangle.
  bool insideScreen() const;
  engine::Vec2 screenCentreInParent() const;
  void observeFrames();
  void stopObservingFrames();
  void update(float dt) override;
  // A zombie taken off the field (a stage cleared, a new game) is gone, even while a reference
  // (the aim's lists, a queued reaction) keeps the node: nobody may aim at it or count it in play.
  void onExit() override;
  void onContactBegin(engine::Node* other);
  void onContactEnd(engine::Node* other);

  TMorlZombieStats stats_;
  TMorlZombiePresence presence_;
  TMorlZombieContactState contacts_;
  int spawnAngle_ = 0;
  int zombieAction_ = ACTION_NONE;
  engine::Vec2 enterPosition_;  // where it entered the screen
  enumZombieType zombieType_ = ZOMBIE_NONE;
  enumZombieCategoryType categoryType_ = CATEGORY_NONE;
  engine::Sprite* bodySprite_ = nullptr;  // a child
  engine::Vec2 previousPosition_;  // where a wanderer was at its last turn
};
