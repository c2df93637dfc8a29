/*
 * Maps guided steps and power-up types to lesson records holding a text, a hand movement, a swipe
 * angle and an overlay opacity. The records are returned by value, but their texts are pointers to
 * string literals, which last for the whole program.
 */
#include "game/play/tmorl_tutorial_lessons.h"

namespace TMorlTutorialLessons {

namespace {

// Lighter than the default 127, for lessons during which zombies must stay visible.
constexpr int kSeeThrough = 76;
constexpr const char* kFaceZombie = "Do a small Swipe from here \n towards the zombie to instantly face it!";

}  // namespace

TMorlTutorialLesson forStep(int step) {
  using Hand = TMorlLessonHand;
  switch (step) {
    case 1: return {"This Beer-energy will \n help you stay alive!", Hand::MOVE_DOWN};
    case 2: return {"Keep track of your energy.\nYou will become a \n zombie if this goes empty!", Hand::MOVE_UP};
    case 3:
    case 11:
    // The 0 is the swipe angle, unused by a tap; it is written out only to reach the opacity field
    // after it.
    case 15: return {kTapShoot, Hand::TAP, 0, kSeeThrough};
    case 4: return {"This is the Gravetally meter,\nindicating the number of \nzombies you kill!", Hand::MOVE_UP};
    case 5: return {"Some zombies drop RIP coins,\nwhich will help you buy cool stuff!", Hand::MOVE_UP};
    // The gun lands on the far side of the barrel, to the old man's left.
    case 6: return {"Do a small Swipe from here \n towards the Gun boost\n to pick it!", Hand::SWIPE, 180};
    case 8: return {"The Ammo count of the new \n gun is displayed here.", Hand::MOVE_UP};
    // The lesson's zombies come from the right (step 9) and from the left (step 13).
    case 9: return {kFaceZombie, Hand::SWIPE, 0, kSeeThrough};
    case 13: return {kFaceZombie, Hand::SWIPE, 180, kSeeThrough};
    // Steps such as 0, 7 and 10 end here; the null text tells showTutorialPopup to do nothing.
    default: return {};
  }
}

TMorlTutorialLesson forPowerup(enumHUDTypes type) {
  switch (type) {
    case HUD_THUNDER_POWERUP: return tapping("Tap to activate Thunder Booster \n to strike down some zombies!");
    case HUD_NUKE_POWERUP: return tapping("Tap to activate Nuke Booster \n to wipeout all the zombies you see!");
    // Any type other than thunder or nuke gets the shock wave text.
    default: return tapping("Tap to activate Shockwave Booster \n to push the zombies away!");
  }
}

// Only the pointer is stored, so `text` must outlive the lesson.
TMorlTutorialLesson tapping(const char* text) { return {text, TMorlLessonHand::TAP}; }

const char* handName(TMorlLessonHand hand) {
  switch (hand) {
    case TMorlLessonHand::MOVE_DOWN: return "moveDown";
    case TMorlLessonHand::MOVE_UP: return "moveUp";
    case TMorlLessonHand::TAP: return "tap";
    case TMorlLessonHand::SWIPE: return "swipe";
    case TMorlLessonHand::NONE: break;
  }
  return "none";
}

}  // namespace TMorlTutorialLessons
