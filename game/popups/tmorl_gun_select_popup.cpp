/*
 * Builds the gun carousel and, until the stored flag says the lesson was played, arranges for a
 * lesson to open once the popup has appeared. The constructor sets up the base, then the scroll
 * indicator, then the list, so scroll reports made while the list fills already find the glow. The
 * lesson node belongs to the popup manager, so both a tapped cell and the close button must take
 * it down through removeTutorial().
 */
#include "game/popups/tmorl_gun_select_popup.h"

#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_in_app_view.h"
#include "game/play/tmorl_field_seams.h"

TMorlGunSelectPopup* TMorlGunSelectPopup::create() { return new TMorlGunSelectPopup(); }

TMorlGunSelectPopup::TMorlGunSelectPopup() : TMorlInAppListPopup(CELL_PANEL_GUN) {
  initBase(POPUP_GUN_SELECT, true);
  addUIDetails();
  if (!QvortalisUserDefault::getInstance()->getBoolForKey(QvortalisStoredKeys::kPlayedRentGunPopup)) {
    // The callback holds a counted reference, so the popup still exists when the manager calls it,
    // even if it has been removed by then.
    engine::RefPtr<TMorlGunSelectPopup> self(this);
    QvortalisPopupManager::getInstance()->setPopupCallback(POPUP_CALLBACK_APPEARED, [self] { self->addTutorialContent(); });
  }
}

void TMorlGunSelectPopup::addUIDetails() {
  addCloseBtn();
  addScrollIndicator();
  addList(kGunCount);
}

void TMorlGunSelectPopup::addTutorialContent() {
  QvortalisPopupManager* popups = QvortalisPopupManager::getInstance();
  // A popup kept alive by the callback alone has no parent any more, and gets no lesson.
  if (!getParent()) return;
  tutorialNode_ = TMorlFieldSeams::tutorial()->getTutorialForPopup();
  if (tutorialNode_) {
    tutorialNode_->setTag(QvortalisPopupManager::kGunSelectTutorialTag);
    popups->addChild(tutorialNode_, kLessonZOrder);
    TMorlFieldSeams::tutorial()->showRentGunTutorial(tutorialNode_);
  }
  getListView()->setLocalZOrder(kListLessonZOrder);
  getListView()->setForTutorial(true);
  getListView()->moveToIndex(kLessonIndex);
}

void TMorlGunSelectPopup::removeTutorial() {
  // Cell taps and closing both come here, so a second call must find null and do nothing.
  if (!tutorialNode_) return;
  tutorialNode_->removeFromParent();
  tutorialNode_ = nullptr;
}

void TMorlGunSelectPopup::inAppCellTapped(QvortalisCustomInAppCell*) { removeTutorial(); }

bool TMorlGunSelectPopup::closeBtnAction(QvortalisCustomButton*) {
  removeTutorial();
  // Stops the list from taking touches while the popup is on its way out.
  getListView()->setUserInteraction(false);
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager::getInstance()->removePopup(true);
  return true;
}

