// The bot and the tutorial: a lesson that holds the game waits for the touch its hand shows.

#include "game/play/tmorl_tutorial.h"
#include "game/tmorl_game_manager.h"
#include "host/driver/autoplay.h"
#include "host/driver/driver_input.h"

namespace host {

bool Autoplay::followTutorialHand(DriverInput& input) {
  const TMorlTutorial* lesson = TMorlTutorial::shownLesson();
  // A lesson shown while play runs (the old man shoots under it) is played through as usual.
  if (!lesson || !TMorlGameManager::getInstance()->getGamePaused()) return false;
  release(input);
  // The first touches after a lesson appears are held back: the gesture is repeated until it takes.
  if (frame_ < nextTapFrame_) return true;
  if (lesson->getHand() == TMorlLessonHand::SWIPE) {
    note("swiped where the lesson's hand swipes");
    swipe(lesson->getHandPoint(), lesson->getSwipeAngle());
    nextTapFrame_ = frame_ + kTapCooldown;
  } else {
    tap(lesson->getHandPoint(), "tapped where the lesson's hand points");
  }
  return true;
}

}  // namespace host
