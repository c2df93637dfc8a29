#pragma once
// The one place that knows which popup class stands for which popup type.
//
// makePopup(type) makes the popup of `type` (autoreleased), or returns null for a type that has no
// popup the manager shows: values outside 3..25, and the types without a popup class, for which
// it logs one line "Popup: <NAME> has no popup". The popup manager calls it from
// showPopup(); nothing else should make popups by type.
//
// setPopupMaker(maker) puts another maker in place of the table (the manager's tests show popups
// of their own through it); an empty maker puts the table back.

#include <functional>

#include "framework/qvortalis_popup_types.h"

class QvortalisPopupBase;

using QvortalisPopupMaker = std::function<QvortalisPopupBase*(enumPopupTypes type)>;

QvortalisPopupBase* makePopup(enumPopupTypes type);
void setPopupMaker(QvortalisPopupMaker maker);
