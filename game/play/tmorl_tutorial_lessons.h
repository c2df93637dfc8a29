#pragma once
// What each lesson of the old man's tutorial says and how its hand moves.
//
// The guided first game shows a lesson at the steps that have one (1 to 6, 8, 9, 11, 13, 15; the
// greeting of step 0 is the old man's own bubble); the power-up lessons, the store lesson and the
// premium-gun lesson have one text each. A hand either moves down or up next to what it points at,
// taps (the lesson waits for a touch there) or swipes (it waits for a swipe in `swipeAngle`, the
// direction the game accepts). In the texts "\n" breaks the line.

#include "framework/qvortalis_hud_types.h"

enum class TMorlLessonHand { NONE, MOVE_DOWN, MOVE_UP, TAP, SWIPE };

struct TMorlTutorialLesson {
  const char* text = nullptr;  // null: the step shows no lesson
  TMorlLessonHand hand = TMorlLessonHand::NONE;
  float swipeAngle = 0;        // degrees ccw from +x, for a swiping hand
  int overlayOpacity = 127;    // the dark overlay; lighter where the zombies must stay in sight
};

namespace TMorlTutorialLessons {

inline constexpr const char* kGreeting = "Gotta keep going around my\n Beer Barrel to protect it\n from Zombies!";
inline constexpr const char* kTapShoot = "Tap and Hold here \n to shoot the facing zombies!";
inline constexpr const char* kStore = "Tap here to access great deals \n from the store!";
inline constexpr const char* kRentGun = "Pick this premium gun for more powerful shooting action!";

// The lesson of guided step `step`; its text is null where the step has none.
TMorlTutorialLesson forStep(int step);
// The lesson of a power-up button (HUD_SHOCKWAVE_POWERUP .. HUD_NUKE_POWERUP): a tapping hand.
TMorlTutorialLesson forPowerup(enumHUDTypes type);
// A lesson with `text` and a tapping hand (the store, the premium gun).
TMorlTutorialLesson tapping(const char* text);
// The name of a hand, as the state dump writes it.
const char* handName(TMorlLessonHand hand);

}  // namespace TMorlTutorialLessons
