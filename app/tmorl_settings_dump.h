#pragma once
// The settings panel and the words on the popup shown, as a section of the driver's state dump
// ("settings"):
//
//   "settings": {
//     "panel": {                          the open settings panel, null when none
//       "set": "main menu",               its button set: "main menu" or "game menu"
//       "appeared": true,                 it has grown out of the corner (buttons take taps)
//       "pausedLabel": false,             "GAME PAUSED" shows (the in-game set)
//       "buttons": [{"name": "sound", "frame": "TMorl_UI_Option_Sound_On_Icon_Normal_State",
//                    "enabled": true}, ...]   along the arc, in their order
//     },
//     "popupTexts": ["Game Stats", "Your Rank: ", "The Beginner", ...]
//                                         every visible text of the popup on show (labels and
//                                         button labels, in tree order); [] when none
//     "tutorial": {"active": true,        the play field's tutorial, as the help question's YES
//                  "step": 0},            leaves it (null before the field exists)
//     "credits": {"appeared": true,       the credits on show (else null): landed, the list's
//                 "offset": -812.0,       vertical offset (it rolls up to 0), and whether it is
//                 "rolling": true}        rolling now
//   }
//
// Null while there is no base scene. Writing it reads and changes nothing.

#include <string>
#include <vector>

namespace engine {
class Node;
}

// The strings of every visible label under `root` (itself included), in tree order.
std::vector<std::string> visibleTextsUnder(engine::Node* root);

void registerSettingsDumpSection();
void unregisterSettingsDumpSection();
