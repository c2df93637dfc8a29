/*
 * Gives the planted shop and the delegate their answers, and drives the in-app list with frames
 * and touches. The shop is in place from SetUp to TearDown; makeList ties the delegate to its view
 * before loading, since the delegate asks that view for reusable cells.
 */
#include "in_app_list_fixture.h"

#include "engine/app/director.h"

namespace gt_testing {

std::string PlantedShop::getGunAssetName(int gun) {
  static const char* names[] = {"",       "Drunkard", "Powerbolt",   "Electro",  "Sonar",    "Pepper",  "Plasma",
                                "Sniper", "Zombiespray", "Jumboice", "Skullbow", "Radical", "Ultimate"};
  // Guns count from 1, so the empty slot 0 only shifts the names; 0 or 13 gives an empty name.
  return gun >= 1 && gun <= 12 ? names[gun] : "";
}

bool PlantedShop::rentGun(int gun, int cost) {
  if (coins < cost) return false;
  coins -= cost;
  rented.push_back(gun);
  return true;
}

QvortalisCustomInAppCell* ListDelegate::inAppCellatIndex(int) {
  // A reused cell is handed back as it is, so `made` counts new cells only.
  if (QvortalisCustomInAppCell* reused = view->dequeueCell()) return reused;
  ++made;
  QvortalisCustomInAppCell* cell = QvortalisCustomInAppCell::getInAppCell(view);
  cell->setIsForStore(kind);
  return cell;
}

void InAppListTest::SetUp() {
  ButtonTest::SetUp();
  QvortalisInAppShop::fill(&shop);
}

void InAppListTest::TearDown() {
  QvortalisInAppShop::fill(nullptr);
  ButtonTest::TearDown();
}

QvortalisCustomInAppView* InAppListTest::makeList(int count, engine::Size viewSize, engine::Vec2 origin) {
  QvortalisCustomInAppView* view = QvortalisCustomInAppView::getInAppView(&delegate, count, viewSize);
  delegate.view = view;
  view->setDirection(engine::ScrollView::Direction::Horizontal);
  view->setBounceable(true);
  view->setPosition(origin);
  scene()->addChild(view);
  view->reloadData();
  return view;
}

void InAppListTest::runFor(float seconds) {
  // The slack stops rounding in the sum from adding a frame: 0.25 s runs 15 frames.
  for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) GameStateTest::frame(1.0f / 60);
}

engine::Vec2 InAppListTest::cellCentre(QvortalisCustomInAppCell* cell) {
  engine::Size size = cell->getContentSize();
  return cell->convertToWorldSpace({size.width / 2, size.height / 2});
}

void InAppListTest::drag(engine::Vec2 from, engine::Vec2 by, int steps) {
  down(7, from);
  for (int i = 1; i <= steps; ++i) {
    // Measured from the start, so the last move lands where the finger lifts.
    move(7, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
    GameStateTest::frame(1.0f / 60);
  }
  up(7, from + by);
}

}  // namespace gt_testing
