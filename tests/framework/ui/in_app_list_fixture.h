#pragma once
// A stage for the in-app list's tests: the button stage (game manager, UI sheet, touches through
// the dispatcher) with a shop of planted facts in place of the game's, and a delegate that makes
// cells of one panel kind, each `cellWidth` wide along the strip, and records what it hears.

#include <string>
#include <vector>

#include "button_fixture.h"
#include "framework/ui/qvortalis_custom_in_app_cell.h"
#include "framework/ui/qvortalis_custom_in_app_view.h"
#include "framework/ui/qvortalis_in_app_shop.h"
#include "framework/ui/qvortalis_in_app_view_delegate.h"

namespace gt_testing {

class PlantedShop final : public QvortalisInAppShop {
public:
  int getCoins() override { return coins; }
  int getCurrentRank() override { return rank; }
  std::vector<int> getGunUnlockList() override { return unlocked; }
  std::string getRankTitle(int r) override { return "rank " + std::to_string(r); }
  std::string getGunTitle(int gun) override { return "gun " + std::to_string(gun); }
  std::string getGunAssetName(int gun) override;
  std::vector<int> getAllCheckPoint() override { return checkpoints; }
  bool getIsRewardVideoAvailable() override { return videoAvailable; }
  void showRewardVideoAds(std::function<void(bool)> done) override { done(false); }
  bool rentGun(int gun, int cost) override;

  int coins = 0;
  int rank = 1;
  std::vector<int> unlocked = {1, 2, 3};
  std::vector<int> checkpoints = {1};
  bool videoAvailable = false;
  std::vector<int> rented;  // guns paid for, in order
};

class ListDelegate final : public QvortalisInAppViewDelegate {
public:
  QvortalisCustomInAppCell* inAppCellatIndex(int index) override;
  engine::Size tableCellSizeForIndex(int) override { return {cellWidth, 60}; }
  void inAppCellTapped(QvortalisCustomInAppCell* cell) override { tapped.push_back(cell->getIdx()); }
  void inAppCellSetSelected(QvortalisCustomInAppCell* cell) override { selected.push_back(cell->getIdx()); }

  QvortalisCustomInAppView* view = nullptr;
  enumCustomCellPanelTypes kind = CELL_PANEL_STAGE;
  float cellWidth = 95;
  int made = 0;
  std::vector<int> tapped;
  std::vector<int> selected;
};

class InAppListTest : public ButtonTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // A horizontal list of `count` cells over `viewSize`, added at `origin` and filled.
  QvortalisCustomInAppView* makeList(int count, engine::Size viewSize = {300, 60}, engine::Vec2 origin = {100, 100});
  // Frames of 1/60 s for `seconds`.
  void runFor(float seconds);
  // The world point of a cell's centre.
  static engine::Vec2 cellCentre(QvortalisCustomInAppCell* cell);
  // A finger dragged from `from` by `by` in `steps` moves of one frame each, then lifted.
  void drag(engine::Vec2 from, engine::Vec2 by, int steps);

  PlantedShop shop;
  ListDelegate delegate;
};

}  // namespace gt_testing
