/*
 * Fills three maps, keyed by section, with the texts, sizes and colours of the credits, then
 * serves those sections to a table view as its cells. The constructor builds the texts and the
 * table at once, while the automatic scroll waits for the popup to land. For a cell the table asks
 * for its height and then its content, and both are worked out from the same maps, so the section
 * number doubles as the cell index. The maps are filled once, before the first reload, and are
 * just read after that.
 */
#include "game/popups/tmorl_credit_popup.h"

#include "engine/scene/label.h"
#include "engine/ui/table_view_cell.h"
#include "framework/qvortalis_popup_manager.h"
#include "game/popups/tmorl_message_popup_parts.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_auto_scroll_table_view.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_game_settings.h"

namespace {

constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kBlack = 0x000000;
constexpr float kListWidth = 0.85f;  // of the popup
constexpr float kListHeight = 0.55f;

TMorlGameManager& game() { return *TMorlGameManager::getInstance(); }

}  // namespace

TMorlCreditPopup::TMorlCreditPopup() {
  initBase(POPUP_CREDITS, true);
  addUIDetails();
  TMorlMessagePopupParts::whenLanded(this, [this] { pouppAppearAnimationComplete(); });
}

// The three maps grow together, so entry i of a section's texts, sizes and colours describes one
// line. getSize and addLabels index all of them with the same i and rely on this.
void TMorlCreditPopup::addLine(int section, const std::string& text, float size, unsigned color) {
  texts_[section].push_back(text);
  sizes_[section].push_back(size);
  colors_[section].push_back(color);
}

void TMorlCreditPopup::addTextDetails() {
  const TMorlGameSettings::Credits& credits = TMorlGameSettings::credits();
  addLine(0, std::string("\n\n") + credits.makerName, 40, kWhite);
  // Each person takes one section, counted from 1. The sections below have fixed numbers starting
  // at 9, so the settings must hold exactly eight people: a ninth would put its lines into section
  // 9, and fewer would leave a gap in the keys.
  int section = 1;
  for (const TMorlGameSettings::CreditLine& person : credits.people) {
    addLine(section, person.role, 25, kRoleColor);
    addLine(section, person.name, 33, kBlack);
    ++section;
  }
  addLine(9, "Audio", 25, kRoleColor);
  for (const char* source : credits.soundSources) addLine(9, source, 33, kBlack);
  for (const char* notice : credits.legalNotice) addLine(10, notice, 20, kBlack);
  addLine(11, "Version " + game().getAppVersion(), 20, kBlack);
  addLine(12, "We hope you are having fun playing Gravetally!", 20, kBlack);
  addLine(12, "For any feedback / queries / app issues / suggestions", 20, kBlack);
  addLine(12, "please mail us: " + TMorlGameSettings::supportMailAddress(), 20, kBlack);
}

std::vector<std::string> TMorlCreditPopup::getLines(int section) const {
  auto found = texts_.find(section);
  return found == texts_.end() ? std::vector<std::string>{} : found->second;
}

float TMorlCreditPopup::lineGap() { return game().getSizeOfString("\n", kFont, 4).height; }

engine::Size TMorlCreditPopup::getSize(int section) const {
  float height = 0;
  auto found = texts_.find(section);
  if (found != texts_.end()) {
    const std::vector<float>& sizes = sizes_.at(section);
    for (std::size_t i = 0; i < found->second.size(); ++i)
      height += game().getSizeOfString(found->second[i], kFont, sizes[i]).height;
  }
  const float g = lineGap();
  height += section == 0 ? -2 * g : 2 * g;
  return {kListWidth * getPopupSize().width, height};
}

void TMorlCreditPopup::addLabels(engine::TableViewCell* cell, int section) {
  const engine::Size size = getSize(section);
  float y = size.height - lineGap();
  const std::vector<std::string> lines = getLines(section);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    engine::Label* label = game().getLabel(lines[i], kFont, sizes_.at(section)[i], colors_.at(section)[i]);
    label->setPosition({0.5f * size.width, y});
    cell->addChild(label);
    y -= label->getContentSize().height;
  }
}

void TMorlCreditPopup::addUIDetails() {
  addTextDetails();
  const engine::Size popup = getPopupSize();
  table_ = QvortalisAutoScrollTableView::getAutoScrollView(this, {kListWidth * popup.width, kListHeight * popup.height});
  table_->setDelegate(this);
  table_->setDirection(engine::ScrollView::Direction::Vertical);
  table_->setBounceable(true);
  table_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
  // 0.075 on each side of a list 0.85 wide adds up to 1, so the list is centred across the popup.
  table_->setPosition(getChildPosition(0.075f, 0.1f));
  addChild(table_);
  addCloseBtn();
  table_->reloadData();
}

void TMorlCreditPopup::pouppAppearAnimationComplete() {
  // Runs through the whenLanded callback set in the constructor, when table_ already exists.
  appeared_ = true;
  table_->begainAutoScroll();
  addTransitionAnimationSprite();
}

bool TMorlCreditPopup::closeBtnAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  removeAllTransitionSprite();
  QvortalisPopupManager::getInstance()->removePopup(true);
  return true;
}

// The map's size serves as the cell count, which is right only while the keys run from 0 without a
// gap.
int TMorlCreditPopup::numberOfCellsInTableView(engine::TableView*) { return static_cast<int>(texts_.size()); }

engine::Size TMorlCreditPopup::tableCellSizeForIndex(engine::TableView*, int index) { return getSize(index); }

engine::TableViewCell* TMorlCreditPopup::tableCellAtIndex(engine::TableView* table, int index) {
  engine::TableViewCell* cell = table->dequeueCell();
  // A dequeued cell still carries the labels of the section it showed before, so they go before
  // new ones are added.
  if (cell)
    cell->removeAllChildren();
  else
    cell = engine::TableViewCell::create();
  addLabels(cell, index);
  return cell;
}

void TMorlCreditPopup::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}
