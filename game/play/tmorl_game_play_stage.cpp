// The start of a stage: the player appears, speaks, gets his retry bonus, and the stage begins.

#include <string>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/ui/qvortalis_shake.h"
#include "game/check_points.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_game_play_bubble_texts.h"
#include "game/play/tmorl_game_play_context.h"
#include "game/play/tmorl_parallax_bg.h"
#include "game/play/tmorl_player.h"
#include "game/play/tmorl_player_bubble.h"

using namespace tmorl_play;

namespace {

constexpr float kBubbleStay = 1.5f;      // seconds on screen before fading
constexpr float kBubbleFade = 0.5f;
constexpr float kNoBubbleWait = 1.5f;
constexpr float kPowerupBonusWait = 0.7f;
constexpr const char* kRetryBonusTimer = "checkForRetyBonus";
constexpr const char* kZombieCountTimer = "checkForZombieCount";
constexpr const char* kPowerupPopupTimer = "showTutorialPowerupPopup";
constexpr float kPowerupTutorialRadius = 0.28f;
constexpr const char* kEnergyEffectFrame = "Barrel_Energy_";

bool storedFlag(const char* key) { return QvortalisUserDefault::getInstance()->getBoolForKey(key); }

}  // namespace

void TMorlGamePlayBase::pushIntroZombie() {
  currentBG_->stopBarrelIntroAnimation();
  tmorl_play::zombies().pushIntroZombie();
  runAction(QvortalisShake::create(0.21f, 20.0f));
}

// The player is made on the first call and reused afterwards. Everything that leads to the wave
// hangs on showPlayerBubble at the end, so the early return below stops the whole start, though
// the barrel has been activated by then.
void TMorlGamePlayBase::showGameUI() {
  currentBG_->activateBarrle();
  if (!player_) {
    player_ = TMorlPlayer::getPlayer();
    if (!player_) {
      // Without his sprite frames there is no old man, and no stage to play.
      engine::log("TMorlGamePlayBase: the player could not be made; the stage does not start");
      return;
    }
    addChild(player_, kPlayerZOrder);
  }
  player_->setVisible(true);
  player_->gameResume();
  if (!tutorial_.hasTutorial()) menu().showUIForGame();
  showPlayerBubble();
}

// There are three ways out. A guided stage is paused and waits in its popup, with no wave set
// going here. Otherwise checkForRetyBonus comes next, after 1.5 s in silence or after 1.5 + 0.5 =
// 2.0 s with a bubble.
void TMorlGamePlayBase::showPlayerBubble() {
  if (tutorial_.hasTutorial()) {
    tutorial_.setStep(0);
    pauseForLesson();
    tutorial_.setPopup(tutorial().showGamePlayTutorial(getCurrentPlayerPosition()));
    sound().playPlayerBubbleSFX();
    return;
  }
  int stage = gameManager().getWaveCount();
  // Stage 1 speaks without a draw; on later stages an even random number, about half the time,
  // makes him speak.
  bool speaks = stage == 1 || engine::random32() % 2 == 0;
  if (!speaks) {
    scheduleOnce([this](float) { checkForRetyBonus(); }, kRetryBonusTimer, kNoBubbleWait);
    return;
  }
  engine::Sprite* bubble = TMorlPlayerBubble::create(std::string(pickBubbleText(stage, engine::random32())));
  bubble->setPosition(getCurrentPlayerPosition());
  addChild(bubble, kEffectZOrder);
  // The stage start hangs on this sequence: if it were stopped before the call, checkForRetyBonus
  // would not be reached from here and the wave would not begin.
  bubble->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kBubbleStay), engine::FadeOut::create(kBubbleFade),
       engine::CallFunc::createWith(this, &TMorlGamePlayBase::checkForRetyBonus), engine::RemoveSelf::create()}));
  sound().playPlayerBubbleSFX();
}

// At most one bonus is played, with the refill tested first, and each path calls
// showCheckPointPopup once. The bonus is not consumed here but in startWave, when the stage is
// under way.
void TMorlGamePlayBase::checkForRetyBonus() {
  if (retryBonus_.isPending(TMorlRetryBonus::POWERUP_REFILL)) {
    menu().playPowerupAddAnimation(retryBonus_.getValue(), retryBonus_.getHUDType());
    sound().playBoosterWaveAddSFX();
    runAction(engine::Sequence::create({engine::DelayTime::create(kPowerupBonusWait),
                                        engine::CallFunc::createWith(this, &TMorlGamePlayBase::showCheckPointPopup)}));
    return;
  }
  if (retryBonus_.isPending(TMorlRetryBonus::BONUS_GUN)) {
    const enumGunType gun = retryBonus_.getGun();
    if (gameManager().getWaveCount() == flow_.getStartingStage())
      gameManager().setPlayerGunByRent(gun);
    else
      gameManager().setPlayerGunByBonus(gun);  // an in-game gun carried over from the last stage
    player_->playGunToggleAnimation(gun, false);
    sound().playPlayerGunToggleSFX();
    // The callback holds a counted reference, so the layer stays alive for as long as the shake
    // keeps the callback.
    engine::RefPtr<TMorlGamePlayBase> self(this);
    runGunSwitchShake([self] { self->showCheckPointPopup(); });
    return;
  }
  showCheckPointPopup();
}

// No popup is opened here: the checkpoint is stored if it is new, and the wave starts in the same
// call.
void TMorlGamePlayBase::showCheckPointPopup() {
  // Every fifth stage becomes a checkpoint the first time a game reaches it: it is stored, and the
  // next game (a retry, or Play with it picked on the main menu) starts there.
  TMorlGameManager& manager = gameManager();
  const int stage = manager.getWaveCount();
  // Only a stage above the highest checkpoint counts. With 10 as the highest, reaching 5 or 10
  // again stores nothing, while 15 is stored.
  if (!tutorial_.hasTutorial() && isCheckPointStage(stage) && stage > manager.getMaxCheckPoint())
    manager.setSelectedCheckPoint(stage);
  startWave();
}

void TMorlGamePlayBase::startWave() {
  TMorlGameManager& manager = gameManager();
  bool startingStage = manager.getWaveCount() == flow_.getStartingStage();
  if (startingStage) menu().playHandAnimation();
  flow_.startStage();
  manager.setGameStarted(true);
  energy_.show();

  // The effect must exist before the barrel starts releasing: releaseEnergyAniamtion returns at
  // once without it, and then makes no energy object.
  createEnergyReleaseEffect();
  tmorl_play::zombies().createGameZombie();
  energyBase_->startReleasingEnergy();
  player_->activatePlayer();
  manager.setGamePaused(false);

  // The gun selection is offered only if a popup manager already exists, on the starting stage,
  // with a play count of at least 1, and when neither a popup gun change nor a checkpoint start is
  // recorded in flow_.
  QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance();
  if (popups && startingStage && manager.getGamePlayCount() >= 1 && !flow_.getChangeGunByPopup() &&
      !flow_.getStartedFromCheckpoint())
    popups->showPopup(POPUP_GUN_SELECT);
  if (manager.getWaveCount() >= 2 &&
      (!storedFlag(QvortalisStoredKeys::kPlayedShockWaveTutorial) ||
       !storedFlag(QvortalisStoredKeys::kPlayedThunderTutorial) ||
       !storedFlag(QvortalisStoredKeys::kPlayedNukeTutorial)))
    checkforPowerupTutorial();

  // The gun selection test above reads the start options, so they are spent only after it.
  flow_.startOptionsSpent();
  retryBonus_.consume();
}

// --- power-up lessons ---------------------------------------------------------------------------

void TMorlGamePlayBase::checkforPowerupTutorial() {
  // A lesson pauses the stage until the tutorial's popup resumes it.
  if (!tutorial().canTeachPowerups()) return;
  const bool teach = tutorial_.choosePowerupLesson(storedFlag(QvortalisStoredKeys::kPlayedShockWaveTutorial),
                                                   storedFlag(QvortalisStoredKeys::kPlayedThunderTutorial),
                                                   gameManager().getCurrentRank());
  // The first look at the field comes after 5 s; checkForZombieCount then re-arms itself every
  // second until enough zombies are near.
  if (teach) scheduleOnce([this](float dt) { checkForZombieCount(dt); }, kZombieCountTimer, 5.0f);
}

// A failed game ends the polling, as no new timer is set. With 3 zombies needed and 2 near, the 1
// s timer is set again; with 3 near, the lesson begins.
void TMorlGamePlayBase::checkForZombieCount(float) {
  if (gameManager().getGameFailure()) return;
  const int near = static_cast<int>(tmorl_play::zombies().getAllZombie(gameManager().getCenterScreen(), kPowerupTutorialRadius).size());
  if (near < tutorial_.zombiesNeededForLesson()) {
    scheduleOnce([this](float dt) { checkForZombieCount(dt); }, kZombieCountTimer, 1.0f);
    return;
  }
  menu().showUIForTutorial(tutorial_.getPowerupLesson());
  tutorial_.setPowerupPopup(tutorial().createPowerupTutorial());
  // The popup goes into both slots: showTutorialPowerupPopup reads the power-up one, and
  // endPowerupLesson removes the popup through the general one and clears both.
  tutorial_.setPopup(tutorial_.getPowerupPopup());
  gameManager().setGamePaused(true);
  gamePausedAction();
  // Zombies move under physics, so the pause flag alone would not hold them. endPowerupLesson sets
  // the speed back to 1.
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::of(this)) world->setSpeed(0);
  // This timer has to fire while the stage is paused, since it is what opens the lesson.
  scheduleOnce([this](float) { showTutorialPowerupPopup(); }, kPowerupPopupTimer, 0.3f);
}

void TMorlGamePlayBase::showTutorialPowerupPopup() {
  tutorial_.setStep(tutorial_.powerupLessonStep());
  tutorial().showTutorialForPowerup(tutorial_.getPowerupPopup(), tutorial_.getPowerupLesson(),
                                    gameManager().getScreenPosition(tutorial_.powerupLessonPoint()));
}

// --- the energy-release effect ------------------------------------------------------------------

void TMorlGamePlayBase::createEnergyReleaseEffect() {
  // startTutorial makes an effect too, so any earlier one is removed first; otherwise its sprite
  // would stay on the zombie layer with no pointer to it.
  removeEnergyReleaseEffect();
  // The sprite starts without a picture; its frames come from releaseEnergyAniamtion.
  energyReleaseEffect_ = engine::Sprite::create();
  energyReleaseEffect_->setPosition(gameManager().getScreenPosition(0.5f, 0.51f));
  energyReleaseEffect_->setScale(2.0f);
  zombieLayer_->addChild(energyReleaseEffect_);
}

// Clearing the pointer makes a second call harmless and tells releaseEnergyAniamtion that there is
// nothing to play.
void TMorlGamePlayBase::removeEnergyReleaseEffect() {
  if (!energyReleaseEffect_) return;
  energyReleaseEffect_->removeFromParent();
  energyReleaseEffect_ = nullptr;
}

// The energy object is made after the frames, 10 x 0.1 = 1.0 s in. A call within that second
// starts the effect afresh, and the run it cuts short makes no object.
void TMorlGamePlayBase::releaseEnergyAniamtion() {
  if (!energyReleaseEffect_) return;
  energyReleaseEffect_->stopAllActions();
  // The last run ended faded out and hidden, so visibility and opacity are both restored before
  // the next.
  energyReleaseEffect_->setVisible(true);
  energyReleaseEffect_->setOpacity(255);
  // The reference keeps the energy base alive until the sequence is released.
  engine::RefPtr<TMorlEnergyBase> releaser(energyBase_);
  energyReleaseEffect_->runAction(engine::Sequence::create(
      {gameManager().getSpriteAnimation(kEnergyEffectFrame, 10, 0.1f, false),
       engine::CallFunc::create([releaser] { releaser->createEnergyObject(); }), engine::FadeOut::create(0.3f),
       engine::Hide::create()}));
  sound().playBarrelEnergyReleaseSFX();
}
