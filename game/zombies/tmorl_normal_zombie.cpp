/*
 * Builds the walkers of kinds 1 to 4 and adds a tutorial cue to their entry, leaving the rest to
 * the base class.
 */
#include "game/zombies/tmorl_normal_zombie.h"

#include <algorithm>

#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/tmorl_game_manager.h"

TMorlNormalZombie* TMorlNormalZombie::getNormalZombie(enumZombieType kind, float angle) {
  if (kind < ZOMBIE_BOTTLE || kind > ZOMBIE_MINI) return nullptr;
  auto* zombie = new TMorlNormalZombie();
  if (!zombie->initWalker(kind, angle)) {
    delete zombie;
    return nullptr;
  }
  zombie->autorelease();
  return zombie;
}

void TMorlNormalZombie::onEnterScreen() {
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  // The game layer may not exist, hence the null test before the step is looked up.
  if (play && play->getHasTutorial() && std::ranges::find(kTutorialSteps, play->getTutorialStep()) != std::end(kTutorialSteps)) {
    TMorlFieldSeams::tutorial()->showTutorialStep(TMorlGameManager::getInstance()->getScreenPosition(kTutorialPoint));
  }
  TMorlZombieBase::onEnterScreen();
}

void TMorlNormalZombie::changeZombieAnimation() {
  // Accepting the outside-screen state lets the action play before the zombie has entered.
  if (presence_.isActive() || presence_.isOutsideScreen()) playCurrentAction();
}
