#pragma once
// The energy releaser: while a stage runs, the barrel throws out a beer drop every 10 s (and once
// per stage, from stage 2 on, perhaps a bonus gun), and the old man's beer energy drains by one
// point per second.
//
// `TMorlEnergyBase` is a layer (anchor (0.5, 0.5)) lying unscaled over the screen in the base
// scene at z 11; the play layer makes one per run (`getEnergyBase()` makes a new one) and adds
// it. Its children are the drops (TMorlEnergy, tmorl_energy.h) and their flying icons.
//
//   startReleasingEnergy  (each stage's start) releasing; observe "QvortalisGameManager Update"
//                         (registering again is a no-op); one drop at once and then every 10 s;
//                         unless the player carries a bonus gun (getHasBonusGun), from stage 2
//                         on: gun collected cleared and runBonusGunTimer once after
//                         rangeRandi(20, 70) whole seconds.
//   createEnergyAnimation the play layer's releaseEnergyAniamtion, which calls
//                         createEnergyObject midway: a new beer drop, if still releasing.
//   gameManagerUpdate     each frame while releasing, unless the game is paused: the play layer's
//                         changeEnergyValue(-getUpdateDelta()).
//   runBonusGunTimer      if still releasing, the gift gun is not the Radical gun, the player has
//                         no bonus gun and none was thrown out this stage: gun collected, and a
//                         gun drop at z 10.
//   resetGunCollected     (the bonus gun is used up, or a zombie ate its drop) gun collected
//                         cleared, a pending runBonusGunTimer cancelled and, from stage 2 on,
//                         scheduled again after rangeRandi(20, 70) s.
//   stopReleasingEnergy   not releasing, no observing, every action and timer of the layer stopped.
//   collectAllEnergy      (stage cleared) as stop, then the k-th drop (k = 1, 2, ...) is collected
//                         after k x 0.01 s: it flies to the HUD and is credited.
//   backToMainmenu        as stop, resumed, every drop removed.
//   gamePaused/gameResume z 5 and paused with every child / resumed and z 11 again.
//
// Timer keys below are this layer's own, so they stop with it. Main thread only.

#include "engine/scene/layer.h"

class TMorlEnergyBase : public engine::Layer {
public:
  static constexpr int kZOrder = 11;        // in the base scene
  static constexpr int kPausedZOrder = 5;   // below the in-game menu's pause panels
  static constexpr int kGunZOrder = 10;     // a gun drop among the drops
  static constexpr float kReleaseInterval = 10.0f;  // s between drops
  static constexpr int kBonusGunEarliest = 20;      // s, first draw of the gun timer
  static constexpr int kBonusGunLatest = 70;
  static constexpr int kFirstBonusGunWave = 2;
  static constexpr float kCollectStagger = 0.01f;  // s per drop at the stage's end
  static constexpr const char* kReleaseTimer = "createEnergyAnimation";
  static constexpr const char* kBonusGunTimer = "runBonusGunTimer";

  // A new, autoreleased releaser.
  static TMorlEnergyBase* getEnergyBase();

  bool getReleasing() const { return releasing_; }
  // A bonus gun has been thrown out this stage.
  bool getGunCollected() const { return gunCollected_; }

  void startReleasingEnergy();
  void stopReleasingEnergy();
  void createEnergyAnimation(float dt);
  void createEnergyObject();
  void runBonusGunTimer(float dt);
  void resetGunCollected();
  void collectAllEnergy();
  void gamePaused();
  void gameResume();
  void backToMainmenu();
  void gameManagerUpdate();

protected:
  TMorlEnergyBase() = default;
  ~TMorlEnergyBase() override;

private:
  // Not releasing, not observing, no actions or timers.
  void stopEverything();
  void scheduleBonusGun();

  bool releasing_ = false;
  bool gunCollected_ = false;
};
