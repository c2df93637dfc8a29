/*
 * Answers touch questions for the lesson from the paused flag, the lesson flag and the step number
 * alone. Nothing is stored here, so the caller must pass the current step each time and carry out
 * the resume itself.
 */
#include "game/menus/qvortalis_tutorial_touch_rules.h"

namespace QvortalisTutorialTouchRules {

PausedTouch pausedTouchBegan(bool tutorial, int step) {
  if (!tutorial) return PausedTouch::Ignored;
  switch (step) {
    case 3:
    case 11:
    case 15: return PausedTouch::ResumeAndGoOn;
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
    case 8: return PausedTouch::ResumeAndStop;
    default: return PausedTouch::GoOn;
  }
}

bool touchHoldsTrigger(bool tutorial, int step) { return !(tutorial && step < 3); }

bool swipeConsidered(bool paused, bool tutorial, int step) {
  // Paused at step 5 this refuses the swipe; at step 6 it goes on to the next check.
  if (paused && !(tutorial && step > 5)) return false;
  return !(tutorial && (step == 7 || step == 10 || step == 14));
}

bool stepAsksForSwipe(int step) { return step == 6 || step == 9 || step == 13; }

// Step 9 takes an arc that wraps through 0, so either side is enough: 10 and 350 pass, 25 and 335
// do not. Steps 6 and 13 take 24 degrees either side of 180, with 156 and 204 included.
bool stepAcceptsAngle(int step, int angle) {
  if (step == 9) return angle < 25 || angle > 335;
  if (step == 6 || step == 13) return angle >= 156 && angle <= 204;
  return true;
}

}  // namespace QvortalisTutorialTouchRules
