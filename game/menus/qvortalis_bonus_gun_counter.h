#pragma once
// The in-game menu's bonus-gun counter: the bullets left of a bonus gun, shown as " " + count next
// to two pictures of the gun. It is shown from the moment a bonus gun comes until its last bullet
// (or the end of the game); at 5 bullets or fewer every shot makes it pulse, and at 0 it goes.
// The counter keeps whether it is shown; the menu owns the label that shows it.

#include <string>

class QvortalisBonusGunCounter {
public:
  static constexpr int kPulseAtOrBelow = 5;

  // What one shot does to the counter's label.
  struct Shot {
    std::string text;  // never below " 0"
    bool pulse = false;
    bool gone = false;  // the last bullet: the label fades out and goes
  };

  // The label's text for `bullets` (as given: a shot never shows fewer than 0).
  static std::string text(int bullets);

  // A bonus gun came.
  void start() { shown_ = true; }
  // A shot left `bullets`.
  Shot shot(int bullets);
  // The game ended (or a new one began): the counter is no longer shown.
  void stop() { shown_ = false; }

  bool shown() const { return shown_; }

private:
  bool shown_ = false;
};
