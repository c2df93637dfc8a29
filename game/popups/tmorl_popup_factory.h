#pragma once
// The one place that knows which popup class stands for which popup type.
//
// makeGamePopup(type) makes the popup of `type` (autoreleased), or returns null for a type that has
// no popup the manager shows (the revive and pause overlays, which the in-game menu makes itself,
// and values outside 3..25). The application hands it to the
// popup manager at launch (framework/qvortalis_popup_maker.h).

#include "framework/qvortalis_popup_types.h"

class QvortalisPopupBase;

QvortalisPopupBase* makeGamePopup(enumPopupTypes type);
