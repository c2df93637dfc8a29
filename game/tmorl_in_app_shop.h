#pragma once
// The game's answers to the in-app list's cells (framework/ui/qvortalis_in_app_shop.h): the
// progress manager's coins, rank, unlocked guns and checkpoints, the gun table's names and the
// rank ladder's titles. Rentals are paid through the purse (tmorl_purse.h).
//
// Rewarded videos: the shop answers with the progress manager's availability flag; asked to play
// one while none can be played, it answers "not watched" at once (and logs once).

#include "framework/ui/qvortalis_in_app_shop.h"

class TMorlInAppShop final : public QvortalisInAppShop {
public:
  int getCoins() override;
  int getCurrentRank() override;
  std::vector<int> getGunUnlockList() override;
  std::string getRankTitle(int rank) override;
  std::string getGunTitle(int gun) override;
  std::string getGunAssetName(int gun) override;
  std::vector<int> getAllCheckPoint() override;
  bool getIsRewardVideoAvailable() override;
  void showRewardVideoAds(std::function<void(bool watched)> done) override;
  bool rentGun(int gun, int cost) override;
};
