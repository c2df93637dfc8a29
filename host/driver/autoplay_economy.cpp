// The autoplay bot's part in the coin economy: renting guns, refilling power-ups at 0 and picking
// the starting stage (see autoplay.h).
#include <algorithm>
#include <vector>

#include "app/qvortalis_scene.h"
#include "app/tmorl_ui_dump.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_purchase_ledger.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_custom_in_app_cell.h"
#include "framework/ui/qvortalis_custom_in_app_view.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/popups/tmorl_buy_power_up_popup.h"
#include "game/popups/tmorl_gun_select_popup.h"
#include "game/tmorl_game_manager.h"
#include "host/driver/autoplay.h"

namespace host {
namespace {

constexpr float kCarouselInset = 4.0f;  // points inside the list's edge

// The world centre of a node's box.
engine::Vec2 centreOf(const engine::Node& node) {
  engine::Size size = node.getContentSize();
  engine::Rect box = node.getNodeToWorldTransform().applyToRect(engine::Rect{0, 0, size.width, size.height});
  return {box.midX(), box.midY()};
}

// Whether a finger could press `button` now (visible all the way up, enabled).
bool canPress(const QvortalisCustomButton* button) {
  if (!button) return false;
  for (const auto& entry : listButtonsUnder(const_cast<QvortalisCustomButton*>(button)))
    if (entry.button == button) return entry.visible && entry.enabled && entry.onScreen;
  return false;
}

}  // namespace

bool Autoplay::steerCarousel(QvortalisCustomInAppView& list, int index, bool thenCost, const char* what) {
  if (list.isGliding() || !list.getUserInteraction()) return true;
  if (list.getZoomedIndex() == index) {
    QvortalisCustomInAppCell* cell = list.cellAtIndex(index);
    if (!thenCost) return false;
    if (!cell || !canPress(cell->getCostBtn())) return false;
    tap(centreOf(*cell->getCostBtn()), what);
    return true;
  }
  std::vector<QvortalisCustomInAppCell*> cells = list.getUsedCells();
  if (cells.empty()) return false;
  // The cell in sight nearest the wanted one: a tap glides it to the middle.
  QvortalisCustomInAppCell* nearest = *std::min_element(cells.begin(), cells.end(), [index](auto* a, auto* b) {
    return std::abs(a->getIdx() - index) < std::abs(b->getIdx() - index);
  });
  if (nearest->getIdx() == list.getZoomedIndex()) return false;
  // The part of the cell inside the list: a cell half out of sight takes touches only there.
  const engine::Rect view = list.getViewRect();
  engine::Vec2 at = centreOf(*nearest);
  at.x = std::clamp(at.x, view.minX() + kCarouselInset, view.maxX() - kCarouselInset);
  tap(at, "moved a carousel");
  return true;
}

bool Autoplay::onGunSelect(QvortalisPopupBase* popup) {
  auto* select = dynamic_cast<TMorlGunSelectPopup*>(popup);
  QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance();
  if (!select || !popups->getHasPopupAppeared()) return false;
  if (!QvortalisPurchaseLedger::entries().empty()) return true;  // a rental is showing
  if (economyScreen_ != popup) {
    economyScreen_ = popup;
    economyChoice_ = -1;
    TMorlGameManager* manager = TMorlGameManager::getInstance();
    // In the rent-gun lesson only the lesson's cell takes touches: it is the one choice.
    const bool lesson = select->getListView()->getForTutorial();
    std::vector<int> affordable;
    for (enumGunType gun : manager->getGunUnlockList()) {
      const int index = gun - 1;
      const int cost = QvortalisCustomInAppCell::getRentCost(index);
      if (index >= 0 && index < TMorlGunSelectPopup::kGunCount && cost > 0 && cost <= manager->getCoins() &&
          (!lesson || index == TMorlGunSelectPopup::kLessonIndex))
        affordable.push_back(index);
    }
    // The strongest gun the purse pays for: the later the gun, the harder it hits.
    if (!affordable.empty()) economyChoice_ = *std::max_element(affordable.begin(), affordable.end());
  }
  if (economyChoice_ < 0 || frame_ < nextTapFrame_) return economyChoice_ >= 0;
  return steerCarousel(*select->getListView(), economyChoice_, true, "rented a gun");
}

// The power-ups the bot refills, the most useful first: thunder hurts every zombie in play, the
// shock wave only pushes the nearest back, and the nuke waits for its rank.
static constexpr enumHUDTypes kRefillOrder[] = {HUD_THUNDER_POWERUP, HUD_SHOCKWAVE_POWERUP, HUD_NUKE_POWERUP};

bool Autoplay::onRefill(QvortalisPopupBase* popup) {
  auto* refill = dynamic_cast<TMorlBuyPowerUpPopUp*>(popup);
  QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance();
  if (!refill || !popups->getHasPopupAppeared()) return false;
  if (!QvortalisPurchaseLedger::entries().empty()) return true;  // a buy is showing
  if (frame_ < nextTapFrame_) return true;
  TMorlGameManager* manager = TMorlGameManager::getInstance();
  for (enumHUDTypes type : kRefillOrder) {
    const TMorlBuyPowerUpPopUp::Offer* offer = TMorlBuyPowerUpPopUp::offerFor(type);
    QvortalisCustomButton* button = refill->getButton(type);
    if (!offer || manager->getPowerupCount(type) > 0 || manager->getCoins() < offer->price || !canPress(button)) continue;
    tap(centreOf(*button), "refilled a power-up");
    return true;
  }
  return false;
}

bool Autoplay::pickStage(QvortalisScene& scene) {
  auto* menu = dynamic_cast<QvortalisMainMenuScene*>(scene.getCurrentScene());
  QvortalisCustomInAppView* picker = menu ? menu->getStagePicker() : nullptr;
  if (!picker || picker->getCellCount() < 2) return false;
  if (economyScreen_ != menu) {
    economyScreen_ = menu;
    economyChoice_ = 0;
  }
  if (frame_ < nextTapFrame_) return true;
  return steerCarousel(*picker, economyChoice_, false, "picked a starting stage");
}

bool Autoplay::refillAtZero(DriverInput& input, QvortalisScene& scene, TMorlGameManager& manager) {
  if (refillStage_ == manager.getWaveCount() || frame_ < nextTapFrame_) return false;
  auto* menu = dynamic_cast<QvortalisGameMenuScene*>(scene.getCurrentScene());
  if (!menu || !manager.getGameStarted()) return false;
  const int rank = manager.getCurrentRank();
  for (enumHUDTypes type : kRefillOrder) {
    const TMorlBuyPowerUpPopUp::Offer* offer = TMorlBuyPowerUpPopUp::offerFor(type);
    const int rankNeeded = type == HUD_THUNDER_POWERUP ? 1 : type == HUD_NUKE_POWERUP ? 3 : 0;
    QvortalisCustomButton* button = menu->getPowerupButton(type);
    if (!offer || rank < rankNeeded || manager.getPowerupCount(type) > 0 || manager.getCoins() < offer->price ||
        !canPress(button))
      continue;
    // Once a stage: the popup pauses the game.
    refillStage_ = manager.getWaveCount();
    release(input);
    tap(centreOf(*button), "opened the refill for a power-up at 0");
    return true;
  }
  return false;
}

}  // namespace host
