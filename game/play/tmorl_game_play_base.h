#pragma once
// The play field: the layer on which every stage of a game is played.
//
// `TMorlGamePlayBase` is made once per run (`getGamePlayLayer()`, which also builds its content)
// and lives as a child of the base scene (z 4). It owns, with these z-orders:
//   next background -2 (hidden until a stage change), current background -1 (TMorlParallaxBG,
//   each with its theme, track and barrel), bullets 10, zombies 20, player 30, power-up, speech
//   bubble and kick effect 31, projectiles 40, face icons 100, fog 999 (TMorlFogLayer, shown in
//   play only), shadow effect 1000 ("BG_ShadowEffect" tinted black, scale 2.6, used for fades),
//   and the physics contact router (TMorlCollisionManager). The energy and coin releasers
//   (TMorlEnergyBase, TMorlCoinBase) are children of the base scene at z 11.
//
// A game, as the layer drives it (a stage is called a wave in the operation names):
//   uiForGameMenu     the progress manager restarts the game; energy 100 of 100; the intro run
//   showGameUI        the barrel activates, the player shows; a speech bubble (stage 1 always,
//                     later stages when random32() is even) or a 1.5 s wait
//   checkForRetyBonus a pending retry bonus: power-ups refilled (0.7 s) or a bonus gun (0.6 s)
//   showCheckPointPopup outside the guided game, a stage that is a multiple of 5 above the highest
//                     checkpoint becomes a checkpoint (stored, and the next game's start)
//   startWave         zombies, energy releaser, player active, game un-paused
//   gameCompletedAction (the stage's last zombie died) -> 0.5 s -> happy face (1.5 s) ->
//                     playerFallback: the old man jumps back over the barrel and kicks it ->
//                     the barrel slides out -> changeWave: the backgrounds scroll in 0.7 s ->
//                     swapBG: the new background's barrel slides in (0.5 s + 0.5 s) -> showGameUI
//   failure           changeEnergyValue reaching 0 (byZombie) or the barrel breaking:
//                     stopActionsForGameFailed -> gameFailedAction: dead or sad face -> the
//                     revive offer; gameRevive or actionOnGameOver
// The state behind the operations lives in four small parts, which this layer coordinates:
//   TMorlEnergyMeter    the beer energy and the HUD's bar (tmorl_energy_meter.h). When it runs out
//                       the first time in a game, the stored double "Number of Times Player Turn
//                       into Zombie" grows by 1 and the failure starts; later hits of a failed
//                       game change nothing more
//   TMorlRetryBonus     the bonus the next stage opens with, the shots of a bonus gun in hand
//   TMorlTutorialState  the guided game's step and popup, the power-up lessons
//   TMorlStageFlow      running or cleared, the failure, the power-up, the start options
//
// The HUD and the popup manager are called directly; the zombie layer, the in-game menu, the
// power-ups, the intro run and the tutorial through TMorlFieldSeams (tmorl_field_seams.h).
// Timing uses actions and one-shot timers on this layer. Main thread only.

#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"
#include "framework/qvortalis_hud_types.h"
#include "game/play/tmorl_energy_meter.h"
#include "game/play/tmorl_retry_bonus.h"
#include "game/play/tmorl_stage_flow.h"
#include "game/play/tmorl_tutorial_state.h"
#include "game/tmorl_gun_types.h"

namespace engine {
class Action;
class Sprite;
}

class TMorlBarrel;
class TMorlCoinBase;
class TMorlEnergyBase;
class TMorlFogLayer;
class TMorlParallaxBG;
class TMorlPlayer;

class TMorlGamePlayBase : public engine::Layer {
public:
  // z-orders inside the layer.
  static constexpr int kNextBGZOrder = -2;
  static constexpr int kCurrentBGZOrder = -1;
  static constexpr int kBulletZOrder = 10;
  static constexpr int kZombieZOrder = 20;
  static constexpr int kPlayerZOrder = 30;
  static constexpr int kIntroZOrder = 30;  // inside the current background
  static constexpr int kEffectZOrder = 31;  // power-up, bubble, kick effect
  static constexpr int kProjectileZOrder = 40;
  static constexpr int kFaceZOrder = 100;
  static constexpr int kFogZOrder = 999;
  static constexpr int kShadowZOrder = 1000;
  static constexpr int kReleaserZOrder = 11;  // in the base scene
  static constexpr int kTutorialPopupZOrder = 45;  // in the in-game menu
  static constexpr int kWhiteFlashZOrder = 50;     // in the base scene

  static constexpr float kMaxEnergy = TMorlEnergyMeter::kFullEnergy;

  // The layer, made and built (loadClass) on the first call, autoreleased: the base scene's
  // child reference keeps it.
  static TMorlGamePlayBase* getGamePlayLayer();
  // The layer if it exists, without making one.
  static TMorlGamePlayBase* getExistingGamePlayLayer() { return instance_; }
  // Takes the layer and its releasers out of the scene (tests, shutdown).
  static void destroyInstance();

  // --- what the field is made of ----------------------------------------------------------------
  TMorlParallaxBG* getCurrentBG() const { return currentBG_; }
  TMorlParallaxBG* getNextBG() const { return nextBG_; }
  TMorlBarrel* getCurrentBarrel() const;
  TMorlBarrel* getNextBarrel() const;
  // The current background's track radius (points).
  float getTrackRadius() const;
  // Each background's default standing point, in this layer's space.
  engine::Vec2 getCurrentPlayerPosition() const;
  engine::Vec2 getNextPlayerPosition() const;
  engine::Node* getZombieLogicBase() const { return zombieLayer_; }
  engine::Node* getProjectileLayer() const { return projectileLayer_; }
  engine::Node* getBulletLayer() const { return bulletLayer_; }
  TMorlFogLayer* getFogLayer() const { return fogLayer_; }
  engine::Sprite* getShadowEffect() const { return shadowEffect_; }
  // Null until the first stage and after going back to the main menu.
  TMorlPlayer* getPlayer() const { return player_; }
  TMorlEnergyBase* getEnergyBase() const { return energyBase_; }
  TMorlCoinBase* getCoinBase() const { return coinBase_; }
  // The energy-release effect of the running stage, or null.
  engine::Sprite* getEnergyReleaseEffect() const { return energyReleaseEffect_; }

  // --- state ------------------------------------------------------------------------------------
  float getMaxEnergyLevel() const { return energy_.getMax(); }
  float getCurrentEnergyLevel() const { return energy_.getCurrent(); }
  bool getIsPowerupActive() const { return flow_.isPowerupActive(); }
  bool getUserTapped() const { return userTapped_; }
  void setUserTapped(bool tapped) { userTapped_ = tapped; }
  bool getChangeGunByPopup() const { return flow_.getChangeGunByPopup(); }
  void setChangeGunByPopup(bool change) { flow_.setChangeGunByPopup(change); }
  bool getHasTutorial() const { return tutorial_.hasTutorial(); }
  void setHasTutorial(bool tutorial) { tutorial_.setHasTutorial(tutorial); }
  int getTutorialStep() const { return tutorial_.getStep(); }  // -1: no tutorial
  void setTutorialStep(int step) { tutorial_.setStep(step); }
  bool getHasTutorialDelayTouch() const { return tutorial_.getDelayTouch(); }
  void setHasTutorialDelayTouch(bool delay) { tutorial_.setDelayTouch(delay); }
  engine::Node* getTutorialPopup() const { return tutorial_.getPopup(); }
  // The pending retry bonus's amount, or the remaining shots of an in-game bonus gun.
  int getRetryValue() const { return retryBonus_.getValue(); }
  bool getRetryBonusPending() const { return retryBonus_.isPending(); }
  int getRetryBonusKind() const { return retryBonus_.getKind(); }  // 1 power-ups, 2 bonus gun
  enumHUDTypes getRetryHUDType() const { return retryBonus_.getHUDType(); }
  enumGunType getBonusGun() const { return retryBonus_.getGun(); }
  bool getStartedFromRetry() const { return flow_.getStartedFromRetry(); }
  bool getStartedFromCheckpoint() const { return flow_.getStartedFromCheckpoint(); }
  // The main menu's choice of a checkpoint to start from (no gun selection then).
  void setStartedFromCheckpoint(bool fromCheckpoint) { flow_.setStartedFromCheckpoint(fromCheckpoint); }
  bool getFailureHandled() const { return flow_.isFailureShown(); }
  bool getFailedByZombie() const { return flow_.failedByZombie(); }
  enumHUDTypes getPowerupTutorialType() const { return tutorial_.getPowerupLesson(); }
  // True from startWave until the stage's last zombie died (gameCompletedAction).
  bool isWaveRunning() const { return flow_.isRunning(); }

  // --- menu side --------------------------------------------------------------------------------
  void uiForMainMenu();
  void uiBackToMainMenu();
  void uiForGameMenu();
  // Fades the shadow to 255 (ease out) or 153 (ease in) and scales the layer to `scale`.
  void playUITransitionAnimation(float duration, float scale, bool fadeIn);
  // The same fade; the layer scales to scale + overshoot in 0.8 d, then to scale in 0.2 d.
  void playUIBounceAnimation(float duration, float scale, float overshoot, bool fadeIn);
  void gamePausedAction();
  void gameResumeAction();
  void jumpPlayerByUser(float angle);  // degrees, counter-clockwise from +x
  void activatePowerup(int powerupType);  // 1 shock wave, 2 thunder, 3 nuke
  void gameRevive();
  void actionOnGameOver();

  // --- result popup -----------------------------------------------------------------------------
  void addRetryPowerup(int count, enumHUDTypes type);
  void addBonusGunPower(enumGunType gun);
  void gameStartsFromRetry() { flow_.setStartedFromRetry(); }

  // --- field objects ----------------------------------------------------------------------------
  void changeEnergyValue(float delta);
  void stopActionsForGameFailed(bool byZombie);
  void gameFailedAction(float dt);
  void gameCompletedAction();
  void powerupCompleted();
  void reduceBullectCount();
  void setInGameGunPower(enumGunType gun, int shots);
  void addInGameBonusGun();
  void releaseEnergyAniamtion();
  // Removes every zombie (and the energy-release effect) from the zombie layer.
  void clearZomibieLayer();

  // --- the guided game (tmorl_game_play_tutorial.cpp) -------------------------------------------
  // Play begins after the greeting: no retry bonus, the energy shown, the game started and
  // running, the player active, and the energy releaser starting 0.8 s later.
  void startTutorial();
  // A lesson holds the game: paused as a popup pauses it, physics stopped, and touches held back
  // for 0.5 s (delay-touch).
  void pauseForLesson();
  // The power-up lesson is over: its popup goes, and no lesson runs.
  void endPowerupLesson();

  // --- power-up lessons -------------------------------------------------------------------------
  void checkforPowerupTutorial();
  void checkForZombieCount(float dt);
  void showTutorialPowerupPopup();
  void restartTutorial();

  // --- the steps of the stage flow (each leads to the next) -------------------------------------
  void pushIntroZombie();
  void showGameUI();
  void showPlayerBubble();
  void checkForRetyBonus();
  void showCheckPointPopup();
  void startWave();
  void uiForWaveTransmit();
  void playerFallback();
  void kickBarrelAnimationCompleted();
  void moveBarrelCompleted();
  void changeWave(float duration);
  void swapBG();

protected:
  TMorlGamePlayBase();
  ~TMorlGamePlayBase() override;

private:
  void loadClass();
  void createEnergyReleaseEffect();
  void removeEnergyReleaseEffect();
  // The shadow's fade to 255 (ease out) or 153 (ease in), and the layer's scaling in its place.
  void fadeShadowAndScale(float duration, bool fadeIn, engine::Action* scaling);
  // Shows a face icon at the centre, growing to 5 while fading out over 1.5 s, then `then`.
  void playFaceIcon(const std::string& frame, std::function<void()> then);
  // The screen shake of a gun switch: 0.3 s wait, 0.3 s shake of strength 15, then `then`.
  void runGunSwitchShake(std::function<void()> then);

  static TMorlGamePlayBase* instance_;

  TMorlParallaxBG* currentBG_ = nullptr;  // children
  TMorlParallaxBG* nextBG_ = nullptr;
  TMorlFogLayer* fogLayer_ = nullptr;
  engine::Sprite* shadowEffect_ = nullptr;
  engine::Sprite* energyReleaseEffect_ = nullptr;  // child of the zombie layer while a stage runs
  engine::Node* zombieLayer_ = nullptr;
  engine::Node* projectileLayer_ = nullptr;
  engine::Node* bulletLayer_ = nullptr;
  TMorlPlayer* player_ = nullptr;
  TMorlEnergyBase* energyBase_ = nullptr;  // children of the base scene, kept by this layer too
  TMorlCoinBase* coinBase_ = nullptr;

  bool userTapped_ = false;
  TMorlEnergyMeter energy_;
  TMorlRetryBonus retryBonus_;
  TMorlTutorialState tutorial_;
  TMorlStageFlow flow_;
};
