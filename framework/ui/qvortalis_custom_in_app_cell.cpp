// The cell's common part: making, selection, the rent and rank tables and the stage cell.
#include "framework/ui/qvortalis_custom_in_app_cell.h"

#include <algorithm>
#include <array>

#include "engine/events/notification_center.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/qvortalis_purchase_ledger.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_custom_in_app_view.h"
#include "framework/ui/qvortalis_in_app_shop.h"

namespace {

// Ordered by cell index, which is the gun number less one: gun 5 is at index 4 and costs 150.
constexpr std::array<int, 12> kRentCosts = {10, 30, 60, 100, 150, 300, 400, 600, 800, 1200, 2000, 4000};
// Upper end of the search in getUnlockingRank. The ladder's last unlock is at rank 21, so ranks 22
// to 27 add no gun.
constexpr int kLastRank = 27;
constexpr const char* kStageFont = "Boogaloo-Regular.otf";
constexpr float kStageFontSize = 28;

}  // namespace

const char* getCellPanelTypeName(enumCustomCellPanelTypes kind) {
  switch (kind) {
    case CELL_PANEL_STORE: return "CELL_PANEL_STORE";
    case CELL_PANEL_GUN: return "CELL_PANEL_GUN";
    case CELL_PANEL_STAGE: return "CELL_PANEL_STAGE";
    case CELL_PANEL_NONE: break;
  }
  return "CELL_PANEL_NONE";
}

int QvortalisCustomInAppCell::getRentCost(int index) {
  // The negative test comes before the cast, which would turn -1 into a huge index. Both -1 and 12
  // give 0.
  if (index < 0 || index >= static_cast<int>(kRentCosts.size())) return 0;
  return kRentCosts[static_cast<std::size_t>(index)];
}

// Lists only what the rank itself adds, not what earlier ranks gave: rank 5 returns gun 5 alone,
// and rank 2 returns nothing.
std::vector<int> QvortalisCustomInAppCell::getGunsUnlockedAtRank(int rank) {
  switch (rank) {
    case 1: return {1, 2, 3};
    case 3: return {4};
    case 5: return {5};
    case 8: return {6};
    case 10: return {7};
    case 13: return {8};
    case 16: return {9};
    case 19: return {10};
    case 21: return {11};
    default: return {};
  }
}

// Tries each rank in turn, starting one above the current rank and no lower than 1. For gun 5 at
// rank 3 it tests 4, then returns 5. Gun 2 at rank 1 gives 0, because its unlocking rank is not
// above the current one.
int QvortalisCustomInAppCell::getUnlockingRank(int gun, int currentRank) {
  // Bounded by the ladder: a gun no rank unlocks names no rank.
  for (int rank = std::max(currentRank + 1, 1); rank <= kLastRank; ++rank) {
    std::vector<int> guns = getGunsUnlockedAtRank(rank);
    if (std::find(guns.begin(), guns.end(), gun) != guns.end()) return rank;
  }
  return 0;
}

QvortalisCustomInAppCell* QvortalisCustomInAppCell::getInAppCell(QvortalisCustomInAppView* view) {
  return engine::autoreleased(new QvortalisCustomInAppCell(view));
}

QvortalisCustomInAppCell::QvortalisCustomInAppCell(QvortalisCustomInAppView* view) : view_(view) {
  setAnchorPoint({0.5f, 0.5f});
  setCascadeOpacityEnabled(true);
}

QvortalisCustomInAppCell::~QvortalisCustomInAppCell() {
  removeWatchVideoOffer();
  // A cell can go away while its rental is still showing, so its ledger entry is closed here too.
  QvortalisPurchaseLedger::close(rentalEntry_);
}

void QvortalisCustomInAppCell::setIsForStore(enumCustomCellPanelTypes kind) {
  // A second call is ignored, so the widgets are not built twice. The kind is stored before addUI,
  // which switches on it.
  if (panelKind_ != CELL_PANEL_NONE) return;
  panelKind_ = kind;
  addUI();
}

void QvortalisCustomInAppCell::addUI() {
  switch (panelKind_) {
    case CELL_PANEL_GUN: addGunUI(); break;
    case CELL_PANEL_STAGE: addStageUI(); break;
    case CELL_PANEL_STORE: {
      // The store cell only takes its panel's size here; its offer is added by setIdx.
      engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(kStorePanelFrame);
      setContentSize(frame ? frame->getOriginalSize() : engine::Size{});
      break;
    }
    case CELL_PANEL_NONE: break;
  }
}

// Needs the kind to be set already: on a cell of kind CELL_PANEL_NONE the index is stored and
// nothing is refreshed.
void QvortalisCustomInAppCell::setIdx(int index) {
  index_ = index;
  switch (panelKind_) {
    case CELL_PANEL_GUN: updateUIForGunPopup(); break;
    case CELL_PANEL_STAGE: updateUIForStage(); break;
    case CELL_PANEL_STORE: addWatchVideoBtn(); break;
    case CELL_PANEL_NONE: break;
  }
}

engine::Vec2 QvortalisCustomInAppCell::getBtnPosition(engine::Vec2 fraction) const {
  engine::Size size = getContentSize();
  return {size.width * fraction.x, size.height * fraction.y};
}

// --- selection ------------------------------------------------------------------------------------

void QvortalisCustomInAppCell::cellSelected() {
  // With interaction off the selection is frozen in both directions: flag, cost button and z order
  // all stay as they are.
  if (!userInteraction_) return;
  if (costBtn_) costBtn_->setUserInteractionEnable(true);
  selected_ = true;
  // Draws the selected cell over its neighbours, which cellUnselected puts back at 0.
  setLocalZOrder(2);
}

void QvortalisCustomInAppCell::cellUnselected() {
  if (!userInteraction_) return;
  if (costBtn_) costBtn_->setUserInteractionEnable(false);
  selected_ = false;
  setLocalZOrder(0);
}

void QvortalisCustomInAppCell::cellUnhighlight() {
  // Only asks the list to move; the selected flag changes in cellSelected, not here.
  if (!selected_ && view_) view_->moveToCell(this);
}

// --- the stage cell -------------------------------------------------------------------------------

void QvortalisCustomInAppCell::addStageUI() {
  // The size must be set first, since getBtnPosition works from it: the middle of 95 x 50 is
  // (47.5, 25).
  setContentSize(kStageCellSize);
  titleLabel_ = QvortalisGameManager::getInstance()->getLabel("", kStageFont, kStageFontSize, 0xFFFFFFu);
  titleLabel_->setPosition(getBtnPosition({0.5f, 0.5f}));
  addChild(titleLabel_);
}

void QvortalisCustomInAppCell::updateUIForStage() {
  if (!titleLabel_) return;
  if (index_ == 0) {
    titleLabel_->setString("Default");
    return;
  }
  // The cell index is used directly in the checkpoint list, so entry 0 is never shown; "Default"
  // takes its place. With checkpoints 1, 5 and 10, index 1 reads "Stage 5", while index 3 or the
  // reset value -1 leaves the title empty.
  std::vector<int> checkpoints = QvortalisInAppShop::get().getAllCheckPoint();
  const bool known = index_ > 0 && index_ < static_cast<int>(checkpoints.size());
  titleLabel_->setString(known ? "Stage " + std::to_string(checkpoints[static_cast<std::size_t>(index_)]) : "");
}
