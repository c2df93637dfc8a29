/*
 * Keeps a window of live cells over a long list, driven by offset changes. reloadData() measures
 * the cells into cellsPositions_, sizes the container and resets the offset; from then on an
 * offset notification reaches scrollViewDidScroll(), which turns the view's corners into an index
 * range, recycles cells outside it and requests the missing ones. cellsUsed_, indices_ and
 * usedCellsDirty_ describe the same set of live cells and are changed together. Layout lookups
 * read the cached cellsPositions_, so a changed cell count or size needs a reloadData() before
 * they match the data source.
 */
#include "engine/ui/table_view.h"

#include <algorithm>

#include "engine/events/touch.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize) {
  auto* table = new TableView();
  table->initTable(dataSource, viewSize);
  return autoreleased(table);
}

bool TableView::initTable(TableViewDataSource* dataSource, Size viewSize) {
  init(viewSize, nullptr);
  setDirection(Direction::Vertical);
  // Qualified because the table's own setDelegate takes a TableViewDelegate and hides the base
  // one. This link is what makes offset changes reach scrollViewDidScroll().
  ScrollView::setDelegate(this);
  dataSource_ = dataSource;
  return true;
}

int TableView::cellCount() const {
  if (!dataSource_) return 0;
  return std::max(0, dataSource_->numberOfCellsInTableView(const_cast<TableView*>(this)));
}

// --- layout ---------------------------------------------------------------------------------------

namespace {
bool isHorizontal(ScrollView::Direction direction) { return direction == ScrollView::Direction::Horizontal; }
}  // namespace

// Prefix sums with one extra entry for the end: sizes 10, 20, 30 give 0, 10, 30, 60. Cell i spans
// entries i and i + 1, and the last entry is the content length.
void TableView::updateCellPositions() {
  int count = cellCount();
  cellsPositions_.assign(static_cast<std::size_t>(count) + 1, 0.0f);
  float running = 0;
  for (int i = 0; i < count; ++i) {
    cellsPositions_[static_cast<std::size_t>(i)] = running;
    Size size = dataSource_->tableCellSizeForIndex(this, i);
    running += isHorizontal(getDirection()) ? size.width : size.height;
  }
  cellsPositions_.back() = running;
}

void TableView::updateContentSize() {
  float length = cellsPositions_.empty() ? 0 : cellsPositions_.back();
  Size view = getViewSize();
  setContentSize(isHorizontal(getDirection()) ? Size{length, view.height} : Size{view.width, length});
  // reloadData() sets laidOutDirection_ to None beforehand, which forces this reset. With content
  // 60 high in a view of 30 the vertical offset becomes -30; with a view of 100 it becomes 40, so
  // short content rests at the top.
  if (getDirection() != laidOutDirection_) {
    setContentOffset(isHorizontal(getDirection()) ? Vec2{0, 0} : Vec2{0, minContainerOffset().y});
    laidOutDirection_ = getDirection();
  }
}

Vec2 TableView::offsetFromIndex(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) + 1 >= cellsPositions_.size()) return {};
  auto i = static_cast<std::size_t>(index);
  if (isHorizontal(getDirection())) return {cellsPositions_[i], 0};
  if (fillOrder_ == VerticalFillOrder::BottomUp) return {0, cellsPositions_[i]};
  // TopDown mirrors the layout, so the far end of the span becomes the bottom edge. With sizes 10,
  // 20, 30, index 0 lands at 60 - 10 = 50 and index 2 at 0.
  return {0, getContentSize().height - cellsPositions_[i + 1]};
}

// Binary search over the spans. Both ends are inclusive, so a position on a shared border belongs
// to whichever neighbour is probed first: with 0, 10, 30, 60, position 30 gives index 1. Position
// -5 gives 0, and 70 gives kInvalidIndex.
int TableView::searchIndex(float position) const {
  int low = 0, high = static_cast<int>(cellsPositions_.size()) - 2;
  while (high >= low) {
    int index = low + (high - low) / 2;
    float start = cellsPositions_[static_cast<std::size_t>(index)];
    float end = cellsPositions_[static_cast<std::size_t>(index) + 1];
    if (position >= start && position <= end) return index;
    if (position < start)
      high = index - 1;
    else
      low = index + 1;
  }
  return low <= 0 ? 0 : TableViewCell::kInvalidIndex;  // before the first cell counts as the first
}

int TableView::indexFromOffset(Vec2 offset) const {
  int count = static_cast<int>(cellsPositions_.size()) - 1;
  if (count <= 0) return TableViewCell::kInvalidIndex;
  float position = offset.y;
  if (isHorizontal(getDirection()))
    position = offset.x;
  else if (fillOrder_ == VerticalFillOrder::TopDown)
    position = getContentSize().height - offset.y;
  int index = searchIndex(position);
  return index > count - 1 ? TableViewCell::kInvalidIndex : index;
}

// --- cells ----------------------------------------------------------------------------------------

void TableView::reloadData() {
  laidOutDirection_ = Direction::None;
  touchedCell_ = nullptr;
  // The copy holds a reference to each cell and lets the loop run independently of the list
  // cleared below.
  std::vector<RefPtr<TableViewCell>> used(cellsUsed_.begin(), cellsUsed_.end());
  for (const auto& cell : used) {
    cellsFreed_.pushBack(cell.get());
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell.get(), true);
  }
  cellsUsed_.clear();
  indices_.clear();
  usedCellsDirty_ = false;
  updateCellPositions();
  updateContentSize();
  if (cellCount() > 0) scrollViewDidScroll(this);
}

TableViewCell* TableView::cellAtIndex(int index) const {
  if (indices_.count(index) == 0) return nullptr;
  for (const auto& cell : cellsUsed_)
    if (cell->getIdx() == index) return cell.get();
  return nullptr;
}

TableViewCell* TableView::dequeueCell() {
  if (cellsFreed_.empty()) return nullptr;
  TableViewCell* cell = cellsFreed_.front();
  // The free list's reference goes away with eraseAt, so this retain and autorelease pair keeps
  // the cell alive for the caller.
  cell->retain();
  cell->autorelease();
  cellsFreed_.eraseAt(0);
  return cell;
}

void TableView::updateCellAtIndex(int index) {
  if (index < 0 || index >= cellCount() || !dataSource_) return;
  // The old cell is freed before the data source is asked, so it is already available to
  // dequeueCell(). If the data source then returns null, the index stays out of indices_ and the
  // next scroll update asks for it again.
  if (TableViewCell* old = cellAtIndex(index)) moveCellOutOfSight(old);
  TableViewCell* cell = dataSource_->tableCellAtIndex(this, index);
  if (!cell) return;
  placeCell(index, cell);
  addCellIfNecessary(cell);
}

void TableView::placeCell(int index, TableViewCell* cell) {
  cell->setAnchorPoint(Vec2{0, 0});
  // The zero anchor makes this position the cell's bottom-left corner. The index must be set
  // before addCellIfNecessary(), which records getIdx() in indices_.
  cell->setPosition(offsetFromIndex(index));
  cell->setIdx(index);
}

void TableView::addCellIfNecessary(TableViewCell* cell) {
  if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
  cellsUsed_.pushBack(cell);
  indices_.insert(cell->getIdx());
  usedCellsDirty_ = true;
}

void TableView::moveCellOutOfSight(TableViewCell* cell) {
  // Must come first, while the cell is still in the container, so that a touch handed over from a
  // widget inside it can be ended.
  handOffSourceLeaving(cell);
  cellsFreed_.pushBack(cell);  // keeps it alive before the used list lets go
  indices_.erase(cell->getIdx());
  cellsUsed_.erase(cell);
  usedCellsDirty_ = true;
  if (touchedCell_ == cell) touchedCell_ = nullptr;
  cell->reset();
  if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void TableView::sortUsedCells() {
  // The references in this copy keep the cells alive while cellsUsed_ is emptied and refilled.
  std::vector<RefPtr<TableViewCell>> cells(cellsUsed_.begin(), cellsUsed_.end());
  std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a->getIdx() < b->getIdx(); });
  cellsUsed_.clear();
  for (const auto& cell : cells) cellsUsed_.pushBack(cell.get());
  usedCellsDirty_ = false;
}

void TableView::scrollViewDidScroll(ScrollView*) {
  int count = cellCount();
  if (count == 0) return;
  // The trimming loops below look at the front and back of cellsUsed_, so it has to be in index
  // order.
  if (usedCellsDirty_) sortUsedCells();
  if (tableDelegate_) tableDelegate_->scrollViewDidScroll(this);

  // The view rectangle in container space: its two corners give the ends of the visible range.
  Vec2 offset = getContentOffset();
  Size view = getViewSize();
  float scaleX = getContainer()->getScaleX(), scaleY = getContainer()->getScaleY();
  // The offset is the container's position in the view, so negating it and dividing by the scale
  // gives the view's corner in container space.
  Vec2 low{-offset.x / scaleX, -offset.y / scaleY};
  Vec2 high{(view.width - offset.x) / scaleX, (view.height - offset.y) / scaleY};
  int a = indexFromOffset(low), b = indexFromOffset(high);
  // An invalid index here means the corner lies past the last cell, as when bouncing, so the range
  // ends at that cell.
  if (a == TableViewCell::kInvalidIndex) a = count - 1;
  if (b == TableViewCell::kInvalidIndex) b = count - 1;
  // TopDown reverses the corners. With sizes 10, 20, 30, a view of 30 and offset -30, the low
  // corner at 30 gives index 1 and the high corner at 60 gives index 0, so cells 0 to 1 are kept.
  int first = std::min(a, b), last = std::max(a, b);

  while (!cellsUsed_.empty() && cellsUsed_.front()->getIdx() < first) moveCellOutOfSight(cellsUsed_.front());
  while (!cellsUsed_.empty() && cellsUsed_.back()->getIdx() > last) moveCellOutOfSight(cellsUsed_.back());
  for (int i = first; i <= last; ++i)
    if (indices_.count(i) == 0) updateCellAtIndex(i);
}

// --- touches --------------------------------------------------------------------------------------

bool TableView::onTouchBegan(Touch* touch) {
  if (!ScrollView::onTouchBegan(touch)) return false;
  touchedCell_ = nullptr;
  Vec2 point = getContainer()->convertToNodeSpace(touch->getLocation());
  Size content = getContentSize();
  // Without this check a touch in the empty space before the first cell would select that cell,
  // because searchIndex() maps such positions to 0.
  if (Rect{0, 0, content.width, content.height}.containsPoint(point)) {
    int index = indexFromOffset(point);
    if (index != TableViewCell::kInvalidIndex) touchedCell_ = cellAtIndex(index);
  }
  return true;
}

void TableView::onTouchMoved(Touch* touch) {
  ScrollView::onTouchMoved(touch);
  // Tested after the base handler, which decides whether the finger has passed the threshold.
  if (touchedCell_ && isTouchMoved()) touchedCell_ = nullptr;
}

void TableView::onTouchEnded(Touch* touch) {
  if (isHoldingTouch(touch) && touchedCell_ && !isTouchMoved()) {
    // The local reference keeps the cell valid if the delegate reloads or recycles it during the
    // callback. The base handler runs last because the checks above need the touch still held.
    RefPtr<TableViewCell> cell(touchedCell_);
    touchedCell_ = nullptr;
    if (hasVisibleAncestors() && getViewRect().containsPoint(touch->getLocation()) && tableDelegate_)
      tableDelegate_->tableCellTouched(this, cell.get());
  }
  touchedCell_ = nullptr;
  ScrollView::onTouchEnded(touch);
}

void TableView::onTouchCancelled(Touch* touch) {
  ScrollView::onTouchCancelled(touch);
  touchedCell_ = nullptr;
}

}  // namespace engine
