/*
 * Sells gun rentals, power-ups and revives for coins: each purchase goes through pay(), and goods
 * are handed over only once it has succeeded.
 */
#include "game/tmorl_purse.h"

#include <algorithm>

#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"

namespace TMorlPurse {
namespace {

// Takes `price` from the purse when it holds that much.
bool pay(int price) {
  if (!canAfford(price)) return false;
  // setCoins takes a change, not a new total: a price of 200 is passed as -200.
  TMorlGameManager::getInstance()->setCoins(-price);
  return true;
}

}  // namespace

// A negative price is refused because pay() would otherwise add coins.
bool canAfford(int price) { return price >= 0 && TMorlGameManager::getInstance()->getCoins() >= price; }

bool rentGun(enumGunType gun, int cost) {
  // The gun is tested before pay(), so an unplayable one costs nothing.
  if (!isPlayableGun(gun) || !pay(cost)) return false;
  if (TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer()) field->setChangeGunByPopup(true);
  TMorlGameManager::getInstance()->setPlayerGunByRent(gun);
  return true;
}

std::optional<int> buyPowerup(enumHUDTypes type, int price) {
  if (type < HUD_SHOCKWAVE_POWERUP || type > HUD_NUKE_POWERUP || !pay(price)) return std::nullopt;
  TMorlGameManager* manager = TMorlGameManager::getInstance();
  // With 97 in stock, 97 + 5 = 102 is cut to 99.
  const int count = std::min(manager->getPowerupCount(type) + kPowerupsPerBuy, kPowerupCap);
  manager->updatePower(type, count);
  return count;
}

bool payRevive(int cost) { return pay(cost); }

}  // namespace TMorlPurse
