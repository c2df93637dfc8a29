// The in-game menu's widgets: where they are made, how they slide in and out, the stage title and
// the kill counter.
#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/table_view.h"
#include "engine/ui/table_view_cell.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/menus/qvortalis_game_menu_scene_context.h"

using namespace game_menu;

namespace {

// Builds the menu's widgets at their hidden places and slides them in and out around play. addUI
// has to run first, because most of the other methods use its widgets without a check. The
// buttons, the kill icon and the bonus-gun label slide through moveTo, which keeps one slide per
// widget. The kill counter is a table fed by this scene: each refresh reloads it and rolls it by
// one cell, from the previous number to the current one. The stage title stays out of these slides
// and runs its own sequence in playStageAnimation.
constexpr const char* kZombieIconFrame = "TMorl_UI_Option_General_Icons_ZombiePopulation";
constexpr const char* kHolderFrame = "Gravetally_holder";
constexpr const char* kCounterFrame = "TMorl_UI_GeneralIcons_BoostCounter_Button";
constexpr float kSettingsScale = 0.8f;
constexpr float kPowerupScale = 0.9f;
constexpr float kSettingsTouchArea = 0.45f;  // of the picture, on each axis
constexpr float kStageFontSize = 60;
constexpr float kCounterFontSize = 40;
constexpr int kPowerupFontSize = 28;
constexpr float kHolderWidthMargin = 0.15f;  // added to the holder's x scale
constexpr float kRollDuration = 0.4f;       // the kill counter's roll
constexpr float kSlideDuration = 0.5f;      // UI in and out
constexpr float kPowerupSlideDuration = 0.2f;
constexpr int kMoveActionTag = 7201;         // a widget's slide, replaced by the next one
// Lets tableCellAtIndex find the label again in a reused cell.
constexpr int kCellLabelTag = 1;
constexpr int kCounterCells = 2;  // the kill counter's previous and current number

bool played(const char* tutorialKey) { return stored().getBoolForKey(tutorialKey); }

}  // namespace

// --- building ----------------------------------------------------------------------------------

void QvortalisGameMenuScene::addUI() {
  zombieIcon_ = engine::Sprite::createWithSpriteFrameName(kZombieIconFrame);
  zombieIcon_->setAnchorPoint({1, 0.5f});
  zombieIcon_->setPosition(screen(kIconX, kTopHiddenY));
  addChild(zombieIcon_, 0);
  const engine::Size icon = zombieIcon_->getContentSize();
  counterHolder_ = engine::Sprite::createWithSpriteFrameName(kHolderFrame);
  counterHolder_->setAnchorPoint({0, 0.5f});
  // The holder starts a tenth of the icon's width to the right of the icon. As the icon's child it
  // follows every slide of the icon, so it needs no slide of its own.
  counterHolder_->setPosition({1.1f * icon.width, 0.5f * icon.height});
  zombieIcon_->addChild(counterHolder_, 0);
  // Needs both the icon and the holder, whose sizes place the table and set its cells.
  addKillCounter();

  settingsBtn_ = QvortalisCustomButton::buttonWithImage(
      "UI_settingUp", "UI_settingDown", screen(kSettingsX, kHiddenY),
      [this](QvortalisCustomButton* button) { return settingsBtnAction(button); }, TOUCH_OBJECT_SCENE);
  settingsBtn_->setScale(kSettingsScale);
  settingsBtn_->setButtonTouchArea(engine::Vec2{kSettingsTouchArea, kSettingsTouchArea});
  addChild(settingsBtn_, kButtonZOrder);

  powerupButtons_.set(HUD_SHOCKWAVE_POWERUP,
                      makePowerupButton("TMorl_UI_GeneralIcons_BoostOrange_NormalState",
                                        "TMorl_UI_GeneralIcons_BoostOrange_PressedState", kShockWaveX,
                                        &QvortalisGameMenuScene::shockWaveBtnAction));
  powerupButtons_.set(HUD_THUNDER_POWERUP,
                      makePowerupButton("TMorl_UI_GeneralIcons_BoostBlue_NormalState",
                                        "TMorl_UI_GeneralIcons_BoostBlue_PressedState", kThunderX,
                                        &QvortalisGameMenuScene::thunderBtnAction));
  powerupButtons_.set(HUD_NUKE_POWERUP,
                      makePowerupButton("TMorl_UI_GeneralIcons_BoostBrown_NormalState",
                                        "TMorl_UI_GeneralIcons_BoostBrown_PressedState", kNukeX,
                                        &QvortalisGameMenuScene::nukeBtnAction));
  // Looks the buttons up by type, so it has to come after all three are set.
  updatePowerupLabels();

  stageLabel_ = makeLabel("Stage " + std::to_string(gameManager().getWaveCount()), kStageFontSize);
  stageLabel_->setAnchorPoint({0.5f, 1});
  stageLabel_->setPosition(screen(0.5f, kTopHiddenY));
  addChild(stageLabel_, 0);
}

// The three power-up buttons differ in pictures, x and `action`, the member function that a tap is
// passed to and whose result goes back to the button. The button starts at its hidden height until
// movePowerupButtonsIn or showUIForTutorial brings it in.
QvortalisCustomButton* QvortalisGameMenuScene::makePowerupButton(
    const char* normal, const char* pressed, float x, bool (QvortalisGameMenuScene::*action)(QvortalisCustomButton*)) {
  QvortalisCustomButton* button = QvortalisCustomButton::buttonWithImage(
      normal, pressed, screen(x, kHiddenY),
      [this, action](QvortalisCustomButton* tapped) { return (this->*action)(tapped); }, TOUCH_OBJECT_SCENE);
  button->setScale(kPowerupScale);
  button->addChildImage(kCounterFrame, "");
  button->setChildPosition({0.8f, 0.8f}, 1);
  // The text starts empty; addUI refreshes it through updatePowerupLabels once the buttons are
  // registered.
  button->addLabel({""}, {kFont}, {kPowerupFontSize}, {0xFFFFFF});
  button->setLabelPosition({0.79f, 0.81f}, 1);
  button->addLabelStateAnimation(1);
  addChild(button, kButtonZOrder);
  return button;
}

void QvortalisGameMenuScene::updatePowerupLabels() {
  for (enumHUDTypes type : {HUD_SHOCKWAVE_POWERUP, HUD_THUNDER_POWERUP, HUD_NUKE_POWERUP})
    updateLabelForPowerUpButtons(getPowerupButton(type), type);
}

// --- the kill counter --------------------------------------------------------------------------

void QvortalisGameMenuScene::addKillCounter() {
  const engine::Size holder = counterHolder_->getContentSize();
  const engine::Size icon = zombieIcon_->getContentSize();
  // The view is exactly one holder in size, and so is each cell, so a single number shows while
  // the table is at rest.
  killCounter_ = engine::TableView::create(this, holder);
  killCounter_->setDirection(engine::ScrollView::Direction::Vertical);
  killCounter_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
  killCounter_->setDelegate(this);
  // The table moves only by the roll in updateZombieGravetally, not by the player's finger.
  killCounter_->setTouchEnabled(false);
  // The holder is anchored at its middle height but the table is placed by its bottom edge. With
  // an icon 60 high and a holder 40 high the table goes to y = 10, level with the holder.
  killCounter_->setPosition({counterHolder_->getPositionX(), 0.5f * (icon.height - holder.height)});
  // Added to the icon and not to the holder, because fitCounterHolder stretches the holder and
  // would stretch the digits with it.
  zombieIcon_->addChild(killCounter_, 1);
  killCounter_->reloadData();
  fitCounterHolder();
}

// Stretches the holder to the width of the current count. A text 60 wide on a holder 120 wide
// gives 60 / 120 + 0.15 = 0.65, a holder drawn 78 wide. The content size leaves the node's own
// scale out, so repeated calls don't build on each other.
void QvortalisGameMenuScene::fitCounterHolder() {
  const std::string kills = std::to_string(gameManager().getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED));
  const float width = gameManager().getSizeOfString(kills, kFont, kCounterFontSize).width;
  counterHolder_->setScaleX(width / counterHolder_->getContentSize().width + kHolderWidthMargin);
}

void QvortalisGameMenuScene::updateZombieGravetally() {
  if (!killCounter_) return;
  const float cellHeight = counterHolder_->getContentSize().height;
  // A roll still running from the last kill would go on moving the table against the new one.
  killCounter_->stopAnimatedContentOffset();
  // Reloaded before the offset is set, so the cells already hold the new pair of numbers when the
  // roll starts. The first kill also takes the table from one cell to two.
  killCounter_->reloadData();
  // One cell up shows the previous count; the roll down brings the new one.
  killCounter_->setContentOffset({0, -cellHeight});
  killCounter_->setContentOffsetInDuration({0, 0}, kRollDuration);
  fitCounterHolder();
}

// Only the previous and the current count can ever show (the roll moves one cell), so the table
// holds just those two numbers: a game started at a high stage begins with millions of kills.
int QvortalisGameMenuScene::numberOfCellsInTableView(engine::TableView*) {
  // No kills give one cell, and one kill or more gives two. A negative value counts as zero, so
  // the table is never empty.
  return std::min(std::max(gameManager().getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED), 0), kCounterCells - 1) + 1;
}

// Turns a cell's index into its number, with the current count in the last cell. At 57 kills cell
// 0 gives 57 - (1 - 0) = 56 and cell 1 gives 57; at 0 kills the single cell gives 0. The clamps
// have to match those in numberOfCellsInTableView.
int QvortalisGameMenuScene::killCountOfCell(int index) const {
  const int kills = std::max(gameManager().getCurrentProgressValue(PROGRESS_ZOMBIE_KILLED), 0);
  return kills - (std::min(kills, kCounterCells - 1) - index);
}

engine::Size QvortalisGameMenuScene::tableCellSizeForIndex(engine::TableView*, int) {
  // The height is also the distance of the roll, so one roll moves the table by exactly one
  // number.
  return counterHolder_->getContentSize();
}

engine::TableViewCell* QvortalisGameMenuScene::tableCellAtIndex(engine::TableView* table, int index) {
  const engine::Size size = counterHolder_->getContentSize();
  engine::TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = engine::TableViewCell::create();
  // A reused cell still carries its label, so a label is made just once per cell.
  auto* label = static_cast<engine::Label*>(cell->getChildByTag(kCellLabelTag));
  if (!label) {
    label = makeLabel("", kCounterFontSize);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({0.05f * size.width, 0.5f * size.height});
    cell->addChild(label, 0, kCellLabelTag);
  }
  // Set for new and reused cells alike, since a reused one still shows its old number.
  label->setString(std::to_string(killCountOfCell(index)));
  return cell;
}

void QvortalisGameMenuScene::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

// --- sliding -----------------------------------------------------------------------------------

void QvortalisGameMenuScene::moveTo(engine::Node* node, float fx, float fy, float duration) {
  if (!node) return;
  // Two slides at once would both set the position. Only the tagged slide is stopped, so a fade or
  // pulse on the same widget runs on.
  if (engine::Action* running = node->getActionByTag(kMoveActionTag)) node->stopAction(running);
  engine::Action* move = engine::MoveTo::create(duration, screen(fx, fy));
  move->setTag(kMoveActionTag);
  node->runAction(move);
}

// A button comes in only if shownAfterLessons allows it from the stored record of the three
// lessons; the others stay where they are.
void QvortalisGameMenuScene::movePowerupButtonsIn(float duration) {
  const QvortalisPowerupButtons::Shown shown = QvortalisPowerupButtons::shownAfterLessons(
      played(QvortalisStoredKeys::kPlayedShockWaveTutorial), played(QvortalisStoredKeys::kPlayedThunderTutorial),
      played(QvortalisStoredKeys::kPlayedNukeTutorial));
  if (shown.shockWave) moveTo(getShockWaveButton(), kShockWaveX, kShownY, duration);
  if (shown.thunder) moveTo(getThunderButton(), kThunderX, kShownY, duration);
  if (shown.nuke) moveTo(getNukeButton(), kNukeX, kShownY, duration);
}

// Moves all three whatever lessons were played, because showUIForTutorial can bring in a button by
// itself. For one already hidden the slide changes nothing.
void QvortalisGameMenuScene::movePowerupButtonsOut(float duration) {
  moveTo(getShockWaveButton(), kShockWaveX, kHiddenY, duration);
  moveTo(getThunderButton(), kThunderX, kHiddenY, duration);
  moveTo(getNukeButton(), kNukeX, kHiddenY, duration);
}

void QvortalisGameMenuScene::moveUIOut(bool withBonusGunLabel, float duration) {
  moveTo(settingsBtn_, kSettingsX, kHiddenY, duration);
  movePowerupButtonsOut(duration);
  moveTo(zombieIcon_, kIconX, kTopHiddenY, duration);
  // The label is moved only while bonusGun_ counts as shown. The stage title isn't touched here.
  if (withBonusGunLabel && bonusGun_.shown()) moveTo(bonusGunLabel_, kBonusGunX, kTopHiddenY, duration);
}

void QvortalisGameMenuScene::showUIForGame() {
  // The counts are refreshed before the slide, so the widgets come in with current numbers.
  updateZombieGravetally();
  updatePowerupLabels();
  hud().setVisible(true);
  hud().playAppearAnimation();
  moveTo(settingsBtn_, kSettingsX, kShownY, kSlideDuration);
  moveTo(zombieIcon_, kIconX, kTopShownY, kSlideDuration);
  if (bonusGun_.shown()) moveTo(bonusGunLabel_, kBonusGunX, kBonusGunShownY, kSlideDuration);
  movePowerupButtonsIn(kSlideDuration);
}

// Takes the bonus-gun label out too; showUIForGame brings it back after a revive if the gun is
// still shown.
void QvortalisGameMenuScene::hideUIForGame() {
  hud().playDisappearAnimation();
  moveUIOut(true, kSlideDuration);
}

// Leaves the bonus-gun label where it is; the restarted tutorial removes it before calling this.
void QvortalisGameMenuScene::hideUI() {
  hud().playDisappearAnimation();
  moveUIOut(false, kSlideDuration);
}

void QvortalisGameMenuScene::showPowerupUI() { movePowerupButtonsIn(kPowerupSlideDuration); }

void QvortalisGameMenuScene::hidePowerupUI() { movePowerupButtonsOut(kPowerupSlideDuration); }

// --- the stage title ---------------------------------------------------------------------------

void QvortalisGameMenuScene::playStageAnimation() {
  const bool tutorial = hasTutorial();
  if (tutorial) stageLabel_->setString("Tutorial");
  // A new title can start while the last one is still moving; its remaining steps would pull the
  // label away from the new start.
  stageLabel_->stopAllActions();
  // Starts beyond the left edge and unseen, then fades in on its way to the middle.
  stageLabel_->setPosition(screen(-0.3f, kStageLabelY));
  stageLabel_->setOpacity(0);
  // The tutorial's title stays half visible; a stage's title slides on out of the screen.
  engine::FiniteTimeAction* last =
      tutorial ? static_cast<engine::FiniteTimeAction*>(engine::FadeTo::create(0.2f, 127))
               : engine::Spawn::create({engine::FadeOut::create(0.36f), engine::MoveTo::create(0.36f, screen(1.3f, kStageLabelY))});
  // The title arrives, grows, holds and shrinks in 0.36 + 0.54 + 0.36 + 0.18 = 1.44 s. The last
  // step brings that to 1.8 s for a stage and 1.64 s for the tutorial.
  stageLabel_->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::FadeIn::create(0.36f), engine::MoveTo::create(0.36f, screen(0.5f, kStageLabelY))}),
       engine::ScaleTo::create(0.54f, 1.5f), engine::DelayTime::create(0.36f), engine::ScaleTo::create(0.18f, 1.0f), last}));
}

void QvortalisGameMenuScene::updateWave() {
  // During the tutorial playStageAnimation replaces this text with its own title.
  stageLabel_->setString("Stage " + std::to_string(gameManager().getWaveCount()));
  playStageAnimation();
}

// Hides the title without stopping its actions or changing its text; step 4 of actionForTutorial
// makes it visible again.
void QvortalisGameMenuScene::disableWaveCount() { stageLabel_->setVisible(false); }
