#pragma once
// The menus' section of the driver's state dump ("ui"), and the list of buttons on screen it is
// made from (the autoplay bot reads the same list).
//
//   "ui": {
//     "sceneType": 1, "sceneName": "main menu",   the current display scene (4 / "none")
//     "popups": {                                 the popup manager, null before it exists
//       "current": 3, "currentName": "POPUP_GAME_RESULT",   null / "" when none
//       "putAside": [5], "putAsideNames": ["POPUP_COINS_STORE"],   oldest first
//       "appeared": true, "loading": false, "visible": true
//     },
//     "buttons": [                                every QvortalisCustomButton of the running
//       {"frame": "TMorl_...NormalState",         scene, in tree order (parents first, children
//        "position": [0.5, 0.3],                  in their order): slot 0's normal frame, the
//        "size": [0.2, 0.1],                      centre and the world size in fractions of the
//        "visible": true, "enabled": true,        visible area (as script points), whether it is
//        "onScreen": true, "selected": false,     visible, enabled and on screen
//        "type": 3}, ...                          (app/tmorl_widget_state.h), the selected flag,
//     ],                                          the button type (1 scene, 2 popup, 3)
//     "hud": {"coins": "100", "energy": 100.0, "blinking": false},   null before the HUD exists
//     "freeCoins": {"hours": 4, "minutes": 30, "waiting": true, "text": "in 4h 30min"}
//                                                 the main menu's countdown; null unless the
//                                                 main menu is current
//     "overlay": {"type": "revive", "closing": false,   the revive offer or the pause screen
//                 "secondsLeft": 7, "offer": "coins",   ("pause": type and closing only);
//                 "cost": 60, "waitingForStore": false} null when neither is up
//     "lesson": {"text": "Tap and Hold here \n ...",   the tutorial's lesson on screen (the
//                "hand": "tap", "point": [0.8, 0.2],  guided game's, a power-up's, the store's or
//                "swipeAngle": 0.0}                   the premium gun's): its text, its hand (none,
//                                                 moveDown, moveUp, tap, swipe), the point it
//                                                 shows (fractions, like script points) and a
//                                                 swipe's direction (degrees); null when none
//   }
//
// The section is null while there is no base scene. Writing it reads the menus and changes
// nothing (no manager is made for it).

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

class QvortalisCustomButton;

struct TMorlButtonOnScreen {
  QvortalisCustomButton* button = nullptr;
  std::string frame;      // slot 0's normal frame name
  engine::Vec2 centre;    // world point of the button's centre, design points
  engine::Size size;      // its world box, design points
  // As the driver sees every widget (app/tmorl_widget_state.h).
  bool visible = false;
  bool enabled = false;
  bool onScreen = false;
};

// Every QvortalisCustomButton in the subtree of `root` (itself included), parents first and
// children in their order.
std::vector<TMorlButtonOnScreen> listButtonsUnder(engine::Node* root);

void registerUiDumpSection();
void unregisterUiDumpSection();
