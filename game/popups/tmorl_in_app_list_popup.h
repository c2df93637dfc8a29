#pragma once
// What the gun-select and coins-store popups share: a carousel of in-app cells
// (framework/ui/qvortalis_custom_in_app_view.h) across the board with a scroll bar under it.
//
// The list is 0.8 of the popup wide and 1.1 cells high, its bottom-left corner at (0.1, 0.15) of
// the popup; every cell takes 1.15 times the size of the "TMorl_UI_StoreIcon_Coinpacks_Panel"
// frame along the strip. The glow on the scroll bar slides from the bar's left end at the list's
// start to its right end at the list's end; a list no wider than its view keeps it at the left
// end. Main thread only.

#include "framework/qvortalis_popup_base.h"
#include "framework/ui/qvortalis_custom_in_app_cell.h"
#include "framework/ui/qvortalis_in_app_view_delegate.h"

namespace engine {
class Sprite;
}

class QvortalisCustomInAppView;

class TMorlInAppListPopup : public QvortalisPopupBase, public QvortalisInAppViewDelegate {
public:
  static constexpr const char* kCellFrame = "TMorl_UI_StoreIcon_Coinpacks_Panel";
  static constexpr const char* kScrollBarFrame = "Brindlex_UI_Levels_ScrollBar";
  static constexpr const char* kScrollGlowFrame = "Brindlex_UI_Levels_ScrollGlow";
  static constexpr float kCellRoom = 1.15f;

  QvortalisCustomInAppView* getListView() const { return listView_; }
  engine::Size getCellSize() const { return cellSize_; }
  engine::Sprite* getScrollBar() const { return scrollBar_; }
  engine::Sprite* getScrollGlow() const { return scrollGlow_; }

  // --- list delegate ----------------------------------------------------------------------------
  QvortalisCustomInAppCell* inAppCellatIndex(int index) override;
  engine::Size tableCellSizeForIndex(int index) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

protected:
  explicit TMorlInAppListPopup(enumCustomCellPanelTypes cellKind) : cellKind_(cellKind) {}

  void addScrollIndicator();
  // Builds the list of `count` cells, adds it and fills it.
  void addList(int count);

private:
  enumCustomCellPanelTypes cellKind_;
  QvortalisCustomInAppView* listView_ = nullptr;  // a child
  engine::Size cellSize_;
  engine::Sprite* scrollBar_ = nullptr;           // a child
  engine::Sprite* scrollGlow_ = nullptr;          // a child of the bar
};
