// The main menu's stage picker: the starting stages in a small carousel.
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_custom_in_app_cell.h"
#include "framework/ui/qvortalis_custom_in_app_view.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/tmorl_game_manager.h"

namespace {
constexpr float kMarkScale = 0.3f;
constexpr std::uint8_t kMarkOpacity = 200;
}  // namespace

// Builds the picker once; a later call returns at the first check, so no second carousel or mark
// is added. The view is given this scene, whose inAppCellatIndex and tableCellSizeForIndex supply
// its cells.
void QvortalisMainMenuScene::addStagePurchaseDetail() {
  if (stagePicker_) return;
  const int count = static_cast<int>(TMorlGameManager::getInstance()->getAllCheckPoint().size());
  stagePicker_ = QvortalisCustomInAppView::getInAppView(this, count, kStagePickerSize);
  stagePicker_->setDirection(engine::ScrollView::Direction::Horizontal);
  stagePicker_->setBounceable(true);
  stagePicker_->setPosition(screen(kStagePickerShown));
  addChild(stagePicker_);
  stagePicker_->reloadData();
  // Opens on the last checkpoint: with 4 checkpoints this moves to index 3.
  stagePicker_->moveToIndex(count - 1);

  engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(kStageMarkFrame);
  mark->setAnchorPoint({0, 0});
  mark->setPosition(screen(kStageMarkShown));
  mark->setScale(kMarkScale);
  mark->setOpacity(kMarkOpacity);
  addChild(mark);
  stagePickerMark_ = mark;
}

QvortalisCustomInAppCell* QvortalisMainMenuScene::inAppCellatIndex(int) {
  // stagePicker_ stays null until getInAppView returns, so a request for a cell before then skips
  // the reuse queue. A reused cell goes back unchanged, since the index plays no part in how a
  // cell is set up here.
  if (QvortalisCustomInAppCell* reused = stagePicker_ ? stagePicker_->dequeueCell() : nullptr) return reused;
  QvortalisCustomInAppCell* cell = QvortalisCustomInAppCell::getInAppCell(stagePicker_);
  cell->setIsForStore(CELL_PANEL_STAGE);
  return cell;
}

engine::Size QvortalisMainMenuScene::tableCellSizeForIndex(int) { return QvortalisCustomInAppCell::kStageCellSize; }

// Returns the checkpoint's value, not its position: with checkpoints 1, 5, 10 and zoomed index 1
// the result is 5. Without a picker, or with an index outside the list such as -1 or 3, it is 0.
int QvortalisMainMenuScene::getPickedStage() const {
  if (!stagePicker_) return 0;
  const std::vector<int> checkpoints = TMorlGameManager::getInstance()->getAllCheckPoint();
  const int index = stagePicker_->getZoomedIndex();
  return index >= 0 && index < static_cast<int>(checkpoints.size()) ? checkpoints[static_cast<std::size_t>(index)] : 0;
}
