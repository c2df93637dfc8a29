/*
 * Holds a single pointer to the shop in place; get() reads it on every call and falls back to a
 * built-in shop when it is null, so callers never need a null check.
 */
#include "framework/ui/qvortalis_in_app_shop.h"

#include "engine/base/log.h"

namespace {

// The shop of a game that has put none in place.
class EmptyShop final : public QvortalisInAppShop {
public:
  int getCoins() override { return 0; }
  int getCurrentRank() override { return 1; }
  std::vector<int> getGunUnlockList() override { return {}; }
  std::string getRankTitle(int) override { return ""; }
  std::string getGunTitle(int) override { return ""; }
  std::string getGunAssetName(int) override { return ""; }
  std::vector<int> getAllCheckPoint() override { return {1}; }
  bool getIsRewardVideoAvailable() override { return false; }
  void showRewardVideoAds(std::function<void(bool)> done) override {
    // Answers before returning, so the caller still hears an outcome; calling an empty
    // std::function would throw.
    if (done) done(false);
  }
  bool rentGun(int, int) override {
    engine::logOnce("empty in-app shop", "In-app list: no shop in place, rentals are refused");
    return false;
  }
};

QvortalisInAppShop* gShop = nullptr;

}  // namespace

QvortalisInAppShop& QvortalisInAppShop::get() {
  // Built on first use and kept until exit; a reference already handed out does not follow a later
  // fill().
  static EmptyShop empty;
  return gShop ? *gShop : empty;
}

void QvortalisInAppShop::fill(QvortalisInAppShop* shop) { gShop = shop; }

bool QvortalisInAppShop::filled() { return gShop != nullptr; }
