#pragma once
// The part the two friend list popups share: the social manager's friend list laid out as rows
// of friend widgets (tmorl_fb_friend_ui.h) in a vertical table view, filled top-down.
//
// Row width = 0.8 of the board's width; per row = row width / the widget width (at least 1);
// rows = n / per row, rounded up; row height = the widget height. Row r shows friends
// r x per row + k (k from 0) in slots tagged 100 + k at ((row width / per row) x (k + 0.5), half
// the row height); a slot beyond the list is hidden. A cell shown again for another row reuses
// its widgets (the old friend's picture delegate is dropped first). When the popup has landed it
// asks for its list (`getFriendsList`), and `facebookCallback(true)` lays it out.
//
// Each derived popup says which list it asks for, whether it shows scores (the rank is the list
// position from 1) and how a new widget is set up. Main thread only.

#include <vector>

#include "engine/base/geometry.h"
#include "engine/ui/table_view.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/services/qvortalis_social_manager.h"

class TMorlFBFriendUI;

class TMorlFBFriendListPopup : public QvortalisPopupBase, public engine::TableViewDataSource {
public:
  static constexpr int kWidgetTag = 100;
  static constexpr const char* kGreenNormal = "TMorl_UI_General_Green_Button_Normal_State";
  static constexpr const char* kGreenPressed = "TMorl_UI_General_Green_Button_Pressed_State";
  static constexpr const char* kFont = "Boogaloo-Regular.otf";

  void handleAppearAnimationCompleted() override;
  virtual void getFriendsList() = 0;
  virtual void facebookCallback(bool ok);
  virtual void loadFriendsList();
  void loadTableViewCell(engine::TableViewCell* cell, int row);

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

  engine::TableView* getTableView() const { return table_; }
  int getPerRow() const { return perRow_; }
  int getRows() const { return rows_; }
  const QVortalisSocialManager::Friends& getFriends() const { return friends_; }

protected:
  // `showScore`: the score board (ranks and scores) rather than the invitation list.
  explicit TMorlFBFriendListPopup(bool showScore) : showScore_(showScore) {}
  // The table of (0.8, 0.36) of the board at `place` (board fractions).
  void addTableView(engine::Vec2 place);
  // A green button with a white label (size 28).
  QvortalisCustomButton* addGreenButton(const char* text, engine::Vec2 place, bool (TMorlFBFriendListPopup::*action)(QvortalisCustomButton*));
  // A new widget of this popup's kind was made for list position `index` (from 0).
  virtual void widgetMade(TMorlFBFriendUI*) {}
  // Asks the social manager for the list, with this popup's facebookCallback as its callback.
  void askForList(QVortalisSocialManager::PendingList list);

private:
  bool showScore_;
  engine::TableView* table_ = nullptr;
  QVortalisSocialManager::Friends friends_;  // the list laid out
  int perRow_ = 1;
  int rows_ = 0;
  engine::Size rowSize_;
};
