/*
 * Builds a note from the message, size and place that a derived class hands to the constructor,
 * and closes it on a tap of its button. The derived classes differ just in that data.
 */
#include "game/popups/tmorl_error_note_popups.h"

#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "game/popups/tmorl_message_popup_parts.h"

namespace parts = TMorlMessagePopupParts;

// note_ has to be set before addUIDetails runs, since the message is built from it.
TMorlErrorNotePopup::TMorlErrorNotePopup(const Note& note) : note_(note) {
  initBase(note.type, true);
  addUIDetails();
}

void TMorlErrorNotePopup::addUIDetails() {
  message_ = parts::addMessage(*this, note_.message, note_.size, note_.fx, note_.fy);
  okButton_ = parts::addTextButton(*this, parts::kRedNormal, parts::kRedPressed, 0.5f, 0.2f, kOkText, kOkLabelSize,
                                   [this](QvortalisCustomButton* button) { return okBtnAction(button); });
}

bool TMorlErrorNotePopup::okBtnAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager::getInstance()->removePopup(true);
  return true;
}
