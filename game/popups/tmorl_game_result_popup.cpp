// The result popup's making, its rules and its rank-title table.
#include "game/popups/tmorl_game_result_popup.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/table_view_cell.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/ui/qvortalis_math.h"
#include "game/rank_table.h"
#include "game/tmorl_game_manager.h"

using Qvortalis::QvortalisMath;

TMorlGameResultPopup* TMorlGameResultPopup::create() { return new TMorlGameResultPopup(); }

TMorlGameResultPopup::TMorlGameResultPopup() {
  initBase(POPUP_GAME_RESULT, false);
  TMorlGameManager* game = TMorlGameManager::getInstance();
  // The current rank is raised to at least the previous one, so a drop from 5 to 3 is shown as 5
  // to 5 and the rank table still has one row.
  previousRank_ = clampRank(game->getPreviousRank());
  currentRank_ = std::max(previousRank_, clampRank(game->getCurrentRank()));
  kills_ = game->getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED);
  newBest_ = game->getHasHighScore();
  // Called from the constructor, this virtual call runs this class's version, even if a subclass
  // overrides it. It comes after the ranks, kills and best-score flag so that they are set when
  // the content is built.
  addUIDetails();
  // The show starts once the popup has landed. The callback keeps the popup until it runs (or
  // the manager forgets it), so it never reaches a popup that is gone.
  engine::RefPtr<TMorlGameResultPopup> self(this);
  QvortalisPopupManager::getInstance()->setPopupCallback(POPUP_CALLBACK_APPEARED,
                                                         [self] { self->playAnimation(); });
}

TMorlGameResultPopup::~TMorlGameResultPopup() = default;

// --- rules -------------------------------------------------------------------------------------

std::optional<int> TMorlGameResultPopup::getNextRankTarget(int rank) {
  // Rank 5 looks up entry 6. Rank 25 gets the last of the 27 entries, and rank 26 would need entry
  // 27, so it has no target. Rank -1 would land on entry 0 and is refused by its own test.
  int entry = rank + 1;
  if (rank < 0 || entry >= static_cast<int>(kRankThresholds.size())) return std::nullopt;
  return kRankThresholds[static_cast<std::size_t>(entry)];
}

int TMorlGameResultPopup::getGiftCoins(int giftOpenRank, int currentRank) {
  // Ranks are clamped by the progress manager; the sum is still worked in 64 bits and kept an int.
  std::int64_t coins = 0;
  // An open rank of 3 and a current rank of 6 pay for ranks 4, 5 and 6: 12 x (3 + 4 + 5) = 144.
  // Rank 1 adds nothing. Both ends are bounded, and the loop does not run when the open rank has
  // caught up.
  for (int rank = std::max(giftOpenRank, 0) + 1; rank <= std::min(currentRank, kLastRank); ++rank)
    coins += static_cast<std::int64_t>(kGiftCoinsPerRank) * (rank - 1);
  return static_cast<int>(coins);
}

std::vector<enumGunType> TMorlGameResultPopup::getUnlockedGuns(int previousRank, int currentRank) {
  if (currentRank <= previousRank) return {};
  std::vector<enumGunType> upToCurrent = getGunsUnlockedUpTo(clampRank(currentRank));
  // The new guns are cut off the end of the current list by count, which relies on the list for a
  // lower rank being the start of the list for a higher one: 3 guns before and 5 now give the last
  // two. A previous rank below the first counts as no guns instead of being clamped, so the first
  // rank's guns are included too.
  std::size_t before = previousRank >= kFirstRank ? getGunsUnlockedUpTo(clampRank(previousRank)).size() : 0;
  return {upToCurrent.begin() + static_cast<std::ptrdiff_t>(std::min(before, upToCurrent.size())),
          upToCurrent.end()};
}

// The gun is the fallback because it has no condition of its own here. Exactly 10 kills are enough
// for coins, and other kinds pass through unchanged.
int TMorlGameResultPopup::resolveBonusType(int wanted, int kills, bool shockWaveLessonPlayed) {
  if (wanted == RESULT_BONUS_COINS && kills < kMinKillsForCoins) return RESULT_BONUS_GUN;
  if (wanted == RESULT_BONUS_POWERUP && !shockWaveLessonPlayed) return RESULT_BONUS_GUN;
  return wanted;
}

// A gun is not drawn before the third game, though resolveBonusType may still turn the draw into
// one. A count of 0 or less is treated as the first game.
int TMorlGameResultPopup::drawBonusType(int gamesPlayed) {
  if (gamesPlayed <= 1) return RESULT_BONUS_COINS;
  if (gamesPlayed == 2) return QvortalisMath::rangeRandi(0, 1) == 0 ? RESULT_BONUS_COINS : RESULT_BONUS_POWERUP;
  static constexpr int kinds[] = {RESULT_BONUS_COINS, RESULT_BONUS_GUN, RESULT_BONUS_POWERUP};
  return kinds[QvortalisMath::rangeRandi(0, 2)];
}

enumGunType TMorlGameResultPopup::drawBonusGun(const std::vector<enumGunType>& unlockList) {
  if (unlockList.empty()) return GUN_DRUNKARD;
  // Not the first entry (the gun every player starts with) unless it is the only one.
  int gun = unlockList.size() < 2
                ? unlockList.front()
                : unlockList[static_cast<std::size_t>(QvortalisMath::rangeRandi(1, static_cast<int>(unlockList.size()) - 1))];
  // The clamp keeps a listed gun beyond the last playable one from being offered; the last
  // playable gun is given instead.
  return static_cast<enumGunType>(std::clamp(gun, static_cast<int>(GUN_DRUNKARD), kLastPlayableGun));
}

// The lists are built on first use and live until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& TMorlGameResultPopup::getAppreciationTexts(bool newBest) {
  static const std::vector<std::string> poor = {
      "The zombies have a beer party!", "There goes the beer :(", "Wake up!!", "This can't be happening!",
      "Huh! you can do better..",       "Are you distracted?",    "Wow! low score!"};
  static const std::vector<std::string> best = {
      "Well played!", "Good progress", "Pacing up!", "You\u2019re the best!", "Awesomeness!", "Super scorer!",
      "Say Cheers!",  "Well done!",    "Fantastic!", "Bravo!",                "Splendid!",    "Score on!"};
  return newBest ? best : poor;
}

// The open rank is read afresh on each call while currentRank_ is fixed at making, so the answer
// turns false once the stored open rank reaches it.
bool TMorlGameResultPopup::giftPending() const {
  return TMorlGameManager::getInstance()->getGiftOpenRank() < currentRank_;
}

engine::Sprite* TMorlGameResultPopup::getBestScoreStamp() const {
  // The stamp is looked up by tag, not kept in a member; the result is null when no child has the
  // tag or that child is not a sprite.
  return dynamic_cast<engine::Sprite*>(getChildByTag(kStampTag));
}

// --- the rank table ----------------------------------------------------------------------------

int TMorlGameResultPopup::numberOfCellsInTableView(engine::TableView*) { return currentRank_ - previousRank_ + 1; }

engine::Size TMorlGameResultPopup::tableCellSizeForIndex(engine::TableView*, int) { return cellSize_; }

engine::TableViewCell* TMorlGameResultPopup::tableCellAtIndex(engine::TableView* table, int index) {
  engine::TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = engine::TableViewCell::create();
  // A reused cell still holds the title of its former row, which would show through the new one.
  cell->removeAllChildren();
  cell->setContentSize(cellSize_);
  cell->addChild(addPlayerLabelTitle(index));
  return cell;
}

void TMorlGameResultPopup::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

// Rows run from the current rank down to the previous one: a rise from 3 to 5 gives three rows,
// with index 0 showing rank 5 and index 2 rank 3. The row count must keep matching this, or the
// subtraction would run below the previous rank.
engine::Label* TMorlGameResultPopup::addPlayerLabelTitle(int index) {
  engine::Label* title =
      TMorlGameManager::getInstance()->getLabel(getRankTitle(currentRank_ - index), kFont, kValueFontSize, 0xFFFFFF);
  title->setPosition(cellSize_.width * 0.5f, cellSize_.height * 0.5f);
  return title;
}
