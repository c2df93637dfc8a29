#pragma once
// Where a touchable widget lives, which decides whether it answers while the game is paused.
//
// Every widget stores one (the buttons call it their button type). Only TOUCH_OBJECT_SCENE
// changes behaviour: widgets of the menu scenes and the HUD refuse touch-downs while the game is
// paused, so only the popup on top can be used. The other values only mark the widget's place.

enum enumTouchObjectState {
  TOUCH_OBJECT_SCENE = 1,    // menu scene or HUD: refuses touch-downs while paused
  TOUCH_OBJECT_POPUP = 2,    // popup, overlay or backdrop: always accepts
  TOUCH_OBJECT_DEFAULT = 3,  // the creator named none: always accepts
};
