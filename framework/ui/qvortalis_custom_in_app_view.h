#pragma once
// The game's carousel: a clipped strip of cells in which the cell nearest the middle grows,
// brightens and is the selected cell, and every scroll ends gliding that cell to the middle.
//
// Layout. The view is a scroll view (engine/ui/scroll_view.h) positioned by its bottom-left
// corner; the owner turns it horizontal (and bouncing) before the first reloadData. Cell i is
// centred at position i along the strip: cell 0 at the middle of the view when the container
// is at offset 0, each further cell one delegate width on; the content ends after the last cell.
// Only cells that can be seen are in the container; the others wait in the free list and are
// handed out again by dequeueCell, so a long strip makes no new cells once the view is full.
//
// Zoom, at every offset change: a cell one cell width or more from the middle is drawn at scale
// 1.0 and opacity 153; nearer, with z = 1.05 - distance / width, at scale 1 + 0.1 z and opacity
// 255 x min(1, 4 z + 0.6). The cell with the greatest z is the selected (zoomed) cell; the owner
// hears inAppCellSetSelected / inAppCellSetDeselected as it changes.
//
// Stop and centring. Whenever a scroll stops (momentum ends, an animated offset finishes) or the
// owner moves to an entry (moveToIndex, moveToCell), the container glides in 0.2 s until the
// zoomed cell sits in the middle; at rest the middle cell is at opacity 255 and every other cell
// at 153, and only the middle cell's own button takes taps.
//
// Touches. None while user interaction is off. A touch that goes down on a cell and ends without
// dragging glides that cell to the middle (a tap on the middle cell moves nothing). In tutorial
// mode only the cell at index 1 takes touches and dragging does nothing.
//
// The invalid index is -1. Main thread only.

#include <set>
#include <vector>

#include "engine/base/ref.h"
#include "engine/ui/scroll_view.h"

class QvortalisCustomInAppCell;
class QvortalisInAppViewDelegate;

class QvortalisCustomInAppView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
  static constexpr int kInvalidIndex = -1;
  static constexpr float kDecelerationFactor = 0.8f;
  static constexpr float kStopDistance = 3.0f;
  static constexpr float kGlideTime = 0.2f;  // seconds to centre the zoomed cell
  static constexpr std::uint8_t kSideOpacity = 153;
  static constexpr float kZoomPeak = 1.05f;
  static constexpr float kZoomScaleShare = 0.1f;

  // A new view (autoreleased): vertical at creation, the delegate and count kept, positions and
  // content size laid out, deceleration 0.8 and stop distance 3.0.
  static QvortalisCustomInAppView* getInAppView(QvortalisInAppViewDelegate* delegate, int cellCount, engine::Size viewSize);

  // Every used cell back to the free list, the layout again, and the visible cells made and
  // zoomed (the cell in the middle selected).
  void reloadData();
  QvortalisCustomInAppCell* cellAtIndex(int index) const;
  // A free cell (kept alive for the caller by the pool), or null.
  QvortalisCustomInAppCell* dequeueCell();
  void updateCellAtIndex(int index);
  void setIndexForCell(int index, QvortalisCustomInAppCell* cell);
  // Deselects the zoomed cell, makes `index` (or the cell's index) the zoomed one and glides to it.
  void moveToIndex(int index);
  void moveToCell(QvortalisCustomInAppCell* cell);
  // A cell's own button was tapped.
  void cellBtnTapped(QvortalisCustomInAppCell* cell);

  bool getUserInteraction() const { return userInteraction_; }
  void setUserInteraction(bool enabled) { userInteraction_ = enabled; }
  bool getForTutorial() const { return forTutorial_; }
  void setForTutorial(bool tutorial) { forTutorial_ = tutorial; }
  int getZoomedIndex() const { return zoomedIndex_; }
  int getCellCount() const { return cellCount_; }
  QvortalisInAppViewDelegate* getInAppDelegate() const { return delegate_; }

  // The layout (see above).
  engine::Vec2 offsetFromIndex(int index) const;
  // The cell whose span holds `offset` (container space); 0 before the first, -1 past the last.
  int indexFromOffset(engine::Vec2 offset) const;
  // Whether a centring glide is under way.
  bool isGliding() const;
  // The used cells, in index order once the next scroll handling has run.
  std::vector<QvortalisCustomInAppCell*> getUsedCells() const;
  std::size_t getFreeCellCount() const { return freeCells_.size(); }

  // --- scroll view ------------------------------------------------------------------------------
  void scrollViewDidScroll(engine::ScrollView* view) override;
  void onScrollStoped() override;
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;

protected:
  QvortalisCustomInAppView() = default;
  ~QvortalisCustomInAppView() override;

private:
  float cellWidth(int index) const;
  void updateCellPositions();
  void updateContentSize();
  void moveCellOutOfSight(QvortalisCustomInAppCell* cell);
  void addCellIfNecessary(QvortalisCustomInAppCell* cell);
  void zoomCells();
  void selectZoomed(QvortalisCustomInAppCell* cell);
  void deselectZoomed();
  void scheduleForResetPosition();
  void stopScheduleForReset();
  void forgetTouchedCell();

  QvortalisCustomInAppCell* touchedCell_ = nullptr;  // kept alive by the used or free list
  int cellCount_ = 0;
  std::set<int> usedIndices_;
  std::vector<float> cellPositions_;
  engine::RetainedList<QvortalisCustomInAppCell> usedCells_;
  engine::RetainedList<QvortalisCustomInAppCell> freeCells_;
  QvortalisInAppViewDelegate* delegate_ = nullptr;
  Direction oldDirection_ = Direction::None;
  bool indicesDirty_ = false;
  bool userInteraction_ = true;
  bool forTutorial_ = false;
  int zoomedIndex_ = kInvalidIndex;
};
