#pragma once
// The fingers of a field scenario (tmorl_field_scenario.h): what the in-game menu does with the
// touches of a running stage, so that a script can shoot and jump on a field started without
// the menus.
//
// `addFieldScenarioTouch(layer)` gives the play layer a touch receiver (a child node tagged
// kFieldTouchTag, once per layer) that claims every touch in front of the base scene:
//   down    unless the game is paused: the player holds (setUserTapped(true)) and shoots
//   moved   while holding, once the finger is more than 30 points from where it went down, the
//           touch counts as a swipe for the next 0.3 s (a timer on the layer clears it)
//   up      (and cancelled) the player lets go (setUserTapped(false)); unless the game is paused,
//           a swipe makes him jump to the angle from the start to the end point
//           (angleAtPoint, degrees), with the swipe sound
// The in-game menu's own rules for the settings button, the tutorial and the hand hint are not
// here: a scenario has none of them. Main thread only.

class TMorlGamePlayBase;

inline constexpr int kFieldTouchTag = 3102;
inline constexpr float kFieldSwipeDistance = 30.0f;  // points
inline constexpr float kFieldSwipeWindow = 0.3f;     // s for a swipe to end once it passed 30 points

void addFieldScenarioTouch(TMorlGamePlayBase* layer);
