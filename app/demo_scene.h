#pragma once
// The engine demo: a scene of its own that shows the engine working without the game. A dark
// green colour layer, the title logo breathing, the old man's face pacing left and right, a
// spinning coin, and a play button that can be tapped: while pressed it shows its pressed frame,
// and each tap makes the face hop and counts up the "Taps: N" label below it.

namespace engine {
class Scene;
}

namespace demo {

// Frame names the demo shows (all in res/plist/UI/GameUI1.plist).
inline constexpr const char* kSheet = "res/plist/UI/GameUI1.plist";
inline constexpr const char* kLogoFrame = "Gravetally_Logo";
inline constexpr const char* kFaceFrame = "TMorl_UI_OldManFaceIcons_Happy";
inline constexpr const char* kCoinFrame = "TMorl_Ingame_UI_Icons_Coin";
inline constexpr const char* kButtonFrame = "TMorl_MenuToGameTransition_PlayButton_NormalState";
inline constexpr const char* kButtonPressedFrame = "TMorl_MenuToGameTransition_PlayButton_PressedState";

// Autoreleased. The sheet is loaded here; a missing sheet leaves the sprites empty (logged).
engine::Scene* createDemoScene();

}  // namespace demo
