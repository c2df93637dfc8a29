// The result popup's making, its rules and its rank-title table.
#include "game/popups/tmorl_game_result_popup.h"


#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/table_view_cell.h"
#include "framework/qvortalis_popup_manager.h"
#include "game/rank_table.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

using TMorlSingletons::gameManager;

TMorlGameResultPopup* TMorlGameResultPopup::create() { return new TMorlGameResultPopup(); }

// Members are initialised in the order the class declares them, not the order written here. show_
// reads newBest_ and rank_, so it must stay declared after both, or it would be built from values
// not yet set. All four are ready before addUIDetails runs.
TMorlGameResultPopup::TMorlGameResultPopup()
    : rank_(gameManager().getPreviousRank(), gameManager().getCurrentRank()),
      kills_(gameManager().getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED)),
      newBest_(gameManager().getHasHighScore()),
      show_(newBest_, rank_.gained()) {
  initBase(POPUP_GAME_RESULT, false);
  addUIDetails();
  // The show starts once the popup has landed. The callback keeps the popup until it runs (or
  // the manager forgets it), so it never reaches a popup that is gone.
  engine::RefPtr<TMorlGameResultPopup> self(this);
  QvortalisPopupManager::getInstance()->setPopupCallback(POPUP_CALLBACK_APPEARED,
                                                         [self] { self->playAnimation(); });
}

TMorlGameResultPopup::~TMorlGameResultPopup() = default;

// --- rules -------------------------------------------------------------------------------------

const std::vector<std::string>& TMorlGameResultPopup::getAppreciationTexts(bool newBest) {
  // Both tables are built on the first call and live until the program ends, so callers may keep
  // the returned reference.
  static const std::vector<std::string> poor = {
      "The zombies have a beer party!", "There goes the beer :(", "Wake up!!", "This can't be happening!",
      "Huh! you can do better..",       "Are you distracted?",    "Wow! low score!"};
  static const std::vector<std::string> best = {
      "Well played!", "Good progress", "Pacing up!", "You\u2019re the best!", "Awesomeness!", "Super scorer!",
      "Say Cheers!",  "Well done!",    "Fantastic!", "Bravo!",                "Splendid!",    "Score on!"};
  return newBest ? best : poor;
}

bool TMorlGameResultPopup::giftPending() const {
  // The open rank is read again on each call while the current rank is the one taken at
  // construction, so the answer can change while the popup is up.
  return TMorlResultGift::pending(gameManager().getGiftOpenRank(), rank_.currentRank());
}

engine::Sprite* TMorlGameResultPopup::getBestScoreStamp() const {
  // Looked up on each call rather than stored, so it gives null before the stamp is added or once
  // it has been removed; the cast passes a null through.
  return dynamic_cast<engine::Sprite*>(getChildByTag(kStampTag));
}

// --- the rank table ----------------------------------------------------------------------------

int TMorlGameResultPopup::numberOfCellsInTableView(engine::TableView*) { return rank_.titleCount(); }

engine::Size TMorlGameResultPopup::tableCellSizeForIndex(engine::TableView*, int) { return cellSize_; }

engine::TableViewCell* TMorlGameResultPopup::tableCellAtIndex(engine::TableView* table, int index) {
  engine::TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = engine::TableViewCell::create();
  // A reused cell still holds the title of the row it showed before, which would be drawn under
  // the new one.
  cell->removeAllChildren();
  cell->setContentSize(cellSize_);
  cell->addChild(addPlayerLabelTitle(index));
  return cell;
}

void TMorlGameResultPopup::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

// Rows and ranks are numbered separately, so the row is turned into a rank before its title is
// looked up. The centre comes from cellSize_, which must be set before the table asks for cells.
engine::Label* TMorlGameResultPopup::addPlayerLabelTitle(int index) {
  engine::Label* title =
      makeValueLabel(getRankTitle(rank_.rankOfTitle(index)), kValueFontSize);
  title->setPosition(cellSize_.width * 0.5f, cellSize_.height * 0.5f);
  return title;
}
