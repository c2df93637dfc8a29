/*
 * Lays out a message, one button and, if asked, a close button from values handed in by a
 * subclass, and removes the popup when the button is pressed. The subclasses differ only in those
 * values.
 */
#include "game/popups/tmorl_fb_message_popups.h"

#include "engine/scene/label.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/tmorl_game_manager.h"

TMorlFBMessagePopup::TMorlFBMessagePopup(enumPopupTypes type, std::string message, int messageSize, std::string button,
                                         bool closeButton)
    : message_(std::move(message)), messageSize_(messageSize), button_(std::move(button)), closeButton_(closeButton) {
  // The values are stored before this body runs because addUIDetails reads them. Called from a
  // constructor, it resolves to this class's version, so an override in a subclass would not be
  // used here.
  initBase(type, true);
  addUIDetails();
}

void TMorlFBMessagePopup::addUIDetails() {
  engine::Label* message =
      TMorlGameManager::getInstance()->getLabel(message_, "Boogaloo-Regular.otf", static_cast<float>(messageSize_), 0x000000);
  message->setPosition(getChildPosition(0.5f, 0.5f));
  addChild(message);
  QvortalisCustomButton* button = QvortalisCustomButton::buttonWithImage(
      "TMorl_UI_General_Green_Button_Normal_State", "TMorl_UI_General_Green_Button_Pressed_State",
      getChildPosition(0.5f, 0.2f), [this](QvortalisCustomButton* b) { return okBtnAction(b); }, TOUCH_OBJECT_POPUP);
  button->addLabel({button_}, {"Boogaloo-Regular.otf"}, {35}, {0xFFFFFF});
  addChild(button);
  if (closeButton_) addCloseBtn();
}

bool TMorlFBMessagePopup::okBtnAction(QvortalisCustomButton*) {
  QVortalisSoundManager::getInstance()->playGeneralBtnSFX();
  QvortalisPopupManager::getInstance()->removePopup(true);
  return true;
}
