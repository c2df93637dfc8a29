/*
 * Writes the bonus into shared fields, where value_ holds whichever was set last, a refill amount
 * or a shot count.
 */
#include "game/play/tmorl_retry_bonus.h"

void TMorlRetryBonus::addPowerup(int amount, enumHUDTypes type) {
  kind_ = POWERUP_REFILL;
  value_ = amount;
  hudType_ = type;
  pending_ = true;
}

// value_ keeps its old number until setInGameGun sets the shots.
void TMorlRetryBonus::addGun(enumGunType gun) {
  kind_ = BONUS_GUN;
  gun_ = gun;
  pending_ = true;
}

void TMorlRetryBonus::setInGameGun(enumGunType gun, int shots) {
  gun_ = gun;
  value_ = shots;
}

void TMorlRetryBonus::clear() {
  pending_ = false;
  kind_ = NONE;
  value_ = 0;
}
