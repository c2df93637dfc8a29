#pragma once
// The table view: a scroll view whose content is a column (or row) of cells from a data source.
//
// The data source says how many cells there are, how big each one is (sizes may differ) and makes
// the cell for an index. Cells are laid out end to end along the direction, each at its own size
// and placed by its bottom-left corner in the container. Vertically, the fill order decides where
// index 0 goes: TopDown puts it at the top of the content, BottomUp at the bottom. As for every
// scroll view, offset (0, 0) shows the bottom of the content and minContainerOffset the top.
//
// Only cells that can be seen exist in the container. After every offset change the table works
// out the range of visible indices; cells that left the range go to the free list (reset, out of
// the container) and missing indices are asked from the data source, which should take a free
// cell with `dequeueCell` before making a new one. The number of cells alive therefore stays
// bounded by what fits in the view, however long the table is scrolled.
//
// `reloadData` asks the data source again: every used cell goes back to the free list, the layout
// is recomputed and the offset is set to the start (a vertical table shows its top,
// minContainerOffset; a horizontal one its left end, (0, 0)), then the visible cells are made.
//
// Taps: a touch that the table claimed and that ended without moving (the scroll view's move
// threshold), over the view, calls the delegate's tableCellTouched with the cell under the
// touch-down. A drag forgets the cell.
//
// Widgets inside cells: a widget with its own one-by-one listener is front-most and is offered a
// touch before the table. If it claims the touch the table never sees it (the dispatcher keeps a
// claim for the whole touch); a widget that answers false (the game's share mode fires on
// touch-down and answers false) lets the table claim the same touch and scroll. To let a claiming
// widget give its touch up to the table once the finger drags, see scroll_hand_off.h.
//
// The table is its own scroll delegate: use setDelegate(TableViewDelegate*) for the table's
// delegate, which is told scrollViewDidScroll as well (before the cells are updated).

#include <set>

#include "engine/base/ref.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/table_view_cell.h"

namespace engine {

class TableView;

class TableViewDataSource {
public:
  virtual ~TableViewDataSource() = default;
  virtual int numberOfCellsInTableView(TableView* table) = 0;
  // Points; the height counts for vertical tables, the width for horizontal ones.
  virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
  // A cell for `index`, reused (dequeueCell) or new; the table sets its index and position.
  virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
  virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
};

class TableView : public ScrollView, public ScrollViewDelegate {
public:
  enum class VerticalFillOrder { TopDown = 0, BottomUp = 1 };

  // Autoreleased; direction Vertical, fill order BottomUp, no cells until reloadData.
  static TableView* create(TableViewDataSource* dataSource, Size viewSize);

  TableViewDataSource* getDataSource() const { return dataSource_; }
  void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
  TableViewDelegate* getDelegate() const { return tableDelegate_; }
  void setDelegate(TableViewDelegate* delegate) { tableDelegate_ = delegate; }
  VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }
  // Takes effect at the next reloadData.
  void setVerticalFillOrder(VerticalFillOrder order) { fillOrder_ = order; }

  void reloadData();
  // The used cell showing `index`, or null.
  TableViewCell* cellAtIndex(int index) const;
  // A free cell taken off the free list (autoreleased for the caller), or null.
  TableViewCell* dequeueCell();
  // Asks the data source again for the cell at `index` (ignored outside the cell count).
  void updateCellAtIndex(int index);
  // The index of the cell under `offset` (container space), kInvalidIndex past the last cell.
  int indexFromOffset(Vec2 offset) const;
  // The container position of the cell's bottom-left corner.
  Vec2 offsetFromIndex(int index) const;

  std::size_t getUsedCellCount() const { return cellsUsed_.size(); }
  std::size_t getFreeCellCount() const { return cellsFreed_.size(); }

  // ScrollViewDelegate: keeps the visible cells in step with the offset.
  void scrollViewDidScroll(ScrollView* view) override;
  void scrollViewDidZoom(ScrollView* view) override { (void)view; }

  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;

protected:
  TableView() = default;
  ~TableView() override = default;
  bool initTable(TableViewDataSource* dataSource, Size viewSize);

private:
  int cellCount() const;
  // Start of each cell along the direction from the content's origin side, plus the end.
  void updateCellPositions();
  void updateContentSize();
  // The index whose span holds `position` (measured from the layout's start), ignoring bounds.
  int searchIndex(float position) const;
  void moveCellOutOfSight(TableViewCell* cell);
  void placeCell(int index, TableViewCell* cell);
  void addCellIfNecessary(TableViewCell* cell);
  void sortUsedCells();

  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* tableDelegate_ = nullptr;
  VerticalFillOrder fillOrder_ = VerticalFillOrder::BottomUp;
  Direction laidOutDirection_ = Direction::None;
  std::vector<float> cellsPositions_;
  RetainedList<TableViewCell> cellsUsed_;  // sorted by index when not dirty
  RetainedList<TableViewCell> cellsFreed_;
  std::set<int> indices_;
  bool usedCellsDirty_ = false;
  TableViewCell* touchedCell_ = nullptr;  // a used cell under the held touch (kept by cellsUsed_)
};

}  // namespace engine
