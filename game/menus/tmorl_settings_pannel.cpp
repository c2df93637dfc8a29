/*
 * Builds and runs the fan of settings buttons that opens over the main menu or the in-game menu.
 * The constructor makes a dark backdrop and a button layer scaled to nothing; the owner then adds
 * one of the two button sets and plays the appear animation, which enables the buttons at its end.
 * Closing disables them, shrinks the layer and removes the panel. Button actions find the current
 * menu through a cast of the current scene, and a file-wide pointer tells shown() which panel is
 * open.
 */
#include "game/menus/tmorl_settings_pannel.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/turn_scale_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_base_display_scene.h"
#include "framework/qvortalis_base_scene.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_analytics_manager.h"
#include "framework/services/qvortalis_social_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/tmorl_singletons.h"

namespace {

// The share sheet with the challenge message; `closed` runs when it closes (at once on a host
// without one).
void shareWithFriends(std::function<void()> closed) {
  QVortalisSocialManager* social = QVortalisSocialManager::getInstance();
  // Set before the share sheet opens, because the sheet may close at once and the callback has to
  // be in place by then.
  social->setCallback([closed = std::move(closed)](bool) { closed(); });
  social->nativeShare();
}

using TMorlSingletons::gameManager;
using TMorlSingletons::sound;

// Not an owner: it points at the panel built last and goes back to null when that panel starts to
// close or is destroyed.
TMorlSettingsPannel* shownPanel = nullptr;

void designEvent(const char* name) { QVortalisAnalyticsManager::getInstance()->addDesignEventWithId(name); }

QvortalisBaseDisplayScene* currentScene() {
  QvortalisBaseScene* base = QvortalisBaseScene::current();
  return base ? base->getCurrentScene() : nullptr;
}

// The menu that is current, when it is of that kind.
QvortalisMainMenuScene* mainMenu() { return dynamic_cast<QvortalisMainMenuScene*>(currentScene()); }
// A cast of a null scene gives null too, so callers need one check for both no scene and another
// kind of scene.
QvortalisGameMenuScene* gameMenu() { return dynamic_cast<QvortalisGameMenuScene*>(currentScene()); }

}  // namespace

// The panel comes back autoreleased, so the caller has to add it to a parent to keep it.
TMorlSettingsPannel* TMorlSettingsPannel::getSettingsBtn() { return engine::autoreleased(new TMorlSettingsPannel()); }

TMorlSettingsPannel* TMorlSettingsPannel::shown() { return shownPanel; }

// The button's selected flag decides between opening and closing, and it is changed before the
// callback runs, so code in the callback already sees the new state.
void TMorlSettingsPannel::toggleFromButton(QvortalisCustomButton* button, const Callback& open, const Callback& close) {
  if (!button->getButtonSelected()) {
    button->setButtonSelected();
    open();
  } else {
    button->setButtonNormal();
    close();
    button->changeBtnToNormalState();
  }
  button->setUserInteractionEnable(true);
}

TMorlSettingsPannel::TMorlSettingsPannel() {
  setAnchorPoint({0, 0});
  const engine::Size visible = gameManager().getVisibleSize();
  backdrop_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, kBackdropOpacity}, visible.width, visible.height);
  addChild(backdrop_, kBackdropZOrder);
  buttonLayer_ = engine::Layer::create();
  buttonLayer_->setAnchorPoint({0, 0});
  buttonLayer_->setPosition({0, 0});
  // At scale 0 the buttons are out of sight until playAppearAniamtion grows the layer to 1.
  buttonLayer_->setScale(0);
  addChild(buttonLayer_);
  // Needs both layers to exist already, since it adds the ribbon to one and the label to the
  // other.
  addUI();
  shownPanel = this;
}

TMorlSettingsPannel::~TMorlSettingsPannel() {
  // A newer panel may have taken the pointer by now, and it must keep it.
  if (shownPanel == this) shownPanel = nullptr;
}

void TMorlSettingsPannel::addUI() {
  engine::Sprite* ribbon = engine::Sprite::createWithSpriteFrameName(kRibbonFrame);
  const engine::Size size = ribbon->getContentSize();
  // The panel takes the ribbon's size, which getParentPosition multiplies by; this must be done
  // before any button is added.
  setContentSize(size);
  ribbon->setPosition({size.width / 2, size.height / 2});
  buttonLayer_->addChild(ribbon, -1);
  pausedLabel_ = gameManager().getLabel(kPausedText, kFont, 60, 0xFFFFFFu);
  const engine::Size visible = gameManager().getVisibleSize();
  pausedLabel_->setPosition({0.5f * visible.width, 0.7f * visible.height});
  pausedLabel_->setVisible(false);
  // As a child of the backdrop, the label does not grow and shrink with the buttons.
  backdrop_->addChild(pausedLabel_);
}

// Places a point on an arc around the panel's lower left corner, with 0 degrees to the right and
// 90 straight up. On a 200 by 100 ribbon, angle 30 with both factors 0.85 gives x = 0.85 * 200 *
// 0.866, about 147, and y = 0.85 * 100 * 0.5 = 42.5.
engine::Vec2 TMorlSettingsPannel::getParentPosition(float angle, float fx, float fy) const {
  const double radians = angle * std::numbers::pi / 180.0;
  const engine::Size size = getContentSize();
  return {static_cast<float>(fx * size.width * std::cos(radians)), static_cast<float>(fy * size.height * std::sin(radians))};
}

// Keeps buttons_ and buttonNames_ in step, so the same index means the same button in both. The
// callback holds a plain pointer to the panel, so a button must not outlive it.
QvortalisCustomButton* TMorlSettingsPannel::addButton(const char* name, const std::string& normal,
                                                      const std::string& pressed, float angle, float f,
                                                      bool (TMorlSettingsPannel::*action)(QvortalisCustomButton*)) {
  QvortalisCustomButton* button = QvortalisCustomButton::buttonWithImage(
      normal, pressed, getParentPosition(angle, f, f),
      [this, action](QvortalisCustomButton* b) { return (this->*action)(b); }, TOUCH_OBJECT_POPUP);
  // Untouchable until the appear animation has finished and enableAllSettingButton turns the whole
  // set on.
  button->setUserInteractionEnable(false);
  buttonLayer_->addChild(button);
  buttons_.push_back(button);
  buttonNames_.emplace_back(name);
  return button;
}

// The images are picked from the stored sound setting at this moment; later changes go through
// soundBtnAction.
void TMorlSettingsPannel::addSoundButton(float angle, float f) {
  const bool on = gameManager().getPlaySound();
  QvortalisCustomButton* button = addButton("sound", on ? kSoundOnNormal : kSoundOffNormal,
                                            on ? kSoundOnPressed : kSoundOffPressed, angle, f,
                                            &TMorlSettingsPannel::soundBtnAction);
  button->setScale(kSoundButtonScale);
}

// Nothing is cleared first, so a panel should get one button set, once. The angles fall from 79 to
// 12 degrees, which lays the buttons out from the top of the arc down to the right.
void TMorlSettingsPannel::addButtonForMainMenu() {
  buttonSet_ = ButtonSet::MainMenu;
  addSoundButton(79, 0.83f);
  addButton("leaderboard", kLeaderboardNormal, kLeaderboardPressed, 62, 0.85f, &TMorlSettingsPannel::leaderboardBtnAction);
  addButton("credits", kCreditsNormal, kCreditsPressed, 46, 0.87f, &TMorlSettingsPannel::creditBtnAction);
  addButton("share", kShareNormal, kSharePressed, 30, 0.85f, &TMorlSettingsPannel::shareBtnAction);
  addButton("rate", kRateNormal, kRatePressed, 12, 0.81f, &TMorlSettingsPannel::rateBtnAction);
  pausedLabel_->setVisible(false);
}

void TMorlSettingsPannel::addButtonForGameMenu() {
  buttonSet_ = ButtonSet::GameMenu;
  addButton("home", kHomeNormal, kHomePressed, 81, 0.83f, &TMorlSettingsPannel::homeBtnAction);
  addSoundButton(63, 0.85f);
  addButton("leaderboard", kLeaderboardNormal, kLeaderboardPressed, 45, 0.85f, &TMorlSettingsPannel::leaderboardBtnAction);
  addButton("help", kHelpNormal, kHelpPressed, 27, 0.85f, &TMorlSettingsPannel::tutorialBtnAction);
  addButton("share", kShareNormal, kSharePressed, 9, 0.81f, &TMorlSettingsPannel::shareBtnAction);
  pausedLabel_->setVisible(true);
}

void TMorlSettingsPannel::playAppearAniamtion(Callback callback) {
  // The buttons are enabled before the callback runs, so the callback finds them ready. The
  // sequence runs on the button layer, where closing can stop it.
  buttonLayer_->runAction(engine::Sequence::create({
      engine::ScaleTo::create(kAnimationTime, 1.0f),
      engine::CallFunc::create([this] { enableAllSettingButton(true); }),
      engine::CallFunc::create([callback = std::move(callback)] {
        if (callback) callback();
      }),
  }));
}

void TMorlSettingsPannel::playDisappearAniamtion(Callback callback) {
  enableAllSettingButton(false);
  // From here shown() no longer reports this panel, although the node stays in the scene until the
  // animation ends.
  if (shownPanel == this) shownPanel = nullptr;
  // Stops an appear animation that is still running; otherwise it would enable the buttons again
  // and run its callback while the panel closes.
  buttonLayer_->stopAllActions();
  buttonLayer_->runAction(engine::ScaleTo::create(kAnimationTime, 0.0f));
  // Runs on the panel itself because RemoveSelf has to remove the panel, not just the button
  // layer. The callback comes first, while the panel is still attached to its parent.
  runAction(engine::Sequence::create({
      engine::DelayTime::create(kAnimationTime),
      engine::CallFunc::create([callback = std::move(callback)] {
        if (callback) callback();
      }),
      engine::RemoveSelf::create(),
  }));
}

void TMorlSettingsPannel::enableAllSettingButton(bool on) {
  for (QvortalisCustomButton* button : buttons_) button->setUserInteractionEnable(on);
}

// --- the buttons --------------------------------------------------------------------------------

bool TMorlSettingsPannel::soundBtnAction(QvortalisCustomButton* button) {
  gameManager().setPlaySound(!gameManager().getPlaySound());
  // Read back after the change, so the images follow what the manager now holds.
  const bool on = gameManager().getPlaySound();
  button->changeParentButtonImage(on ? kSoundOnNormal : kSoundOffNormal, on ? kSoundOnPressed : kSoundOffPressed);
  sound().playGeneralBtnSFX();  // silent when the sound has just gone off
  button->setUserInteractionEnable(true);
  return true;
}

bool TMorlSettingsPannel::leaderboardBtnAction(QvortalisCustomButton* button) {
  sound().playGeneralBtnSFX();
  designEvent("Leaderboard Button Clicked");
  QVortalisSocialManager::getInstance()->showLeaderboard();
  button->setUserInteractionEnable(true);
  return true;
}

// Without a main menu it returns before any sound, popup or event. Otherwise the settings close
// first, then the popup shows, and they open again when it disappears.
void TMorlSettingsPannel::openPopupFromMainMenu(int popup, const char* event) {
  QvortalisMainMenuScene* menu = mainMenu();
  if (!menu) return;
  sound().playGeneralBtnSFX();
  menu->closeSettingForPopup();
  QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
  popups->showPopup(static_cast<enumPopupTypes>(popup));
  // Looks the main menu up again rather than capturing it, because the scene may have changed
  // while the popup was up; in that case nothing reopens.
  popups->setPopupCallback(POPUP_CALLBACK_DISAPPEARED, [] {
    if (QvortalisMainMenuScene* shownMenu = mainMenu()) shownMenu->openSettingFromPopup();
  });
  designEvent(event);
}

bool TMorlSettingsPannel::creditBtnAction(QvortalisCustomButton* button) {
  button->setUserInteractionEnable(true);
  openPopupFromMainMenu(POPUP_CREDITS, "Credit Button Clicked");
  return true;
}

bool TMorlSettingsPannel::rateBtnAction(QvortalisCustomButton* button) {
  button->setUserInteractionEnable(true);
  openPopupFromMainMenu(POPUP_RATE, "Rate button clicked");
  return true;
}

// Works from either menu: the settings close before the share sheet opens, and reopen afterwards
// only if the same kind of menu is still current. With neither menu current, only the button sound
// plays.
bool TMorlSettingsPannel::shareBtnAction(QvortalisCustomButton* button) {
  sound().playGeneralBtnSFX();
  button->setUserInteractionEnable(true);
  if (QvortalisMainMenuScene* menu = mainMenu()) {
    menu->closeSettingForPopup();
    shareWithFriends([] {
      if (QvortalisMainMenuScene* shownMenu = mainMenu()) shownMenu->openSettingFromPopup();
    });
  } else if (QvortalisGameMenuScene* game = gameMenu()) {
    game->closeSettingForPopup();
    shareWithFriends([] {
      if (QvortalisGameMenuScene* shownGame = gameMenu()) shownGame->openSettingFromPopup();
    });
  }
  return true;
}

bool TMorlSettingsPannel::homeBtnAction(QvortalisCustomButton* button) {
  sound().playHomeBtnSFX();
  designEvent("Game Existed While Playing");
  button->setUserInteractionEnable(true);
  if (QvortalisGameMenuScene* game = gameMenu()) game->backToMainMenu();
  return true;
}

// Unlike openPopupFromMainMenu, this shows the popup before closing the settings and sets no
// callback to reopen them.
bool TMorlSettingsPannel::tutorialBtnAction(QvortalisCustomButton* button) {
  sound().playGeneralBtnSFX();
  button->setUserInteractionEnable(true);
  if (QvortalisGameMenuScene* game = gameMenu()) {
    QvortalisPopupManager::getInstance()->showPopup(POPUP_PLAY_TUTORIAL);
    game->closeSettingForPopup();
  }
  return true;
}
