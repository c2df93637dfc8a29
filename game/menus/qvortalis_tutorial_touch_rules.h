#pragma once
// Which touches the in-game menu lets through during the first game's lesson, step by step.
//
// While the game is paused for a lesson step, a touch-down either resumes the lesson and goes on
// as a normal touch (steps 3, 11, 15), resumes the lesson and ends there (steps 0, 1, 2, 4, 5, 8),
// or goes on as a normal touch without resuming (every other step: a swipe lesson waits for the
// swipe the touch may become); in a paused game without a lesson it is ignored. Before step 3 a touch
// does not pull the trigger. A lifted finger's swipe is ignored at steps 7, 10 and 14; steps 6, 9
// and 13 ask for a swipe in a given direction, which resumes the lesson; other steps after 5 let
// any swipe aim.

namespace QvortalisTutorialTouchRules {

enum class PausedTouch {
  Ignored,        // the touch ends here
  ResumeAndStop,  // the lesson resumes; the touch ends here
  ResumeAndGoOn,  // the lesson resumes; the touch counts as a normal one
  GoOn,           // the touch counts as a normal one; the lesson waits on
};

// A touch-down while the game is paused.
PausedTouch pausedTouchBegan(bool tutorial, int step);
// Whether a touch-down pulls the trigger.
bool touchHoldsTrigger(bool tutorial, int step);
// Whether a lifted finger is looked at for a swipe at all (while paused only the lesson after
// step 5 goes on).
bool swipeConsidered(bool paused, bool tutorial, int step);
// Whether the step waits for a swipe in a direction (and resumes when it gets one).
bool stepAsksForSwipe(int step);
// The swipe angles (degrees) that a step asks for; any angle at other steps.
bool stepAcceptsAngle(int step, int angle);

}  // namespace QvortalisTutorialTouchRules
