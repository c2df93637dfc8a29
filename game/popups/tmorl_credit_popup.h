#pragma once
// "Credits" (POPUP_CREDITS), from the main menu's settings panel: the people who made the game,
// the sources of its sound, a legal notice, the app's version and the support address, in a list
// that scrolls by itself (framework/ui/qvortalis_auto_scroll_table_view.h): 5 s after the popup has
// landed it rolls to its end in 30 s, and again 5 s after the player lets go of it.
//
// The list has thirteen cells, one per section; every line of a section has its own font size and
// colour (the names and addresses are settings of the game, game/tmorl_game_settings.h):
//   0       two line breaks and the maker's name           40, white
//   1 .. 8  a role (25, brown 0x5E3703) and a name (33, black)
//   9       "Audio" and three lines of sound sources
//   10      two lines of legal notice                      20, black
//   11      "Version " + the app version                   20, black
//   12      the feedback lines ending in the support address
// A cell is as tall as its lines, less 2 g for section 0 and 2 g more for every other section (g:
// the height of one line break at size 4). Main thread only.

#include <map>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/ui/table_view.h"
#include "framework/qvortalis_popup_base.h"

class QvortalisAutoScrollTableView;

class TMorlCreditPopup final : public QvortalisPopupBase,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
public:
  static constexpr int kSectionCount = 13;
  static constexpr const char* kFont = "Boogaloo-Regular.otf";
  static constexpr unsigned kRoleColor = 0x5E3703;

  static TMorlCreditPopup* create() { return new TMorlCreditPopup(); }

  void addUIDetails() override;
  bool closeBtnAction(QvortalisCustomButton* button) override;
  void addTextDetails();
  engine::Size getSize(int section) const;
  void addLabels(engine::TableViewCell* cell, int section);
  void pouppAppearAnimationComplete();

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  // The lines of `section` (empty outside 0..12).
  std::vector<std::string> getLines(int section) const;
  QvortalisAutoScrollTableView* getTable() const { return table_; }
  bool getAppeared() const { return appeared_; }

private:
  TMorlCreditPopup();
  void addLine(int section, const std::string& text, float size, unsigned color);
  // The height of one line break at size 4.
  static float lineGap();

  std::map<int, std::vector<std::string>> texts_;
  std::map<int, std::vector<float>> sizes_;
  std::map<int, std::vector<unsigned>> colors_;
  QvortalisAutoScrollTableView* table_ = nullptr;  // a child
  bool appeared_ = false;
};
