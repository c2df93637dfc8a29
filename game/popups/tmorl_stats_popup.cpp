/*
 * Builds a column of statistics once, from top to bottom, ending in a picture. addLabels moves a
 * cursor down by each title's height and takes its texts from TMorlStatsValues. The last row goes
 * to createZombieSprite, which stores the picked kind in worstEnemy_ and reports whether plain
 * text should show instead. That kind then selects the scale, the offset and the frame. Transition
 * sprites start from the landing callback and are removed on closing.
 */
#include "game/popups/tmorl_stats_popup.h"

#include <array>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_popup_manager.h"
#include "game/popups/tmorl_message_popup_parts.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_math.h"
#include "game/popups/tmorl_stats_values.h"
#include "game/tmorl_game_manager.h"

namespace values = TMorlStatsValues;

namespace {

// This kind is put together from pit sprites and has no walking frame looked up.
constexpr int kPitKind = 11;
// Cosine and sine of 40 degrees, the direction from the pit's centre to its stone.
constexpr float kCos40 = 0.7660444378852844f;
constexpr float kSin40 = 0.6427875757217407f;

}  // namespace

// Entries are in kind order, so kind 11 reads index 10: scale 0.4, offset {30, 0}. The "no worst
// enemy" value 16 falls outside and gives null. The pointer is into a static table, so callers
// need not free it.
const TMorlStatsPopup::EnemyPicture* TMorlStatsPopup::pictureFor(int kind) {
  static const std::array<EnemyPicture, 15> pictures = {{
      {0.5f, {30, 0}},  {0.5f, {20, 0}},  {0.5f, {20, 0}},  {0.6f, {15, 0}},   {0.4f, {5, 0}},
      {0.5f, {20, 0}},  {0.5f, {20, 0}},  {0.5f, {20, 0}},  {0.5f, {25, -5}},  {0.45f, {20, -10}},
      {0.4f, {30, 0}},  {0.3f, {20, 0}},  {0.3f, {20, 0}},  {0.3f, {20, 0}},   {0.26f, {20, 4}},
  }};
  if (kind < 1 || kind > static_cast<int>(pictures.size())) return nullptr;
  return &pictures[static_cast<std::size_t>(kind - 1)];
}

TMorlStatsPopup::TMorlStatsPopup() {
  initBase(POPUP_GAME_STATS, true);
  addUIDetails();
  TMorlMessagePopupParts::whenLanded(this, [this] { addTransitionAnimationSprite(); });
}

void TMorlStatsPopup::addUIDetails() {
  addCloseBtn();
  addLabels();
}

std::string TMorlStatsPopup::getTitleText(int row) const {
  if (row < 0 || row >= values::kRowCount) return {};
  return values::rowTitles()[static_cast<std::size_t>(row)];
}

// Each call reads every stored value again to return one text; addLabels avoids that by fetching
// the array once.
std::string TMorlStatsPopup::getValueDetail(int row) const {
  if (row < 0 || row >= values::kRowCount) return {};
  return values::valueTexts()[static_cast<std::size_t>(row)];
}

// With a tie, two calls can give different kinds, so the caller must keep the result rather than
// ask again.
int TMorlStatsPopup::getHighestWorstEnemyZombieType() {
  const std::vector<int> candidates = values::worstEnemyCandidates();
  if (candidates.empty()) return values::kNoWorstEnemy;
  const int pick = Qvortalis::QvortalisMath::rangeRandi(0, static_cast<int>(candidates.size()) - 1);
  return candidates[static_cast<std::size_t>(pick)];
}

void TMorlStatsPopup::addLabels() {
  TMorlGameManager* game = TMorlGameManager::getInstance();
  const std::array<std::string, values::kRowCount> texts = values::valueTexts();
  engine::Vec2 at = getChildPosition(0.17f, 0.6f);
  for (int row = 0; row < values::kRowCount; ++row) {
    engine::Label* title = game->getLabel(getTitleText(row), kFont, kRowFontSize, kTitleColor);
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(at);
    addChild(title);
    // The title is anchored at its left edge, so x plus its width is its right edge. A title at
    // 100 that is 120 wide puts the value at 235.
    engine::Vec2 value{at.x + title->getContentSize().width + 15, at.y};

    engine::Sprite* holder = nullptr;
    if (row == 1) {
      holder = engine::Sprite::createWithSpriteFrameName(kHolderFrame);
      holder->setAnchorPoint({0, 0.5f});
      holder->setScale(0.7f);
      holder->setPosition({value.x + 25, value.y});
      addChild(holder);
      engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kIconFrame);
      icon->setPosition({value.x + 10, value.y});
      icon->setScale(0.5f);
      addChild(icon, 1);
      // Moves the number past the icon: an icon 80 wide is drawn 40 wide and the text shifts by
      // 48.
      value.x += 0.6f * icon->getContentSize().width;
    }
    bool showText = true;
    // The label is still created when a picture was made, but stays hidden.
    if (row == 7) showText = createZombieSprite(value);

    engine::Label* label = game->getLabel(texts[static_cast<std::size_t>(row)], kFont, kRowFontSize, kValueColor);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(value);
    label->setVisible(showText);
    addChild(label);
    // The holder can be fitted only now that the number's width is known. A label 60 wide on a
    // holder 200 wide gives 0.3 + 0.1 = 0.4. The check avoids a division by zero.
    if (holder && holder->getContentSize().width > 0)
      holder->setScaleX(label->getContentSize().width / holder->getContentSize().width + 0.1f);
    at.y -= title->getContentSize().height;
  }
}

bool TMorlStatsPopup::createZombieSprite(engine::Vec2 position) {
  worstEnemy_ = getHighestWorstEnemyZombieType();
  const EnemyPicture* picture = pictureFor(worstEnemy_);
  // No kind has finished the player (or the kind has no picture): "- -" shows.
  if (!picture) return true;
  const engine::Vec2 at = position + picture->offset;
  if (worstEnemy_ == kPitKind) {
    engine::Sprite* pit = engine::Sprite::createWithSpriteFrameName("PitBG");
    pit->setPosition(at);
    pit->setScale(picture->scale);
    addChild(pit);
    const engine::Size size = pit->getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    engine::Sprite* reflection = engine::Sprite::createWithSpriteFrameName("Pit_Reflection_1");
    reflection->setPosition(centre);
    pit->addChild(reflection);
    engine::Sprite* stone = engine::Sprite::createWithSpriteFrameName("StoneBG");
    // The offset is in the pit's own space because the stone is its child. At scale 0.4, a 100 by
    // 100 pit puts the stone about 20 right of and 17 above the centre.
    stone->setPosition(centre + engine::Vec2{size.width * 0.65f * picture->scale * kCos40,
                                             size.height * 0.65f * picture->scale * kSin40});
    pit->addChild(stone);
    enemySprite_ = pit;
    return false;
  }
  // The kind was counted from 1 while walking this same array, so kind - 1 is a valid index.
  const char* name = QvortalisStoredKeys::kZombieKindNames[worstEnemy_ - 1];
  enemySprite_ = engine::Sprite::createWithSpriteFrameName(std::string(name) + "_Walk_1");
  enemySprite_->setPosition(at);
  enemySprite_->setScale(picture->scale);
  enemySprite_->setRotation(180);
  addChild(enemySprite_);
  return false;
}

bool TMorlStatsPopup::closeBtnAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  removeAllTransitionSprite();
  QvortalisPopupManager::getInstance()->removePopup(true);
  return true;
}
