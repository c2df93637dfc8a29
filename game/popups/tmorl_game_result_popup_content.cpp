// The result popup's content: the appreciation line, the kill count, the rank titles, the retry
// bonus and the buttons, all built hidden (the show reveals them).
#include <algorithm>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/table_view.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_gun_table.h"
#include "game/popups/tmorl_game_result_popup.h"
#include "game/rank_table.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

using Qvortalis::QvortalisMath;

namespace {

using TMorlSingletons::gameManager;

// A child placed at `position`, anchored at `anchor`, at half the parent's height.
void hangBeside(engine::Node* parent, engine::Node* child, float x, engine::Vec2 anchor) {
  // x is in the parent's own coordinates. With anchor {1, 0.5} the child ends at x and extends to
  // the left, so x = 0 puts it directly left of the parent's text.
  child->setAnchorPoint(anchor);
  child->setPosition(x, parent->getContentSize().height * 0.5f);
  parent->addChild(child);
}

// The content size leaves out the node's own scale, so it is multiplied in here: a picture 100
// wide at scale 0.63 takes up 63. The parent's scale is not included.
float displayedWidth(const engine::Node* node) { return node->getContentSize().width * node->getScaleX(); }
float displayedHeight(const engine::Node* node) { return node->getContentSize().height * node->getScaleY(); }

}  // namespace

// The order matters. The line and the bonus must be chosen before they are stored with the
// manager, and the calls also fix the order of values_: kill count, next rank target, bonus.
void TMorlGameResultPopup::addUIDetails() {
  addAppreciationText();
  addGravetally();
  addPlayerTitle();
  addSeperator();
  addRetryBonus();
  // Stored so that a popup built again while the details are held shows the same line, bonus type
  // and count instead of drawing new ones.
  QvortalisPopupManager::getInstance()->setResultRelationshipDetails(appreciation_->getString(), bonusType_,
                                                                     bonusCount_);
  addUIBtns();
}

// Each caption starts hidden and joins titles_, the list showFinalState walks to stop, rescale and
// reveal them. A caption added without this method would stay out of that list.
engine::Label* TMorlGameResultPopup::addCaption(const char* text, float fx, float fy) {
  engine::Label* caption = gameManager().getLabel(text, kFont, kCaptionFontSize, kCaptionColor);
  caption->setPosition(getChildPosition(fx, fy));
  caption->setVisible(false);
  addChild(caption);
  titles_.push_back(caption);
  return caption;
}

void TMorlGameResultPopup::addAppreciationText() {
  QvortalisPopupManager* manager = QvortalisPopupManager::getInstance();
  std::string text;
  // Held details win over a new draw, so the player reads the same line again when the popup is
  // rebuilt.
  if (manager->getHasResultDetails()) {
    text = manager->getTitleString();
  } else {
    const std::vector<std::string>& lines = getAppreciationTexts(newBest_);
    // The last index is size - 1, so four lines give a range of 0 to 3. The list must hold at
    // least one line, otherwise the range would be 0 to -1.
    text = lines[static_cast<std::size_t>(QvortalisMath::rangeRandi(0, static_cast<int>(lines.size()) - 1))];
  }
  appreciation_ = gameManager().getLabel(text, kAppreciationFont, kAppreciationFontSize, kAppreciationColor);
  appreciation_->setPosition(getChildPosition(0.5f, 0.7f));
  appreciation_->setVisible(false);
  addChild(appreciation_);
}

// The value label is the parent of the icon, the holder and the leaderboard button, so moving or
// scaling the label carries the whole group.
void TMorlGameResultPopup::addGravetally() {
  addCaption(kGravetallyCaption, 0.25f, 0.63f);

  std::string count = std::to_string(kills_);
  // One or two digits get room on both sides, so the holder does not hug them.
  std::string text = count.size() <= 2 ? "  " + count + "  " : count;
  engine::Label* value = makeValueLabel(text, kValueFontSize);
  // Anchored at its left edge, so a longer number grows to the right and the icon on the left
  // keeps its place.
  value->setAnchorPoint({0, 0.5f});
  // Lets the label's opacity reach its children, so the group starts invisible and appears
  // together with the number.
  value->setCascadeOpacityEnabled(true);
  value->setOpacity(0);
  value->setPosition(getChildPosition(0.21f, 0.55f));
  addChild(value);
  values_.push_back(value);

  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kZombieIconFrame);
  float iconWidth = icon->getContentSize().width;
  icon->setScale(0.9f);
  hangBeside(value, icon, -0.35f * iconWidth, {1, 0.5f});

  engine::Sprite* holder = engine::Sprite::createWithSpriteFrameName(kHolderFrame);
  holder->setAnchorPoint({0, 0.5f});
  holder->setPosition(-0.1f * iconWidth, value->getContentSize().height * 0.5f);
  // Short counts borrow the width of a longer sample: one digit is measured as "123", two as
  // "1234". From three digits on, the label's real width is used, so the holder grows with the
  // number.
  float textWidth = count.size() == 1   ? gameManager().getSizeOfString("123", kFont, kValueFontSize).width
                    : count.size() == 2 ? gameManager().getSizeOfString("1234", kFont, kValueFontSize).width
                                        : value->getContentSize().width;
  float holderWidth = holder->getContentSize().width;
  // The text width is turned into a scale of the frame, plus a tenth of the frame as margin: text
  // 60 on a frame 120 wide gives 0.5 + 0.1 = 0.6, drawn 72 wide. A frame without width keeps its
  // scale, which avoids a division by zero.
  if (holderWidth > 0) holder->setScaleX(textWidth / holderWidth + 0.1f);
  // The negative order draws the holder behind the label's digits.
  value->addChild(holder, -1);

  leaderboardBtn_ = QvortalisCustomButton::buttonWithImage(
      kLeaderboardFrame, "", {0, 0}, [this](QvortalisCustomButton* b) { return leaderboardBtnAction(b); },
      TOUCH_OBJECT_POPUP);
  leaderboardBtn_->setParentScaleSelect(true);
  leaderboardBtn_->setScale(0.65f);
  leaderboardBtn_->setButtonTouchArea(engine::Vec2{2.0f, 2.0f});
  leaderboardBtn_->setAnchorPoint({0, 0.5f});
  // Starts at the holder's drawn right edge plus 5% of the button's unscaled width. With the
  // holder at -4 and 72 wide, and a button 100 wide, x is -4 + 72 + 5 = 73. The holder must
  // therefore be scaled first.
  leaderboardBtn_->setPosition(holder->getPositionX() + holderWidth * holder->getScaleX() +
                                   0.05f * leaderboardBtn_->getContentSize().width,
                               value->getContentSize().height * 0.5f);
  // Stays off until setButtonsEnabled turns it on together with the four buttons from addUIBtns.
  leaderboardBtn_->setUserInteractionEnable(false);
  value->addChild(leaderboardBtn_);
}

// Builds a one-cell window onto a column of rank titles, from the previous rank to the current
// one, with the next target below it. Scrolling the column changes the title on show.
void TMorlGameResultPopup::addPlayerTitle() {
  addCaption(kRankCaption, 0.77f, 0.63f);

  cellSize_ = {0, 0};
  // One cell size has to fit every title in the range, so width and height each keep their largest
  // value: widths 80, 120 and 100 give 120. Without a gain in rank the loop measures a single
  // title.
  for (int rank = rank_.previousRank(); rank <= rank_.currentRank(); ++rank) {
    engine::Size size = gameManager().getSizeOfString(getRankTitle(rank), kFont, kValueFontSize);
    cellSize_.width = std::max(cellSize_.width, size.width);
    cellSize_.height = std::max(cellSize_.height, size.height);
  }
  // Index 0, the current rank, is the bottom cell; reloadData shows the top, the previous rank.
  rankTable_ = engine::TableView::create(this, cellSize_);
  rankTable_->setDirection(engine::ScrollView::Direction::Vertical);
  rankTable_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::BottomUp);
  rankTable_->setDelegate(this);
  // The titles move by code only, through the content offset; a player's drag would leave the
  // wrong rank on show.
  rankTable_->setTouchEnabled(false);
  rankTable_->setAnchorPoint({0.5f, 0.5f});  // the title change grows it about its centre
  engine::Vec2 centre = getChildPosition(0.77f, 0.56f);
  // The position is used as the lower left corner, whatever the anchor, so half a cell is taken
  // off the centre: centre 300 and width 120 give x = 240. The label below adds the same half back
  // to find the middle.
  rankTable_->setPosition(centre.x - cellSize_.width * 0.5f, centre.y - cellSize_.height * 0.5f);
  rankTable_->setVisible(false);
  addChild(rankTable_);
  rankTable_->reloadData();

  // Without a target the label is still created and listed, so values_ keeps the same order and
  // length either way.
  std::optional<int> target = rank_.targetBefore();
  engine::Label* next = gameManager().getLabel(target ? kNextRankFirstText + std::to_string(*target) : "", kFont,
                                         kNextRankFontSize, 0x000000u);
  next->setOpacity(0);
  next->setPosition(rankTable_->getPositionX() + cellSize_.width * 0.5f,
                    rankTable_->getPositionY() - 0.6f * next->getContentSize().height);
  addChild(next, -1);
  values_.push_back(next);
}

// Not hidden and in neither list, so the separator is there from the start and showFinalState has
// nothing to do for it.
void TMorlGameResultPopup::addSeperator() {
  engine::Sprite* separator = engine::Sprite::createWithSpriteFrameName(kSeparatorFrame);
  separator->setPosition(getChildPosition(0.5f, 0.36f));
  addChild(separator);
}

// Settles the type and count first, from the held details or a new choice, then lets one builder
// create the matching label and set bonusType_ and bonusCount_, which retryBtnAction reads later.
void TMorlGameResultPopup::addRetryBonus() {
  addCaption(kBonusCaption, 0.5f, 0.33f);

  QvortalisPopupManager* manager = QvortalisPopupManager::getInstance();
  int type = RESULT_BONUS_NONE;
  int count = 0;
  if (manager->getHasResultDetails()) {
    type = manager->getBonusType();
    count = manager->getBonusCount();
  } else {
    const bool lessonPlayed =
        QvortalisUserDefault::getInstance()->getBoolForKey(QvortalisStoredKeys::kPlayedShockWaveTutorial);
    // The choice depends on the number of games played, the kills of this game and whether the
    // shock wave tutorial has been played.
    const TMorlRetryBonusChoice::Choice choice =
        TMorlRetryBonusChoice::choose(gameManager().getGamePlayCount(), kills_, lessonPlayed);
    type = choice.type;
    count = choice.count;
  }
  switch (type) {
    case RESULT_BONUS_COINS: addCoinBonus(count); break;
    case RESULT_BONUS_POWERUP: addPowerupBooster(count); break;
    default: addGunBonus(); break;  // a gun, and what an unknown held type falls back to
  }
}

void TMorlGameResultPopup::addCoinBonus(int count) {
  bonusType_ = RESULT_BONUS_COINS;
  bonusCount_ = count;
  engine::Label* value = makeValueLabel(std::to_string(count), kBonusFontSize);
  // The number starts at the popup's middle and the coin ends there, so the pair sits on both
  // sides of that point.
  value->setAnchorPoint({0, 0.5f});
  value->setOpacity(0);
  value->setPosition(getChildPosition(0.5f, 0.24f));
  addChild(value);
  values_.push_back(value);

  engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName(kCoinFrame);
  coin->setScale(0.63f);
  hangBeside(value, coin, 0, {1, 0.5f});
  // Given in the value label's coordinates, not the popup's. The coin's right edge is at 0, so a
  // coin drawn 63 wide gives x = 0 - 0.225 * 63, about -14.2. displayedWidth needs the scale set
  // above.
  coinReleasePoint_ = {coin->getPositionX() - 0.225f * displayedWidth(coin), coin->getPositionY()};
}

void TMorlGameResultPopup::addPowerupBooster(int count) {
  bonusType_ = RESULT_BONUS_POWERUP;
  bonusCount_ = count;
  engine::Label* value = makeValueLabel(std::to_string(count), kBonusFontSize);
  value->setOpacity(0);
  value->setPosition(getChildPosition(0.5f, 0.24f));
  addChild(value);
  values_.push_back(value);

  engine::Sprite* booster = engine::Sprite::createWithSpriteFrameName(kBoosterFrame);
  booster->setScale(0.55f);
  hangBeside(value, booster, 0, {1, 0.5f});
  engine::Label* caption = makeValueLabel(kShockWaveText, kShockWaveCaptionFontSize);
  caption->setAnchorPoint({0.5f, 1});
  // The booster's right edge is its position, so half its drawn width to the left is its middle,
  // and half its height down is its lower edge. The caption's top centre anchor hangs it from that
  // point.
  caption->setPosition(booster->getPositionX() - 0.5f * displayedWidth(booster),
                       booster->getPositionY() - 0.5f * displayedHeight(booster));
  value->addChild(caption);
}

// A gun has no count, so bonusCount_ is 0 and the gun itself is kept in bonusGun_. It is drawn
// from the unlock list and decides the title, the picture and the layout numbers below.
void TMorlGameResultPopup::addGunBonus() {
  bonusType_ = RESULT_BONUS_GUN;
  bonusCount_ = 0;
  bonusGun_ = TMorlRetryBonusChoice::drawGun(gameManager().getGunUnlockList());
  engine::Label* value = makeValueLabel(TMorlGunTable::getDisplayName(bonusGun_), kGunTitleFontSize);
  value->setOpacity(0);
  addChild(value);
  values_.push_back(value);

  float scale = bonusGun_ == GUN_PLASMA ? 0.6f : 0.36f;
  float hang = bonusGun_ == GUN_PLASMA                             ? 0.65f
               : bonusGun_ == GUN_SONAR || bonusGun_ == GUN_SNIPER ? 0.34f
                                                                   : 0.36f;
  std::string frame = TMorlGunTable::getAssetName(bonusGun_) + kGunPictureSuffix;
  float pictureHeight = 0;
  // Two copies of one picture flank the title, the right one mirrored. The left copy ends at the
  // label's left edge and the right copy starts at its right edge.
  for (int side = 0; side < 2; ++side) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setScale(scale);
    picture->setFlippedX(side == 1);
    picture->setAnchorPoint({side == 0 ? 1.0f : 0.0f, 0.5f});
    pictureHeight = displayedHeight(picture);
    // y = 0 is the label's lower edge, so a picture drawn 100 high with hang 0.36 has its centre
    // 36 below it.
    picture->setPosition(side == 0 ? 0 : value->getContentSize().width, -hang * pictureHeight);
    value->addChild(picture);
  }
  float drop = bonusGun_ == GUN_PLASMA ? 0.65f : 0.36f;
  engine::Vec2 place = getChildPosition(0.5f, 0.26f);
  // Placed last because the shift needs the drawn picture height from the loop: at height 100 a
  // gun other than the plasma puts the title 36 below the chosen point.
  value->setPosition(place.x, place.y - drop * pictureHeight);
}

// The action is a pointer to a member function, bound to this popup in the lambda, so every button
// made here shares one code path and differs only in frames, place, scale and action.
QvortalisCustomButton* TMorlGameResultPopup::makeButton(const char* normal, const char* pressed, float fx, float fy,
                                                        float scale,
                                                        bool (TMorlGameResultPopup::*action)(QvortalisCustomButton*)) {
  QvortalisCustomButton* button = QvortalisCustomButton::buttonWithImage(
      normal, pressed, getChildPosition(fx, fy),
      [this, action](QvortalisCustomButton* b) { return (this->*action)(b); }, TOUCH_OBJECT_POPUP);
  button->setScale(scale);
  button->setUserInteractionEnable(false);  // until the show ends
  addChild(button);
  return button;
}

// After this call all five pointers used by setButtonsEnabled are set, the leaderboard button
// having been made with the kill count.
void TMorlGameResultPopup::addUIBtns() {
  retryBtn_ = makeButton("TMorl_MenuToGameTransition_PlayButton_NormalState",
                         "TMorl_MenuToGameTransition_PlayButton_PressedState", 0.8f, 0.21f, 0.55f,
                         &TMorlGameResultPopup::retryBtnAction);
  homeBtn_ = makeButton("TMorl_UI_Option_General_Icons_Home_NormalState",
                        "TMorl_UI_Option_General_Icons_Home_PressedState", 0.16f, 0.17f, 0.7f,
                        &TMorlGameResultPopup::homeBtnAction);
  socialBtn_ = makeButton("TMorl_UI_Option_General_Icons_Facebook_NormalState",
                          "TMorl_UI_Option_General_Icons_Facebook_PressedState", 0.25f, 0.17f, 0.7f,
                          &TMorlGameResultPopup::facebookBtnAction);
  shareBtn_ = makeButton("TMorl_UI_Option_Share_Icon_Normal_State", "TMorl_UI_Option_Share_Icon_Pressed_State",
                         0.33f, 0.17f, 0.7f, &TMorlGameResultPopup::shareBtnAction);
}

engine::Label* TMorlGameResultPopup::makeValueLabel(const std::string& text, float fontSize) {
  engine::Label* label = gameManager().getLabel(text, kFont, fontSize, kValueColor);
  // A null label skips the outline and is returned as null.
  if (label) label->enableOutline(kValueOutline, kValueOutlineWidth);
  return label;
}
