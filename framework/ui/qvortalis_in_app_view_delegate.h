#pragma once
// The owner of an in-app list view (qvortalis_custom_in_app_view.h): it makes the cells, gives
// their sizes and hears about taps, touches and the selection.
//
// The list asks `inAppCellatIndex(i)` for the cell that shows entry i (a cell from the list's
// dequeueCell, or a new one whose panel kind the owner sets once) and `tableCellSizeForIndex(i)`
// for the room it takes along the strip. `inAppCellTapped` runs when a cell's own button was
// tapped, `inAppCellTouched` when a touch on a cell ended over the list, and the selected pair
// when the middle cell changes. The scroll notices of the list's scroll view arrive as
// `scrollViewDidScroll` (the popups move their scroll glow there). Everything but the cell maker
// does nothing unless overridden. Main thread only.

#include "engine/base/geometry.h"
#include "engine/ui/scroll_view.h"

class QvortalisCustomInAppCell;

class QvortalisInAppViewDelegate : public engine::ScrollViewDelegate {
public:
  virtual void inAppCellTapped(QvortalisCustomInAppCell* cell) { (void)cell; }
  virtual void inAppCellTouched(QvortalisCustomInAppCell* cell) { (void)cell; }
  virtual void inAppCellSetSelected(QvortalisCustomInAppCell* cell) { (void)cell; }
  virtual void inAppCellSetDeselected(QvortalisCustomInAppCell* cell) { (void)cell; }
  // Must always give a cell.
  virtual QvortalisCustomInAppCell* inAppCellatIndex(int index) = 0;
  virtual engine::Size tableCellSizeForIndex(int index) {
    (void)index;
    return {};
  }
};
