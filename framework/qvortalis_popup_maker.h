#pragma once
// Where the popup manager gets the popup of a type.
//
// The framework knows popups only by type; the game says which popup class stands for which type
// (game/popups/tmorl_popup_factory.h) and the application puts that maker in place at launch.
// makePopup(type) asks the maker in place and returns its popup (autoreleased), or null when the
// type has no popup or no maker is in place. The popup manager calls it from showPopup(); nothing
// else should make popups by type. Tests put makers of their own in place.

#include <functional>

#include "framework/qvortalis_popup_types.h"

class QvortalisPopupBase;

using QvortalisPopupMaker = std::function<QvortalisPopupBase*(enumPopupTypes type)>;

QvortalisPopupBase* makePopup(enumPopupTypes type);
// An empty maker leaves no maker in place.
void setPopupMaker(QvortalisPopupMaker maker);
