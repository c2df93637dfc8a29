#pragma once
// The heads-up display: the old man's beer energy and the coin purse, over every screen.
//
// One node, made by the first getHUD() and kept for the whole run as a child of the base scene:
// getHUD() hands it out autoreleased and does not add it anywhere; the base scene adds it at
// z 10 and its child reference keeps it alive. The class keeps a plain pointer to the instance,
// which the destructor clears. The menus, the popups, the tutorial and the play layer move it in
// and out and change its depth; it never decides by itself when to show.
//
// What it holds:
//   - the container: the energy frame ("TMorl_UI_Ingame_Icons_Container"), anchored at the
//     middle of its left edge, at the top left; parent of the energy bar (behind the frame) and
//     the heart (at the frame's left end);
//   - the energy bar: 0 to 100 %, filling from the left; at 30 % or less it blinks red (one
//     steady blink, tag 101, never restarted while it runs);
//   - the coin button: the purse at the top right (coin icon in slot 1, "add" sign in slot 2,
//     the coin count in label 1). Its tap opens the coins store. It keeps the x it got when made
//     and only slides up and down.
// Positions are fractions of the visible area (the game manager's getScreenPosition). Heights:
// 1.2 hides an element just above the top edge; 0.93 (container) and 0.925 (purse) show it.
// Depths in the base scene: 5 behind the in-game menu's panels, 10 normal, 45 over the
// tutorial's overlay, 101 over the popup manager (100).
//
// Delayed steps (re-enabling the purse) run as actions on the display node itself, so the
// slides, which first stop the display's own actions, cancel a re-enable that has not run yet.
//
// While it exists it is the play layer's energy display (the play layer's HUD hooks) and the
// game manager's coin display (coin changes refresh the count). Main thread only.

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "framework/qvortalis_popup_types.h"

namespace engine {
class ProgressBar;
class Sprite;
}  // namespace engine

class QvortalisCustomButton;

class QvortalisHUDManager : public engine::Node {
public:
  static constexpr int kRedBlinkTag = 101;
  static constexpr float kBlinkThreshold = 30.0f;  // per cent: at or below it the bar blinks
  static constexpr int kNormalZ = 10;
  static constexpr int kBackZ = 5;
  static constexpr int kTutorialZ = 45;
  static constexpr int kOverPopupZ = 101;
  // Screen-height fractions.
  static constexpr float kHiddenHeight = 1.2f;
  static constexpr float kContainerShownHeight = 0.93f;
  static constexpr float kCoinShownHeight = 0.925f;
  static constexpr float kContainerX = 0.05f;  // screen-width fraction of the container's left end
  // Button slots of the purse.
  static constexpr int kCoinIconSlot = 1;
  static constexpr int kAddSignSlot = 2;

  // The instance, made on the first call (autoreleased: the base scene's child reference keeps
  // it). Needs the sprite sheets loaded.
  static QvortalisHUDManager* getHUD();
  // The instance if one has been made, else null; never makes one.
  static QvortalisHUDManager* existingHUD();

  // --- energy -----------------------------------------------------------------------------------
  // Shows `percent` (clamped to 0..100), blinking red at 30 or less.
  void updateEnergy(float percent);
  // Full bar, every action on it stopped, colour white.
  void resetEnergy();
  void playRedBlinkAnimation();
  void stopRedBlinkAnimation();
  // A burst over the heart, when a collected beer drop reaches the display.
  void addHeartEnergyAnimation();

  // --- coins ------------------------------------------------------------------------------------
  // The purse shows the current coin count (HUD_GOLD).
  void updateHUDCoin();
  // Where flying coins go, in world coordinates: the coin icon's world x, the purse's shown
  // height (0.925 of the visible height) wherever the purse is now.
  engine::Vec2 getHUDCoinPosition() const;
  // The purse's target: opens the coins store.
  bool addCoinBtnAction(QvortalisCustomButton* button);

  // --- states -----------------------------------------------------------------------------------
  // The hidden starting state for the main menu (no energy frame) or the in-game menu (with it).
  void showHUDForMainMenu();
  void showHUDForGameMenu();
  // Slide in (0.25 s, purse tappable after 0.25 s) and out (0.25 s).
  void playAppearAnimation();
  void playDisappearAnimation();
  void pushHUDBack();   // z 5
  void pushHUDFront();  // z 10
  // The purse over a popup of `type`: tappable over the revive offer, the power-up purchase and
  // the gun selection; shown without its add sign and untappable over the game result, the coins
  // store and the reward video; nothing for any other type.
  void showHUDForPopup(enumPopupTypes type);
  void hideHUDForPopup();
  // What the tutorial shows at `step`: nothing up to 1, the energy frame from 2, the purse
  // (without add sign, untappable) too from 4.
  void playTutoruialAnimation(int step);

  // --- reading the state (tests, dumps) ---------------------------------------------------------
  QvortalisCustomButton* getCoinButton() const { return coinButton_; }
  engine::Sprite* getContainer() const { return container_; }
  engine::Sprite* getHeart() const { return heart_; }
  engine::ProgressBar* getEnergyBar() const { return energyBar_; }
  // Whether the red warning blink is running.
  bool isBlinking() const;

protected:
  QvortalisHUDManager();
  ~QvortalisHUDManager() override;

private:
  void addUI();
  void addContainer();
  void addCoinButton();
  // The common part of the two menu states.
  void showHUDForMenu(bool withContainer);
  // The coin button's position at screen height `fy`, keeping its x.
  engine::Vec2 coinButtonAt(float fy) const;
  // Runs `then` on the display after `delay` seconds.
  void runDelayed(float delay, void (QvortalisHUDManager::*then)());
  void enableCoinButton();

  // Children of the display (kept alive by the tree): plain pointers.
  QvortalisCustomButton* coinButton_ = nullptr;
  engine::Sprite* container_ = nullptr;
  engine::Sprite* heart_ = nullptr;
  engine::ProgressBar* energyBar_ = nullptr;
};
