#pragma once
// A cell of a table view: a plain node that knows which row of the table it shows.
//
// The table places a cell by its bottom-left corner (anchor (0, 0)) inside its container. A cell
// lives in the table's used list while any part of it can be seen and in the free list otherwise;
// `TableView::dequeueCell` hands free cells out again, so the data source fills a reused cell
// anew. A cell that goes back to the free list is reset: its index becomes kInvalidIndex (its
// children stay; emptying them is the data source's business).

#include "engine/scene/node.h"

namespace engine {

class TableViewCell : public Node {
public:
  static constexpr int kInvalidIndex = -1;

  static TableViewCell* create();  // autoreleased, index kInvalidIndex

  int getIdx() const { return idx_; }
  void setIdx(int index) { idx_ = index; }
  // Called when the cell leaves the table (back to the free list).
  virtual void reset() { idx_ = kInvalidIndex; }

protected:
  TableViewCell() = default;
  ~TableViewCell() override = default;

private:
  int idx_ = kInvalidIndex;
};

}  // namespace engine
