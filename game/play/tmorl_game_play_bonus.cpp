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
  flow_.startPowerup();
}

void TMorlGamePlayBase::powerupCompleted() {
  flow_.endPowerup();
  if (!isWaveRunning()) return;
  gameManager().setGamePaused(false);
  if (player_) player_->gameResume();
  if (gameManager().getGameReviveCount() != 0) {
    if (player_) player_->activatePlayer();
    getCurrentBarrel()->setObjectActive(true);
  }
}

void TMorlGamePlayBase::setInGameGunPower(enumGunType gun, int shots) { retryBonus_.setInGameGun(gun, shots); }

void TMorlGamePlayBase::addInGameBonusGun() {
  const enumGunType gun = retryBonus_.getGun();
  if (isWaveRunning() || tutorial_.getStep() == kBonusGunTutorialStep) {
    menu().addUIForBonusGun(gun, retryBonus_.getValue(), true);
    gameManager().setPlayerGunByBonus(gun);
    if (player_) player_->playGunToggleAnimation(gun, false);
    sound().playPlayerGunToggleSFX();
    runGunSwitchShake(nullptr);
    return;
  }
  // The stage ended in the step the gun arrived: it waits for the next stage.
  menu().addUIForBonusGun(gun, retryBonus_.getValue(), false);
  addBonusGunPower(gun);
}

void TMorlGamePlayBase::reduceBullectCount() {
  const int shotsLeft = retryBonus_.useShot();
  menu().updateBullectCount(shotsLeft);
  if (shotsLeft > 0) return;
  if (player_) player_->playGunToggleAnimation(gameManager().getPreviousGun(), false);
  // The progress manager plays the gun-previous sound as it gives the player's own gun back.
  gameManager().setPlayerGunToDefault();
  energyBase_->resetGunCollected();
}

void TMorlGamePlayBase::addRetryPowerup(int count, enumHUDTypes type) { retryBonus_.addPowerup(count, type); }

void TMorlGamePlayBase::addBonusGunPower(enumGunType gun) { retryBonus_.addGun(gun); }
