/*
 * Builds the message label and the labelled button that small popups share, and puts off work
 * until a popup has landed. Both builders turn board fractions into a position through the popup's
 * own getChildPosition, add the result as its child and return a pointer, so the caller has
 * nothing left to attach.
 */
#include "game/popups/tmorl_message_popup_parts.h"

#include <utility>

#include "engine/scene/label.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/tmorl_game_manager.h"

namespace TMorlMessagePopupParts {

// The callback takes over `landed` by move, so whatever that closure refers to must still be valid
// when the appear animation ends.
void whenLanded(QvortalisPopupBase* popup, std::function<void()> landed) {
  QvortalisPopupManager::getInstance()->setPopupCallback(POPUP_CALLBACK_APPEARED, [popup, landed = std::move(landed)] {
    // Compared, never followed, until it is known to be the popup on show.
    QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance();
    // The manager itself may be gone by then, hence the null test first.
    if (popups && popups->getCurrentPopup() == popup) landed();
  });
}

engine::Label* addMessage(QvortalisPopupBase& popup, const std::string& text, float size, float fx, float fy) {
  engine::Label* label = TMorlGameManager::getInstance()->getLabel(text, kFont, size, kMessageColor);
  label->setPosition(popup.getChildPosition(fx, fy));
  popup.addChild(label);
  return label;
}

QvortalisCustomButton* addTextButton(QvortalisPopupBase& popup, const char* normal, const char* pressed, float fx,
                                     float fy, const std::string& label, int labelSize, Target target) {
  QvortalisCustomButton* button = QvortalisCustomButton::buttonWithImage(
      normal, pressed, popup.getChildPosition(fx, fy), std::move(target), TOUCH_OBJECT_POPUP);
  button->addLabel({label}, {kFont}, {labelSize}, {kButtonLabelColor});
  popup.addChild(button);
  return button;
}

}  // namespace TMorlMessagePopupParts
