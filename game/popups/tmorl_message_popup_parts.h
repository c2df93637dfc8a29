#pragma once
// The pieces the small message popups are made of: a black message in the popup's font and a
// round-cornered button with a white label, both placed in fractions of the popup's board.
// Every button takes taps over the popup backdrop (TOUCH_OBJECT_POPUP). Main thread only.

#include <functional>
#include <string>

namespace engine {
class Label;
}

class QvortalisCustomButton;
class QvortalisPopupBase;

namespace TMorlMessagePopupParts {

inline constexpr const char* kFont = "Boogaloo-Regular.otf";
inline constexpr const char* kGreenNormal = "TMorl_UI_General_Green_Button_Normal_State";
inline constexpr const char* kGreenPressed = "TMorl_UI_General_Green_Button_Pressed_State";
inline constexpr const char* kRedNormal = "TMorl_UI_General_Red_Button_Normal_State";
inline constexpr const char* kRedPressed = "TMorl_UI_General_Red_Button_Pressed_State";
inline constexpr const char* kReadyNormal = "TMorl_UI_General_Ready_Button_Normal_State";
inline constexpr const char* kReadyClicked = "TMorl_UI_General_Ready_Button_Clicked_State";
inline constexpr unsigned kMessageColor = 0x000000;
inline constexpr unsigned kButtonLabelColor = 0xFFFFFF;

using Target = std::function<bool(QvortalisCustomButton*)>;

// Runs `landed` once `popup` has finished its appear animation as a newly shown popup (the popup
// manager's POPUP_CALLBACK_APPEARED); nothing when another popup is on show by then.
void whenLanded(QvortalisPopupBase* popup, std::function<void()> landed);
// A centred black message of `size` points at (fx, fy) of the board, added to `popup`.
engine::Label* addMessage(QvortalisPopupBase& popup, const std::string& text, float size, float fx, float fy);
// A button from the two frames at (fx, fy) with the white `label` of `labelSize` points.
QvortalisCustomButton* addTextButton(QvortalisPopupBase& popup, const char* normal, const char* pressed, float fx,
                                     float fy, const std::string& label, int labelSize, Target target);

}  // namespace TMorlMessagePopupParts
