#pragma once
// The in-game menu's swipe: a finger that, while it holds the trigger, moves more than 30 points
// from where it came down arms a swipe, and the swipe counts only if the finger is lifted within
// 0.3 s of that moment. The tracker keeps that one flag; its owner runs the 0.3 s timer (it calls
// `windowClosed` when the timer fires) and turns a counted swipe into an instant aim.

class QvortalisSwipeTracker {
public:
  static constexpr float kDistance = 30.0f;  // points
  static constexpr float kWindow = 0.3f;     // seconds

  // A finger came down: no swipe yet.
  void touchBegan() { armed_ = false; }
  // The finger is `distance` points from where it came down. True when this move arms the swipe,
  // which asks the owner to start the window's timer.
  bool touchMoved(float distance, bool holding);
  // The window's timer fired: the finger was held too long for a swipe.
  void windowClosed() { armed_ = false; }
  // The finger was lifted: whether the swipe counts. The tracker is clear again.
  bool touchEnded();

  bool armed() const { return armed_; }

private:
  bool armed_ = false;
};
