#pragma once
// A stage for the button tests: the touch stage (game manager, empty running scene, touches
// through the event dispatcher) with the game's UI sheet loaded from the generated resources.
//
// Buttons are made from real frames of "res/plist/UI/GameUI1.plist"; `tap`, `press` and
// `slideOut` drive one finger at a button's centre (or just outside it) in world points.

#include <string>

#include "engine/gfx/sprite_frame.h"
#include "touch_fixture.h"

namespace gt_testing {

// Frames of the UI sheet with a pressed twin, and a child image with a pressed twin.
inline constexpr const char* kPlayNormal = "TMorl_MenuToGameTransition_PlayButton_NormalState";
inline constexpr const char* kPlayPressed = "TMorl_MenuToGameTransition_PlayButton_PressedState";
inline constexpr const char* kPlate = "TMorl_UI_Ingame_Icons_Container";
inline constexpr const char* kCoin = "TMorl_Ingame_UI_Icons_Coin";
inline constexpr const char* kAdd = "TMorl_Ingame_UI_Icons_Add";
inline constexpr const char* kAddClick = "TMorl_Ingame_UI_Icons_AddClick";
// The sheet's texture as a plain image file.
inline constexpr const char* kSheetImage = "res/plist/UI/GameUI1.png";

class ButtonTest : public TouchTest {
protected:
  void SetUp() override;
  void TearDown() override;

  static engine::SpriteFrame* frame(const std::string& name);
  // One finger (id 1) down and up at `p`.
  void tapAt(engine::Vec2 p) {
    down(1, p);
    up(1, p);
  }
  // A point just right of `node`'s hit area (its bounding box in world points), at its centre height.
  static engine::Vec2 outside(engine::Node* node);
  static engine::Vec2 centre(engine::Node* node);

private:
  std::string previousRoot_;
};

}  // namespace gt_testing
