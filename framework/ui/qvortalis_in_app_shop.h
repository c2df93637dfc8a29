#pragma once
// What the in-app list's cells need to know of the game: the purse, the rank ladder, the guns,
// the checkpoints and the rewarded video.
//
// The framework's cells (qvortalis_custom_in_app_cell.h) cannot see the game above them; the
// game implements this interface and the launch wiring puts it in place (`fill`). Until then,
// and after it is emptied again, the cells reach a shop that knows nothing: no coins, rank 1, no
// guns unlocked, only the first stage, no video, and every rental refused (it logs once).
//
// rentGun is the whole of a rental's payment: it checks the purse, takes the rent and puts the
// gun in the player's hands in one step, or changes nothing. Main thread only.

#include <functional>
#include <string>
#include <vector>

class QvortalisInAppShop {
public:
  virtual ~QvortalisInAppShop() = default;

  // The shop in place (the empty one when none is).
  static QvortalisInAppShop& get();
  // Not owned; it must outlive its place here. Null empties the place.
  static void fill(QvortalisInAppShop* shop);
  static bool filled();

  virtual int getCoins() = 0;
  virtual int getCurrentRank() = 0;
  virtual std::vector<int> getGunUnlockList() = 0;
  // "" outside the ladder.
  virtual std::string getRankTitle(int rank) = 0;
  // "Drunkard's Gun" ...; "" for no gun.
  virtual std::string getGunTitle(int gun) = 0;
  // The name the gun's frames start with ("Drunkard" ...); "" for no gun.
  virtual std::string getGunAssetName(int gun) = 0;
  virtual std::vector<int> getAllCheckPoint() = 0;
  virtual bool getIsRewardVideoAvailable() = 0;
  // Plays a rewarded video; `done(true)` when it was watched to the end.
  virtual void showRewardVideoAds(std::function<void(bool watched)> done) = 0;
  // Pays `cost` and equips `gun` (to be shown when play resumes) when the purse holds at least
  // `cost`; otherwise false and nothing changes.
  virtual bool rentGun(int gun, int cost) = 0;
};
