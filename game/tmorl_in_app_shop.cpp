/*
 * Answers the in-app list by passing its questions to the progress manager, gun table, rank table,
 * ads manager and purse. It keeps no state of its own, so answers are read afresh on each call.
 * Guns cross this boundary as plain ints and become enumGunType again only for a rental.
 */
#include "game/tmorl_in_app_shop.h"

#include "framework/services/qvortalis_ads_manager.h"
#include "game/play/tmorl_gun_table.h"
#include "game/rank_table.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_purse.h"
#include "game/tmorl_singletons.h"

namespace {
using TMorlSingletons::gameManager;
}  // namespace

int TMorlInAppShop::getCoins() { return gameManager().getCoins(); }

int TMorlInAppShop::getCurrentRank() { return gameManager().getCurrentRank(); }

std::vector<int> TMorlInAppShop::getGunUnlockList() {
  std::vector<int> guns;
  for (enumGunType gun : gameManager().getGunUnlockList()) guns.push_back(gun);
  return guns;
}

// The leading :: picks the free function; without it the name would find this method, which would
// call itself without end.
std::string TMorlInAppShop::getRankTitle(int rank) { return ::getRankTitle(rank); }

std::string TMorlInAppShop::getGunTitle(int gun) { return TMorlGunTable::getDisplayName(gun); }

std::string TMorlInAppShop::getGunAssetName(int gun) { return TMorlGunTable::getAssetName(gun); }

std::vector<int> TMorlInAppShop::getAllCheckPoint() { return gameManager().getAllCheckPoint(); }

bool TMorlInAppShop::getIsRewardVideoAvailable() { return gameManager().getIsRewardVideoAvailable(); }

void TMorlInAppShop::showRewardVideoAds(std::function<void(bool watched)> done) {
  QvortalisAdsManager::getInstance()->showRewardVideoAds([done = std::move(done)](bool watched) {
    if (done) done(watched);
  });
}

bool TMorlInAppShop::rentGun(int gun, int cost) {
  // The range test runs before the cast: gun 12 or 13 gives false and the purse is not asked.
  return isPlayableGun(gun) && TMorlPurse::rentGun(static_cast<enumGunType>(gun), cost);
}
