/*
 * Supplies the carousel with cells and their size, and turns its scroll offset into the position
 * of a glow on the bar. addList() must store the cell size before it fills the list, since the
 * delegate method reads it for every cell.
 */
#include "game/popups/tmorl_in_app_list_popup.h"

#include <cmath>

#include "engine/gfx/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_custom_in_app_view.h"

QvortalisCustomInAppCell* TMorlInAppListPopup::inAppCellatIndex(int) {
  // The list may ask for a cell before listView_ is assigned, hence the null test. A reused cell
  // already has its kind, because cells of one list share it.
  if (QvortalisCustomInAppCell* reused = listView_ ? listView_->dequeueCell() : nullptr) return reused;
  QvortalisCustomInAppCell* cell = QvortalisCustomInAppCell::getInAppCell(listView_);
  cell->setIsForStore(cellKind_);
  return cell;
}

engine::Size TMorlInAppListPopup::tableCellSizeForIndex(int) {
  return {cellSize_.width * kCellRoom, cellSize_.height * kCellRoom};
}

void TMorlInAppListPopup::scrollViewDidScroll(engine::ScrollView* view) {
  if (!scrollGlow_ || !view) return;
  const float low = view->minContainerOffset().x;
  const float high = view->maxContainerOffset().x;
  const engine::Size bar = scrollBar_->getContentSize();
  // A strip no wider than the view cannot scroll: the glow stays at the start.
  float share = 0;
  if (high > low) {
    const float x = std::clamp(view->getContentOffset().x, low, high);
    // Offsets run from negative values up to 0, hence the absolute value. From -600 to 0, an
    // offset of -150 gives 0.25, a quarter of the bar. The clamp keeps the glow on the bar while
    // the list bounces past an end.
    share = std::fabs(x / (high - low));
  }
  scrollGlow_->setPosition({share * bar.width, bar.height * 0.5f});
}

void TMorlInAppListPopup::addScrollIndicator() {
  scrollBar_ = engine::Sprite::createWithSpriteFrameName(kScrollBarFrame);
  scrollBar_->setPosition(getChildPosition(0.5f, 0.12f));
  scrollBar_->setCascadeOpacityEnabled(true);
  addChild(scrollBar_);
  scrollGlow_ = engine::Sprite::createWithSpriteFrameName(kScrollGlowFrame);
  const engine::Size bar = scrollBar_->getContentSize();
  scrollGlow_->setPosition({bar.width * 0.5f, bar.height * 0.5f});
  scrollBar_->addChild(scrollGlow_, 1);
}

void TMorlInAppListPopup::addList(int count) {
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameOrPlaceholder(kCellFrame);
  cellSize_ = frame ? frame->getOriginalSize() : engine::Size{};
  listView_ = QvortalisCustomInAppView::getInAppView(this, count, {getPopupSize().width * 0.8f, cellSize_.height * 1.1f});
  listView_->setDirection(engine::ScrollView::Direction::Horizontal);
  listView_->setBounceable(true);
  listView_->setPosition(getChildPosition(0.1f, 0.15f));
  addChild(listView_);
  listView_->reloadData();
}
