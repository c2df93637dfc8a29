#pragma once
// "Play Tutorial?" (POPUP_PLAY_TUTORIAL), asked from the in-game settings panel's help button:
// whether to end the running game and begin the tutorial.
//
//   YES  the play field takes its menu layout, the guns go back to the player's own, the field
//        is marked as the tutorial at its first step (0, the greeting) and the question closes;
//        when play resumes the in-game menu restarts the game as the tutorial
//   NO   the question closes and the settings panel opens again once it has flown out
// Main thread only.

#include "framework/qvortalis_popup_base.h"

namespace engine {
class Label;
}

class TMorlPlayTutorialPopup final : public QvortalisPopupBase {
public:
  static constexpr const char* kMessage =
      "Are you sure you would like to end the current \n game session and begin the Tutorial?";

  static TMorlPlayTutorialPopup* create() { return new TMorlPlayTutorialPopup(); }

  void addUIDetails() override;
  bool yesBtnAction(QvortalisCustomButton* button);
  bool noBtnAction(QvortalisCustomButton* button);

  QvortalisCustomButton* getYesButton() const { return yesButton_; }
  QvortalisCustomButton* getNoButton() const { return noButton_; }

private:
  TMorlPlayTutorialPopup();

  QvortalisCustomButton* yesButton_ = nullptr;  // children
  QvortalisCustomButton* noButton_ = nullptr;
};
