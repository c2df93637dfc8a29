/*
 * Runs the carousel: it lays out the cell centres, recycles cells that scroll out of sight,
 * selects the one nearest the middle and glides it to the centre. scrollViewDidScroll is the hub,
 * reached from reloadData, from the ticks of a glide and, as the view is its own scroll delegate,
 * from the scroll view: it frees cells outside the visible range, zooms the rest and asks the
 * delegate for missing ones. usedCells_ and usedIndices_ describe the same cells and must change
 * together. cellPositions_ has to be rebuilt before the content size, which reads its last entry.
 */
#include "framework/ui/qvortalis_custom_in_app_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action_instant.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/move_actions.h"
#include "engine/events/touch.h"
#include "framework/ui/qvortalis_custom_in_app_cell.h"
#include "framework/ui/qvortalis_in_app_view_delegate.h"

namespace {
constexpr const char* kResetScheduleKey = "QvortalisCustomInAppView reset position";
constexpr int kGlideActionTag = 0x1A99;
}  // namespace

QvortalisCustomInAppView* QvortalisCustomInAppView::getInAppView(QvortalisInAppViewDelegate* delegate, int cellCount,
                                                                 engine::Size viewSize) {
  auto* view = new QvortalisCustomInAppView();
  view->init(viewSize, nullptr);
  view->setDirection(Direction::Vertical);
  view->delegate_ = delegate;
  // The delegate and the count must be in place before updateCellPositions, which asks the
  // delegate for widths. A negative count becomes 0, as the position array is sized from it.
  view->cellCount_ = std::max(0, cellCount);
  view->updateCellPositions();
  view->updateContentSize();
  view->ScrollView::setDelegate(view);
  view->setDecelerationFactor(kDecelerationFactor);
  view->setStopDistance(kStopDistance);
  return engine::autoreleased(view);
}

QvortalisCustomInAppView::~QvortalisCustomInAppView() {
  // The glide's last call names this view.
  getContainer()->stopAllActions();
}

// --- layout ---------------------------------------------------------------------------------------

float QvortalisCustomInAppView::cellWidth(int index) const {
  return delegate_ ? delegate_->tableCellSizeForIndex(index).width : 0.0f;
}

void QvortalisCustomInAppView::updateCellPositions() {
  // There is one slot more than there are cells: the last holds the end of the strip, used as the
  // content width. In a view 400 wide, three cells of 100 give 200, 300, 400 and 500.
  cellPositions_.assign(static_cast<std::size_t>(cellCount_) + 1, 0.0f);
  if (cellCount_ <= 0) return;
  // Cell 0 sits at the middle of the view while the container is at offset 0.
  float running = getViewSize().width / 2;
  for (int i = 0; i < cellCount_; ++i) {
    cellPositions_[static_cast<std::size_t>(i)] = running;
    running += cellWidth(i);
  }
  cellPositions_.back() = running;
}

void QvortalisCustomInAppView::updateContentSize() {
  engine::Size size = cellCount_ > 0 ? engine::Size{cellPositions_.back(), getViewSize().height} : engine::Size{};
  setContentSize(size);
  if (getDirection() != oldDirection_) {
    getContainer()->setPosition({0, 0});
    oldDirection_ = getDirection();
  }
}

engine::Vec2 QvortalisCustomInAppView::offsetFromIndex(int index) const {
  if (index < 0 || index >= cellCount_) return {};
  return {cellPositions_[static_cast<std::size_t>(index)], getContentSize().height / 2};
}

// Binary search over the cell spans, using only x. With centres 200, 300 and 400 and widths of
// 100, cell 1 spans 250 to 350, so 340 gives 1. An offset of 460 lies past cell 2's end at 450, so
// low runs to 3 and the result is -1; an offset of 100 leaves low at 0 and gives 0.
int QvortalisCustomInAppView::indexFromOffset(engine::Vec2 offset) const {
  if (cellCount_ <= 0) return kInvalidIndex;
  const float c = offset.x;
  int low = 0;
  int high = cellCount_ - 1;
  while (low <= high) {
    const int m = low + (high - low) / 2;
    const float start = cellPositions_[static_cast<std::size_t>(m)] - cellWidth(m) / 2;
    // The last cell's span ends half its own width past its centre.
    const float nextWidth = m + 1 < cellCount_ ? cellWidth(m + 1) : cellWidth(m);
    const float end = cellPositions_[static_cast<std::size_t>(m) + 1] - nextWidth / 2;
    if (c < start) {
      high = m - 1;
    } else if (c > end) {
      low = m + 1;
    } else {
      return m;
    }
  }
  return low == 0 ? 0 : kInvalidIndex;
}

// --- cells ----------------------------------------------------------------------------------------

void QvortalisCustomInAppView::reloadData() {
  oldDirection_ = Direction::None;
  while (!usedCells_.empty()) {
    engine::RefPtr<QvortalisCustomInAppCell> cell(usedCells_.front());
    cell->reset();
    handOffSourceLeaving(cell.get());
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell.get(), true);
    freeCells_.pushBack(cell.get());
    usedCells_.eraseAt(0);
  }
  usedIndices_.clear();
  touchedCell_ = nullptr;
  updateCellPositions();
  updateContentSize();
  if (cellCount_ <= 0) return;
  scrollViewDidScroll(this);
  // The cells made just now are zoomed by the next handling: run it at once, so the list opens
  // with its middle cell selected and its button usable.
  scrollViewDidScroll(this);
}

QvortalisCustomInAppCell* QvortalisCustomInAppView::cellAtIndex(int index) const {
  if (!usedIndices_.count(index)) return nullptr;
  for (QvortalisCustomInAppCell* cell : getUsedCells())
    if (cell->getIdx() == index) return cell;
  return nullptr;
}

QvortalisCustomInAppCell* QvortalisCustomInAppView::dequeueCell() {
  if (freeCells_.empty()) return nullptr;
  QvortalisCustomInAppCell* cell = freeCells_.front();
  // The list's reference may be the last one, so the cell is retained and autoreleased before it
  // is erased; the caller gets it alive and must add it somewhere to keep it.
  cell->retain();
  cell->autorelease();
  freeCells_.eraseAt(0);
  return cell;
}

void QvortalisCustomInAppView::updateCellAtIndex(int index) {
  if (index < 0 || index > cellCount_ - 1 || !delegate_) return;
  // Freeing the present cell first lets the delegate get it back through dequeueCell. Further
  // down, the index must be set before addCellIfNecessary, which records it in usedIndices_.
  if (QvortalisCustomInAppCell* used = cellAtIndex(index)) moveCellOutOfSight(used);
  QvortalisCustomInAppCell* cell = delegate_->inAppCellatIndex(index);
  if (!cell) return;
  setIndexForCell(index, cell);
  addCellIfNecessary(cell);
}

void QvortalisCustomInAppView::setIndexForCell(int index, QvortalisCustomInAppCell* cell) {
  cell->setAnchorPoint({0.5f, 0.5f});
  cell->setPosition(offsetFromIndex(index));
  cell->setIdx(index);
}

void QvortalisCustomInAppView::moveCellOutOfSight(QvortalisCustomInAppCell* cell) {
  engine::RefPtr<QvortalisCustomInAppCell> keep(cell);
  if (touchedCell_ == cell) touchedCell_ = nullptr;
  freeCells_.pushBack(cell);
  usedCells_.erase(cell);
  indicesDirty_ = true;
  usedIndices_.erase(cell->getIdx());
  cell->reset();
  if (cell->getParent() == getContainer()) {
    handOffSourceLeaving(cell);
    getContainer()->removeChild(cell, true);
  }
}

void QvortalisCustomInAppView::addCellIfNecessary(QvortalisCustomInAppCell* cell) {
  if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
  usedCells_.pushBack(cell);
  usedIndices_.insert(cell->getIdx());
  indicesDirty_ = true;
}

std::vector<QvortalisCustomInAppCell*> QvortalisCustomInAppView::getUsedCells() const {
  std::vector<QvortalisCustomInAppCell*> cells;
  for (const auto& cell : usedCells_) cells.push_back(cell.get());
  return cells;
}

// --- scrolling ------------------------------------------------------------------------------------

void QvortalisCustomInAppView::scrollViewDidScroll(engine::ScrollView* view) {
  if (cellCount_ <= 0) return;
  // The trimming loops below read the front as the lowest index and the back as the highest, so a
  // list changed since the last pass is sorted first.
  if (indicesDirty_) {
    indicesDirty_ = false;
    std::vector<QvortalisCustomInAppCell*> sorted = getUsedCells();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QvortalisCustomInAppCell* a, const QvortalisCustomInAppCell* b) { return a->getIdx() < b->getIdx(); });
    engine::RetainedList<QvortalisCustomInAppCell> ordered;
    for (QvortalisCustomInAppCell* cell : sorted) ordered.pushBack(cell);
    usedCells_ = ordered;
  }
  if (delegate_) delegate_->scrollViewDidScroll(view);

  const engine::Vec2 offset = getContentOffset();
  const float scale = getZoomScale();
  const engine::Size size = getViewSize();
  // The offset is negative once the strip has moved left, so its sign is turned: at offset -120 in
  // a view 400 wide, at scale 1, the visible span is 120 to 520.
  int first = indexFromOffset({-offset.x, -offset.y});
  int last = indexFromOffset({size.width / scale - offset.x, -offset.y + size.height / scale});
  if (first == kInvalidIndex) first = cellCount_ - 1;
  if (last == kInvalidIndex) last = cellCount_ - 1;

  while (!usedCells_.empty() && usedCells_.front()->getIdx() < first) moveCellOutOfSight(usedCells_.front());
  while (!usedCells_.empty()) {
    const int index = usedCells_.back()->getIdx();
    if (index <= last || index > cellCount_ - 1) break;
    moveCellOutOfSight(usedCells_.back());
  }

  zoomCells();

  for (int index = first; index <= last; ++index)
    if (!usedIndices_.count(index)) updateCellAtIndex(index);
}

void QvortalisCustomInAppView::zoomCells() {
  const engine::Vec2 offset = getContentOffset();
  const float centre = (getViewSize().width / 2 - offset.x) / getZoomScale();
  float best = 0;
  for (QvortalisCustomInAppCell* cell : getUsedCells()) {
    const float width = cell->getContentSize().width;
    const float distance = std::fabs(centre - cell->getPositionX());
    if (width <= 0 || distance >= width) {
      cell->setOpacity(kSideOpacity);
      cell->setScale(1.0f);
      continue;
    }
    // Here distance is below width, so z stays above 0.05. With a width of 100, a distance of 20
    // gives z 0.85, scale 1.085 and full opacity; 99 gives z 0.06, scale 1.006 and opacity 255 x
    // 0.84 = 214.
    const float z = kZoomPeak - distance / width;
    // Only a strictly greater z passes, so the pass ends with the nearest cell selected, and a tie
    // stays with the cell met first.
    if (z > best) {
      best = z;
      if (cell->getIdx() != zoomedIndex_) {
        deselectZoomed();
        zoomedIndex_ = cell->getIdx();
        selectZoomed(cell);
      }
    }
    cell->setScale(1 + kZoomScaleShare * z);
    cell->setOpacity(static_cast<std::uint8_t>(255 * std::min(1.0f, 4 * z + 0.6f)));
  }
}

void QvortalisCustomInAppView::selectZoomed(QvortalisCustomInAppCell* cell) {
  cell->cellSelected();
  if (delegate_) delegate_->inAppCellSetSelected(cell);
}

void QvortalisCustomInAppView::deselectZoomed() {
  // The cell is looked up by index, so one that has already been recycled gets no call, and
  // neither does the delegate.
  if (QvortalisCustomInAppCell* zoomed = cellAtIndex(zoomedIndex_)) {
    zoomed->cellUnselected();
    if (delegate_) delegate_->inAppCellSetDeselected(zoomed);
  }
}

void QvortalisCustomInAppView::moveToIndex(int index) {
  deselectZoomed();
  zoomedIndex_ = index;
  onScrollStoped();
}

void QvortalisCustomInAppView::moveToCell(QvortalisCustomInAppCell* cell) {
  if (cell) moveToIndex(cell->getIdx());
}

void QvortalisCustomInAppView::cellBtnTapped(QvortalisCustomInAppCell* cell) {
  if (delegate_) delegate_->inAppCellTapped(cell);
}

// --- the centring glide ---------------------------------------------------------------------------

void QvortalisCustomInAppView::onScrollStoped() {
  if (zoomedIndex_ == kInvalidIndex || cellCount_ <= 0) return;
  const engine::Vec2 p = offsetFromIndex(zoomedIndex_);
  // This offset brings the cell to the middle: for centres 200, 300 and 400, index 2 gives -200.
  // It is worked out before the glide, so changes of zoomedIndex_ as cells pass the middle do not
  // divert it.
  const engine::Vec2 target{-(p.x - cellPositions_.front()), 0};
  engine::Node* container = getContainer();
  container->stopAllActions();
  auto* glide = engine::Sequence::create(
      {engine::MoveTo::create(kGlideTime, target), engine::CallFunc::create([this] { stopScheduleForReset(); })});
  glide->setTag(kGlideActionTag);
  container->runAction(glide);
  // The view's callbacks are dropped first, so older ones cannot work against the glide; the other
  // order would remove the reset schedule too. That schedule runs scrollViewDidScroll during the
  // glide, so cells are recycled and zoomed as the container moves.
  unscheduleAllCallbacks();
  scheduleForResetPosition();
}

void QvortalisCustomInAppView::scheduleForResetPosition() {
  schedule([this](float) { scrollViewDidScroll(this); }, kResetScheduleKey);
}

bool QvortalisCustomInAppView::isGliding() const { return getContainer()->getActionByTag(kGlideActionTag) != nullptr; }

void QvortalisCustomInAppView::stopScheduleForReset() {
  unschedule(kResetScheduleKey);
  // One more pass at the final position settles which cell is zoomed before the opacities are
  // fixed for rest.
  scrollViewDidScroll(this);
  for (QvortalisCustomInAppCell* cell : getUsedCells()) cell->setOpacity(kSideOpacity);
  if (QvortalisCustomInAppCell* zoomed = cellAtIndex(zoomedIndex_)) {
    zoomed->setOpacity(255);
    zoomed->cellSelected();
  }
}

// --- touches --------------------------------------------------------------------------------------

bool QvortalisCustomInAppView::onTouchBegan(engine::Touch* touch) {
  touchRecord().clear();
  if (!userInteraction_ || !hasVisibleAncestors()) return false;
  // The touch is taken into container space, where the cell centres lie. Past the last cell the
  // index is -1, for which cellAtIndex returns null and no cell is remembered.
  const int index = indexFromOffset(getContainer()->convertToNodeSpace(touch->getLocation()));
  if (forTutorial_ && index != 1) return false;
  if (!ScrollView::onTouchBegan(touch)) return false;
  touchedCell_ = cellAtIndex(index);
  if (touchedCell_ && delegate_) touchedCell_->cellHighlight();
  return true;
}

void QvortalisCustomInAppView::onTouchMoved(engine::Touch* touch) {
  // In tutorial mode dragging is ignored and touchedCell_ stays set, so such a touch can still end
  // as a tap. Otherwise a drag forgets the cell and its end is no tap.
  if (forTutorial_) return;
  ScrollView::onTouchMoved(touch);
  if (isTouchMoved()) touchedCell_ = nullptr;
}

void QvortalisCustomInAppView::onTouchEnded(engine::Touch* touch) {
  if (!isVisible()) return;
  // The local reference keeps the cell alive through the scroll view's end and the delegate's
  // call, during which it could be recycled; touchedCell_ is cleared before both.
  engine::RefPtr<QvortalisCustomInAppCell> cell(touchedCell_);
  touchedCell_ = nullptr;
  // The scroll view's end first: for a tap it may only start bringing the container back within
  // bounds, which the glide to the tapped cell then replaces.
  ScrollView::onTouchEnded(touch);
  if (!cell) return;
  if (delegate_ && getViewRect().containsPoint(touch->getLocation())) delegate_->inAppCellTouched(cell.get());
  cell->cellUnhighlight();
}

void QvortalisCustomInAppView::onTouchCancelled(engine::Touch* touch) {
  ScrollView::onTouchCancelled(touch);
  forgetTouchedCell();
}

void QvortalisCustomInAppView::forgetTouchedCell() {
  if (!touchedCell_) return;
  engine::RefPtr<QvortalisCustomInAppCell> cell(touchedCell_);
  touchedCell_ = nullptr;
  cell->cellUnhighlight();
}
