#pragma once
// The pause screen: shown when the app comes back from the background in the middle of a stage,
// so that play does not go on before the player is ready.
//
// `TMorlGamePausePopup` is the content of a POPUP_PAUSE information frame
// (tmorl_information_popup_base.h): "GAME PAUSED" and a play button (scale 0.85, touch area 1.5
// times its size). The play button closes the frame, which resumes the game. Main thread only.

#include "engine/scene/node.h"

class QvortalisCustomButton;

class TMorlGamePausePopup : public engine::Node {
public:
  static constexpr const char* kTitle = "GAME PAUSED";
  static constexpr const char* kPlayNormal = "TMorl_MenuToGameTransition_PlayButton_NormalState";
  static constexpr const char* kPlayPressed = "TMorl_MenuToGameTransition_PlayButton_PressedState";

  // The content, autoreleased, laid out.
  static TMorlGamePausePopup* getRevivePopup();

  bool playBtnAction(QvortalisCustomButton* button);
  QvortalisCustomButton* getPlayButton() const { return playButton_; }

protected:
  TMorlGamePausePopup() = default;
  ~TMorlGamePausePopup() override = default;

private:
  void addUI();

  QvortalisCustomButton* playButton_ = nullptr;  // child
};
