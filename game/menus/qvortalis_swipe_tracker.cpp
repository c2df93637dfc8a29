/*
 * Keeps one flag that a long enough move sets and that a lift reads and clears.
 */
#include "game/menus/qvortalis_swipe_tracker.h"

bool QvortalisSwipeTracker::touchMoved(float distance, bool holding) {
  // The distance must exceed the limit, so exactly 30 does not arm. While armed, further moves
  // return false, which keeps the owner from starting a second timer.
  if (!holding || armed_ || distance <= kDistance) return false;
  armed_ = true;
  return true;
}

bool QvortalisSwipeTracker::touchEnded() {
  const bool counted = armed_;
  armed_ = false;
  return counted;
}
