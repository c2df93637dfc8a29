#pragma once
// The settings panel: the quarter-circle ribbon that unfolds from the bottom-left corner when the
// player presses the settings button of the main menu or of the in-game menu.
//
// It darkens the whole screen (black at opacity 153) and offers five round buttons along the
// ribbon's arc, each at getParentPosition(angle, f, f) = (f W cos a, f H sin a) of the ribbon's
// size W x H:
//   main menu set  sound 79°, leaderboard 62°, credits 46°, share 30°, rate 12°
//   in-game set    home 81°, sound 63°, leaderboard 45°, help 27°, share 9°, and "GAME PAUSED"
//                  in the middle of the screen
// The menus own the panel's life: they make a new one each time the settings button opens it,
// place it at the visible origin one z-order below their settings button, and ask it to grow out
// of the corner (0.12 s, then the buttons take taps) and to shrink back (0.12 s, then it removes
// itself). Every button takes taps while the game is paused (type 2).
//
// What the buttons do, through the menu that is current:
//   sound        flips the stored sound switch ("Can play sound for Game"); the icon follows and
//                the click is heard only when the sound is now on
//   leaderboard  the host's leaderboard
//   credits/rate (main menu) the panel closes, the popup opens, the panel opens again when it
//                has flown out
//   share        the panel closes, the host's share sheet; the panel opens again when it closes
//   home         (in game) the game ends and the main menu comes back
//   help         (in game) the "Play Tutorial?" question
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {
class Label;
class Layer;
class LayerColor;
}  // namespace engine

class QvortalisCustomButton;

class TMorlSettingsPannel final : public engine::Node {
public:
  using Callback = std::function<void()>;

  enum class ButtonSet { None, MainMenu, GameMenu };

  static constexpr const char* kRibbonFrame = "UI_settingRibbon";
  static constexpr const char* kPausedText = "GAME PAUSED";
  static constexpr const char* kFont = "Boogaloo-Regular.otf";
  static constexpr std::uint8_t kBackdropOpacity = 153;
  static constexpr int kBackdropZOrder = -2;
  static constexpr float kAnimationTime = 0.12f;  // seconds, in and out
  static constexpr float kSoundButtonScale = 1.1f;
  static constexpr const char* kSoundOnNormal = "TMorl_UI_Option_Sound_On_Icon_Normal_State";
  static constexpr const char* kSoundOnPressed = "TMorl_UI_Option_Sound_On_Icon_Pressed_State";
  static constexpr const char* kSoundOffNormal = "TMorl_UI_Option_Sound_Off_Icon_Normal_State";
  static constexpr const char* kSoundOffPressed = "TMorl_UI_Option_Sound_Off_Icon_Pressed_State";
  static constexpr const char* kLeaderboardNormal = "TMorl_UI_Option_General_Icons_Leaderboard_NormalState";
  static constexpr const char* kLeaderboardPressed = "TMorl_UI_Option_General_Icons_Leaderboard_PressedState";
  static constexpr const char* kCreditsNormal = "TMorl_UI_Option_Credit_Icon_Normal_State";
  static constexpr const char* kCreditsPressed = "TMorl_UI_Option_Credit_Icon_Pressed_State";
  static constexpr const char* kShareNormal = "TMorl_UI_Option_Share_Icon_Normal_State";
  static constexpr const char* kSharePressed = "TMorl_UI_Option_Share_Icon_Pressed_State";
  static constexpr const char* kRateNormal = "TMorl_UI_Option_General_Icons_ThumbsUp_NormalState";
  static constexpr const char* kRatePressed = "TMorl_UI_Option_General_Icons_ThumbsUp_ClickState";
  static constexpr const char* kHomeNormal = "TMorl_UI_Option_General_Icons_Home_NormalState";
  static constexpr const char* kHomePressed = "TMorl_UI_Option_General_Icons_Home_PressedState";
  static constexpr const char* kHelpNormal = "TMorl_UI_Option_Help_Icon_Normal_State";
  static constexpr const char* kHelpPressed = "TMorl_UI_Option_Help_Icon_Pressed_State";

  // A new panel (autoreleased), closed: buttons untappable, the button layer at scale 0.
  static TMorlSettingsPannel* getSettingsBtn();
  // A menu's settings button tapped: `open` when it was not selected (it becomes selected), else
  // `close` (it becomes normal again); then it takes taps again.
  static void toggleFromButton(QvortalisCustomButton* button, const Callback& open, const Callback& close);

  void addButtonForMainMenu();
  void addButtonForGameMenu();
  void playAppearAniamtion(Callback callback);
  void playDisappearAniamtion(Callback callback);
  void enableAllSettingButton(bool on);
  // (fx x width x cos(angle), fy x height x sin(angle)), the angle in degrees.
  engine::Vec2 getParentPosition(float angle, float fx, float fy) const;

  bool soundBtnAction(QvortalisCustomButton* button);
  bool leaderboardBtnAction(QvortalisCustomButton* button);
  bool creditBtnAction(QvortalisCustomButton* button);
  bool shareBtnAction(QvortalisCustomButton* button);
  bool rateBtnAction(QvortalisCustomButton* button);
  bool homeBtnAction(QvortalisCustomButton* button);
  bool tutorialBtnAction(QvortalisCustomButton* button);

  // --- read access (tests, state dump) ----------------------------------------------------------
  ButtonSet getButtonSet() const { return buttonSet_; }
  // The buttons in their order along the arc (creation order).
  const std::vector<QvortalisCustomButton*>& getButtons() const { return buttons_; }
  // The target name of each button, in the same order ("sound", "leaderboard", ...).
  const std::vector<std::string>& getButtonNames() const { return buttonNames_; }
  engine::Label* getPausedLabel() const { return pausedLabel_; }
  engine::Layer* getButtonLayer() const { return buttonLayer_; }
  engine::LayerColor* getBackdrop() const { return backdrop_; }
  // The panel on screen (the newest one not yet removed), or null.
  static TMorlSettingsPannel* shown();

private:
  TMorlSettingsPannel();
  ~TMorlSettingsPannel() override;
  void addUI();
  QvortalisCustomButton* addButton(const char* name, const std::string& normal, const std::string& pressed,
                                   float angle, float f, bool (TMorlSettingsPannel::*action)(QvortalisCustomButton*));
  void addSoundButton(float angle, float f);
  // Credits and rate: the panel closes and `popup` opens; the panel comes back after it.
  void openPopupFromMainMenu(int popup, const char* event);

  engine::LayerColor* backdrop_ = nullptr;  // children
  engine::Layer* buttonLayer_ = nullptr;
  engine::Label* pausedLabel_ = nullptr;    // a child of the backdrop
  std::vector<QvortalisCustomButton*> buttons_;  // children of the button layer
  std::vector<std::string> buttonNames_;
  ButtonSet buttonSet_ = ButtonSet::None;
};
