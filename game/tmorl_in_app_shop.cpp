#include "game/tmorl_in_app_shop.h"

#include "engine/base/log.h"
#include "game/play/tmorl_gun_table.h"
#include "game/rank_table.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_purse.h"

namespace {
TMorlGameManager* manager() { return TMorlGameManager::getInstance(); }
}  // namespace

int TMorlInAppShop::getCoins() { return manager()->getCoins(); }

int TMorlInAppShop::getCurrentRank() { return manager()->getCurrentRank(); }

std::vector<int> TMorlInAppShop::getGunUnlockList() {
  std::vector<int> guns;
  for (enumGunType gun : manager()->getGunUnlockList()) guns.push_back(gun);
  return guns;
}

std::string TMorlInAppShop::getRankTitle(int rank) { return ::getRankTitle(rank); }

std::string TMorlInAppShop::getGunTitle(int gun) { return TMorlGunTable::getDisplayName(gun); }

std::string TMorlInAppShop::getGunAssetName(int gun) { return TMorlGunTable::getAssetName(gun); }

std::vector<int> TMorlInAppShop::getAllCheckPoint() { return manager()->getAllCheckPoint(); }

bool TMorlInAppShop::getIsRewardVideoAvailable() { return manager()->getIsRewardVideoAvailable(); }

void TMorlInAppShop::showRewardVideoAds(std::function<void(bool watched)> done) {
  engine::logOnce("shop video", "In-app shop: no rewarded video can be played");
  if (done) done(false);
}

bool TMorlInAppShop::rentGun(int gun, int cost) {
  return isPlayableGun(gun) && TMorlPurse::rentGun(static_cast<enumGunType>(gun), cost);
}
