#pragma once
// The gun-select popup (POPUP_GUN_SELECT, "Rent A Gun"): at the start of a game, the eleven guns in
// the carousel, opening on gun 1 in the middle. Renting the middle gun pays its rent, equips it
// and closes the popup (the cell does it all, qvortalis_custom_in_app_cell.h); too few coins put
// the insufficient-coins advice or the coins store over it, and it comes back, made anew, when
// that one closes.
//
// The rent-gun lesson: until a gun has been rented once ("Played Rent Gun Popup"), the popup,
// once landed, puts the tutorial's lesson over itself (tag 1000 in the popup manager), opens on
// gun 2 and lets only that cell take touches; the first tap on a cost button takes the lesson down.
//
// Choice: the popup offers a way out without renting, its close button (top right): the game
// then starts with the gun in hand. Main thread only.

#include "game/popups/tmorl_in_app_list_popup.h"

namespace engine {
class Node;
}

class TMorlGunSelectPopup final : public TMorlInAppListPopup {
public:
  static constexpr int kGunCount = 11;
  static constexpr int kLessonIndex = 1;
  static constexpr int kLessonZOrder = 5;  // in the popup manager
  static constexpr int kListLessonZOrder = 3;

  static TMorlGunSelectPopup* create();

  void addUIDetails() override;
  bool closeBtnAction(QvortalisCustomButton* button) override;
  void inAppCellTapped(QvortalisCustomInAppCell* cell) override;
  // The rent-gun lesson, once the popup has landed.
  void addTutorialContent();
  engine::Node* getTutorialNode() const { return tutorialNode_; }

private:
  TMorlGunSelectPopup();
  void removeTutorial();

  engine::Node* tutorialNode_ = nullptr;  // a child of the popup manager while shown
};
