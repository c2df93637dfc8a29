// The bot and the tutorial: a lesson that holds the game waits for the touch its hand shows.

#include "game/play/tmorl_auto_focus_shoot.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_tutorial.h"
#include "game/zombies/tmorl_zombie_base.h"
#include "game/zombies/tmorl_zombie_control_layer.h"
#include "host/driver/autoplay_geometry.h"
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

bool Autoplay::playGuidedGame(DriverInput& input, const TMorlGamePlayBase& field, const TMorlZombieControlLayer& zombies) {
  // The guided game takes only the swipes its lessons ask for: the old man turns by running. He
  // stands and shoots while the aim has a zombie in sight or one batters the barrel or him, and
  // runs on (round the track, over the beer drops) otherwise.
  const TMorlAutoFocusShoot* aim = TMorlAutoFocusShoot::existingAutoFocusShoot();
  bool target = aim && aim->checkForAnyZombie();
  for (const TMorlZombieBase* zombie : zombies.getAllZombie(autoplay_geometry::visibleCentre(), kFireRange))
    target = target || zombie->getHittingBarrel() || zombie->getHittingPlayer();
  const bool thirsty = field.getCurrentEnergyLevel() < kLastEnergy * field.getMaxEnergyLevel();
  if (holding_ && (!target || thirsty)) {
    release(input);
  } else if (!holding_ && target && !thirsty) {
    note("shooting");
    press(input, autoplay_geometry::visibleCentre());
  }
  return true;
}

}  // namespace host
