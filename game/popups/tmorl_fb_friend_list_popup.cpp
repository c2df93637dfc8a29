/*
 * Turns the social manager's friend list into table rows of reusable friend widgets. Landing
 * triggers the request, its answer arrives through facebookCallback, and loadFriendsList then
 * takes the list, works out the grid and reloads the table. The table's callbacks read that stored
 * grid, so the friends, the row count and the row size must change together before a reload.
 */
#include "game/popups/tmorl_fb_friend_list_popup.h"

#include <algorithm>

#include "engine/ui/table_view_cell.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/popups/tmorl_fb_friend_ui.h"
#include "game/tmorl_game_manager.h"

void TMorlFBFriendListPopup::addTableView(engine::Vec2 place) {
  const engine::Size board = getPopupSize();
  table_ = engine::TableView::create(this, {board.width * 0.8f, board.height * 0.36f});
  table_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
  table_->setPosition(getChildPosition(place));
  addChild(table_);
}

// The action is a pointer to a member of this base class, so a derived popup has to cast its own
// handler to that type.
QvortalisCustomButton* TMorlFBFriendListPopup::addGreenButton(const char* text, engine::Vec2 place,
                                                             bool (TMorlFBFriendListPopup::*action)(QvortalisCustomButton*)) {
  QvortalisCustomButton* button = QvortalisCustomButton::buttonWithImage(
      kGreenNormal, kGreenPressed, getChildPosition(place),
      [this, action](QvortalisCustomButton* b) { return (this->*action)(b); }, TOUCH_OBJECT_POPUP);
  button->addLabel({text}, {kFont}, {28}, {0xFFFFFF});
  addChild(button);
  return button;
}

void TMorlFBFriendListPopup::handleAppearAnimationCompleted() { getFriendsList(); }

void TMorlFBFriendListPopup::askForList(QVortalisSocialManager::PendingList list) {
  QVortalisSocialManager* social = QVortalisSocialManager::getInstance();
  // The callback holds a counted reference, so the popup object still exists when a late answer
  // comes. Having no parent then means it was taken off the screen, and the answer is ignored.
  engine::RefPtr<TMorlFBFriendListPopup> self(this);
  // The popup may have gone by the time the list is complete.
  social->setCallback([self](bool ok) {
    if (self->getParent()) self->facebookCallback(ok);
  });
  if (list == QVortalisSocialManager::PendingList::Game) social->getGameFriendsList(SOCIAL_FACEBOOK);
  else social->getInvitableFriendsList(SOCIAL_FACEBOOK);
}

void TMorlFBFriendListPopup::facebookCallback(bool ok) {
  // On failure the grid stays as it was, which is empty on a first request.
  if (ok) loadFriendsList();
}

void TMorlFBFriendListPopup::loadFriendsList() {
  friends_ = QVortalisSocialManager::getInstance()->getFbInviteUserInfo();
  const engine::Size widget = TMorlFBFriendUI::getUISize();
  const float rowWidth = getPopupSize().width * 0.8f;
  // At least one widget per row, even when it is wider than the row; this also keeps the divisions
  // by perRow_ from dividing by zero.
  perRow_ = std::max(1, static_cast<int>(rowWidth / widget.width));
  // Rounds up: 7 friends at 3 per row give (7 + 2) / 3 = 3 rows, and an empty list gives 0.
  rows_ = (static_cast<int>(friends_.size()) + perRow_ - 1) / perRow_;
  rowSize_ = {rowWidth, widget.height};
  if (table_) table_->reloadData();
}

void TMorlFBFriendListPopup::loadTableViewCell(engine::TableViewCell* cell, int row) {
  const int count = static_cast<int>(friends_.size());
  for (int k = 0; k < perRow_; ++k) {
    // With 7 friends at 3 per row, row 2 starts at friend 6; slots 1 and 2 would be friends 7 and
    // 8, past the end, so they are hidden or never made.
    const int i = row * perRow_ + k;
    auto* widget = dynamic_cast<TMorlFBFriendUI*>(cell->getChildByTag(kWidgetTag + k));
    if (i >= count) {
      if (widget) widget->setVisible(false);
      continue;
    }
    // Index 0 tells the widget to show no rank.
    const int index = showScore_ ? i + 1 : 0;
    if (!widget) {
      widget = TMorlFBFriendUI::getFBFriendUI(friends_[static_cast<std::size_t>(i)].get(), index, showScore_);
      // Centres the widget in its slot: a row 600 wide with 3 slots puts them at 100, 300 and 500.
      widget->setPosition((rowSize_.width / static_cast<float>(perRow_)) * (static_cast<float>(k) + 0.5f),
                          rowSize_.height * 0.5f);
      cell->addChild(widget, 0, kWidgetTag + k);
      widgetMade(widget);
    } else {
      widget->setVisible(true);
      // Must come before reuseObject, because it drops the delegate of the friend the widget still
      // holds. Afterwards that friend could no longer be reached, and its late picture would land
      // on the new friend's widget.
      widget->removeTextureDelegate();
      widget->reuseObject(friends_[static_cast<std::size_t>(i)].get(), index);
    }
  }
}

int TMorlFBFriendListPopup::numberOfCellsInTableView(engine::TableView*) { return rows_; }

engine::Size TMorlFBFriendListPopup::tableCellSizeForIndex(engine::TableView*, int) { return rowSize_; }

engine::TableViewCell* TMorlFBFriendListPopup::tableCellAtIndex(engine::TableView* table, int index) {
  engine::TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = engine::TableViewCell::create();
  loadTableViewCell(cell, index);
  return cell;
}
