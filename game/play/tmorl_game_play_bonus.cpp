// Power-ups, bonus guns picked up in play and the retry bonuses of the result screen.

#include "engine/actions/actions.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_game_play_context.h"
#include "game/play/tmorl_player.h"

using namespace tmorl_play;

namespace {
constexpr int kBonusGunTutorialStep = 7;
}

void TMorlGamePlayBase::activatePowerup(int powerupType) {
  gameManager().setGamePaused(true);
  if (engine::Node* powerup = TMorlFieldSeams::powerups()->activatePowerup(powerupType)) addChild(powerup, kEffectZOrder);
  if (player_) player_->gamePaused();
  isPowerupActive_ = true;
}

void TMorlGamePlayBase::powerupCompleted() {
  isPowerupActive_ = false;
  if (!isWaveRunning()) return;
  gameManager().setGamePaused(false);
  if (player_) player_->gameResume();
  if (gameManager().getGameReviveCount() != 0) {
    if (player_) player_->activatePlayer();
    getCurrentBarrel()->setObjectActive(true);
  }
}

void TMorlGamePlayBase::setInGameGunPower(enumGunType gun, int shots) {
  bonusGun_ = gun;
  retryValue_ = shots;
}

void TMorlGamePlayBase::addInGameBonusGun() {
  if (isWaveRunning() || tutorialStep_ == kBonusGunTutorialStep) {
    menu().addUIForBonusGun(bonusGun_, retryValue_, true);
    gameManager().setPlayerGunByBonus(bonusGun_);
    if (player_) player_->playGunToggleAnimation(bonusGun_, false);
    sound().playPlayerGunToggleSFX();
    runGunSwitchShake(nullptr);
    return;
  }
  // The stage ended in the step the gun arrived: it waits for the next stage.
  menu().addUIForBonusGun(bonusGun_, retryValue_, false);
  addBonusGunPower(bonusGun_);
}

void TMorlGamePlayBase::reduceBullectCount() {
  --retryValue_;
  menu().updateBullectCount(retryValue_);
  if (retryValue_ > 0) return;
  if (player_) player_->playGunToggleAnimation(gameManager().getPreviousGun(), false);
  // The progress manager plays the gun-previous sound as it gives the player's own gun back.
  gameManager().setPlayerGunToDefault();
  energyBase_->resetGunCollected();
}

void TMorlGamePlayBase::addRetryPowerup(int count, enumHUDTypes type) {
  retryBonusKind_ = 1;
  retryValue_ = count;
  retryHUDType_ = type;
  retryBonusPending_ = true;
}

void TMorlGamePlayBase::addBonusGunPower(enumGunType gun) {
  retryBonusKind_ = 2;
  bonusGun_ = gun;
  retryBonusPending_ = true;
}

void TMorlGamePlayBase::clearRetryBonus() {
  retryBonusPending_ = false;
  retryBonusKind_ = 0;
  retryValue_ = 0;
}
