// The bot before the revive offer and the pause screen.

#include "framework/ui/qvortalis_custom_button.h"
#include "game/popups/tmorl_information_popup_base.h"
#include "game/popups/tmorl_revive_popup.h"
#include "game/tmorl_game_manager.h"
#include "app/tmorl_ui_dump.h"
#include "host/driver/autoplay.h"

namespace host {
namespace {

constexpr const char* kPlayFrame = "TMorl_MenuToGameTransition_PlayButton_NormalState";
constexpr const char* kReviveFrame = "TMorl_UI_General_Green_Button_Normal_State";
constexpr const char* kCloseFrame = "TMorl_UI_General_Close_Button_Normal_State";

// The centre of the first button of the overlay showing `frame` that a finger could press now.
bool pressableOn(engine::Node* overlay, const char* frame, engine::Vec2* centre) {
  for (const TMorlButtonOnScreen& entry : listButtonsUnder(overlay)) {
    if (entry.frame != frame || !entry.visible || !entry.enabled || !entry.onScreen) continue;
    *centre = entry.centre;
    return true;
  }
  return false;
}

}  // namespace

bool Autoplay::onInformationOverlay(DriverInput& input) {
  TMorlInformationPopupBase* frame = TMorlInformationPopupBase::current();
  if (!frame) return false;
  release(input);
  if (frame->isClosing() || frame_ < nextTapFrame_) return true;
  engine::Vec2 centre;
  const TMorlRevivePopup* revive = frame->getRevivePopup();
  if (!revive) {
    if (pressableOn(frame, kPlayFrame, &centre)) tap(centre, "played on from the pause screen");
    return true;
  }
  // A video costs nothing; coins only when the purse holds the price; else the offer is declined.
  const bool affordable = revive->offersVideo() || TMorlGameManager::getInstance()->getCoins() >= TMorlRevivePopup::reviveCost();
  if (affordable && pressableOn(frame, kReviveFrame, &centre)) {
    tap(centre, revive->offersVideo() ? "revived with a video" : "revived with coins");
  } else if (!affordable && pressableOn(frame, kCloseFrame, &centre)) {
    tap(centre, "declined the revive");
  }
  return true;
}

}  // namespace host
