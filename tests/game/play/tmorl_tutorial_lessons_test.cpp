// The texts of the old man's lessons, letter for letter, and what each lesson's hand does.
#include "game/play/tmorl_tutorial_lessons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Hand = TMorlLessonHand;

// One expected row per step. On rows with a null text the other fields are placeholders that are
// not compared.
struct StepLesson {
  int step;
  const char* text;  // null: no lesson at that step
  Hand hand;
  // Tells the two swipe directions apart: the facing lesson uses 0 at step 9 and 180 at step 13.
  // Rows with another hand keep 0.
  float swipeAngle;
  // Does not follow from the hand: the swipe at step 6 expects 127, while the swipes at steps 9
  // and 13 expect 76.
  int opacity;
};

TEST(TutorialLessonsTest, EachGuidedStepHasItsTextAndHand) {
  // Shared by steps 3, 11 and 15, as the facing text below is by steps 9 and 13, so a change of
  // wording here applies to all of them.
  const char* tap = "Tap and Hold here \n to shoot the facing zombies!";
  const char* face = "Do a small Swipe from here \n towards the zombie to instantly face it!";
  // Steps 1 to 17 are listed without gaps, including the six that have no lesson, so a text
  // turning up at a silent step fails the test as well.
  const StepLesson table[] = {
      {1, "This Beer-energy will \n help you stay alive!", Hand::MOVE_DOWN, 0, 127},
      {2, "Keep track of your energy.\nYou will become a \n zombie if this goes empty!", Hand::MOVE_UP, 0, 127},
      {3, tap, Hand::TAP, 0, 76},
      {4, "This is the Gravetally meter,\nindicating the number of \nzombies you kill!", Hand::MOVE_UP, 0, 127},
      {5, "Some zombies drop RIP coins,\nwhich will help you buy cool stuff!", Hand::MOVE_UP, 0, 127},
      {6, "Do a small Swipe from here \n towards the Gun boost\n to pick it!", Hand::SWIPE, 180, 127},
      {7, nullptr, Hand::NONE, 0, 127},
      {8, "The Ammo count of the new \n gun is displayed here.", Hand::MOVE_UP, 0, 127},
      {9, face, Hand::SWIPE, 0, 76},
      {10, nullptr, Hand::NONE, 0, 127},
      {11, tap, Hand::TAP, 0, 76},
      {12, nullptr, Hand::NONE, 0, 127},
      {13, face, Hand::SWIPE, 180, 76},
      {14, nullptr, Hand::NONE, 0, 127},
      {15, tap, Hand::TAP, 0, 76},
      {16, nullptr, Hand::NONE, 0, 127},
      {17, nullptr, Hand::NONE, 0, 127},
  };
  for (const StepLesson& row : table) {
    const TMorlTutorialLesson lesson = TMorlTutorialLessons::forStep(row.step);
    if (!row.text) {
      EXPECT_EQ(lesson.text, nullptr) << "step " << row.step;
      // Leaves before the string comparison, since a std::string must not be built from a null
      // pointer.
      continue;
    }
    // Ends the test at once when a text is missing, for the same reason: the next line builds a
    // string from it.
    ASSERT_NE(lesson.text, nullptr) << "step " << row.step;
    // Wrapping the pointer in a std::string compares the letters; two plain char pointers would be
    // compared by address. Spaces around the line breaks count too.
    EXPECT_EQ(std::string(lesson.text), row.text) << "step " << row.step;
    EXPECT_EQ(lesson.hand, row.hand) << "step " << row.step;
    EXPECT_EQ(lesson.swipeAngle, row.swipeAngle) << "step " << row.step;
    EXPECT_EQ(lesson.overlayOpacity, row.opacity) << "step " << row.step;
  }
}

TEST(TutorialLessonsTest, ThePowerupStoreAndGunLessonsTapWithTheirTexts) {
  const std::pair<enumHUDTypes, const char*> powerups[] = {
      {HUD_SHOCKWAVE_POWERUP, "Tap to activate Shockwave Booster \n to push the zombies away!"},
      {HUD_THUNDER_POWERUP, "Tap to activate Thunder Booster \n to strike down some zombies!"},
      {HUD_NUKE_POWERUP, "Tap to activate Nuke Booster \n to wipeout all the zombies you see!"}};
  // The power-up lessons are looked up by HUD type instead of step number, and all three expect
  // the tapping hand.
  for (const auto& [type, text] : powerups) {
    const TMorlTutorialLesson lesson = TMorlTutorialLessons::forPowerup(type);
    EXPECT_EQ(std::string(lesson.text), text);
    EXPECT_EQ(lesson.hand, Hand::TAP);
  }
  // These three are bare text constants, so there is no hand, angle or opacity to check with them.
  EXPECT_EQ(std::string(TMorlTutorialLessons::kStore), "Tap here to access great deals \n from the store!");
  EXPECT_EQ(std::string(TMorlTutorialLessons::kRentGun), "Pick this premium gun for more powerful shooting action!");
  EXPECT_EQ(std::string(TMorlTutorialLessons::kGreeting),
            "Gotta keep going around my\n Beer Barrel to protect it\n from Zombies!");
}

}  // namespace
