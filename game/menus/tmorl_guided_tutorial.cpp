/*
 * Runs the guided first game as a step counter that lives in the play layer. showTutorialStep
 * raises the counter and, for chosen steps, shows a lesson and pauses; resumeFromTutorial ends the
 * pause and hands over to resumeAtStep, which does the step's work and sometimes raises the
 * counter too. The overlay, menu, player and zombie layer are looked up at each use, and most work
 * is skipped when one is absent. Power-up and popup lessons use the same overlay type but not this
 * counter, apart from the step range that marks a power-up lesson.
 */
#include "game/menus/tmorl_guided_tutorial.h"

#include <algorithm>
#include <array>

#include "engine/actions/actions.h"
#include "engine/physics/physics_world.h"
#include "framework/qvortalis_hud_manager.h"
#include "game/menus/qvortalis_game_menu_scene.h"
#include "game/play/tmorl_energy.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/zombies/tmorl_zombie_control_layer.h"

namespace {

// Steps after which the next step shows its lesson (the others move on silently).
constexpr std::array kStepsBeforeALesson{0, 1, 2, 3, 4, 5, 7, 8, 10, 12, 14};
// Matched against the layer's current step, unlike the list above, which is matched against the
// step being left.
constexpr std::array kStepsWithZombies{2, 4, 8, 12, 16};
constexpr int kFirstPowerupStep = 101;
constexpr int kLastPowerupStep = 103;
constexpr int kTutorialGunShots = 20;
constexpr float kFacingLeft = 180;
constexpr engine::Vec2 kTapShootPoint{0.8f, 0.2f};

template <std::size_t N>
bool among(const std::array<int, N>& steps, int step) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

TMorlGamePlayBase* field() { return TMorlGamePlayBase::getExistingGamePlayLayer(); }
TMorlGameManager& game() { return *TMorlGameManager::getInstance(); }

TMorlTutorial* overlayOf(const TMorlGamePlayBase& layer) { return TMorlTutorial::alive(layer.getTutorialPopup()); }

// Returns null when no in-game menu is loaded; the callers rely on that to tell that the overlay
// has no parent.
TMorlTutorial* addToMenu(TMorlTutorial* overlay) {
  QvortalisGameMenuScene* menu = QvortalisGameMenuScene::loaded();
  if (!menu) return nullptr;
  menu->addChild(overlay, TMorlGamePlayBase::kTutorialPopupZOrder);
  return overlay;
}

void menuTutorialAction() {
  if (QvortalisGameMenuScene* menu = QvortalisGameMenuScene::loaded()) menu->actionForTutorial();
}

void hudToFront() {
  if (QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD()) hud->pushHUDFront();
}

void raiseReleaser(TMorlGamePlayBase& layer) {
  if (TMorlEnergyBase* releaser = layer.getEnergyBase()) releaser->setLocalZOrder(TMorlGuidedTutorial::kReleaserZOrder);
}

// Reads the step from the layer, so it must run before a caller moves the counter on. A step
// outside the list does nothing at all.
void startSpawnZombie(TMorlGamePlayBase& layer) {
  const int step = layer.getTutorialStep();
  if (!among(kStepsWithZombies, step)) return;
  if (step == 2) menuTutorialAction();
  if (TMorlZombieControlLayer* zombies = TMorlZombieControlLayer::current()) zombies->actionForTutorial(step);
}

void restartPlayer(TMorlGamePlayBase& layer, float facing) {
  if (TMorlPlayer* player = layer.getPlayer()) player->actionForGameTutorial(facing);
}

}  // namespace

// The overlay is a child of the menu, not of the play layer, so the position goes through world
// space to reach the overlay's own coordinates. Without a play layer the overlay is still
// returned, but without its bubble.
engine::Node* TMorlGuidedTutorial::showGamePlayTutorial(engine::Vec2 position) {
  TMorlGamePlayBase* layer = field();
  TMorlTutorial* overlay = addToMenu(TMorlTutorial::getTutorialForGamePlay());
  if (!overlay || !layer) return overlay;
  overlay->addPlayerBubble(overlay->convertToNodeSpace(layer->convertToWorldSpace(position)));
  return overlay;
}

void TMorlGuidedTutorial::showTutorialStep(engine::Vec2 position) {
  TMorlGamePlayBase* layer = field();
  if (!layer || !layer->getHasTutorial()) return;
  const int previous = layer->getTutorialStep();
  const int step = previous + 1;
  layer->setTutorialStep(step);
  // The counter has already moved by now, so a silent step still counts: leaving 6 only makes the
  // step 7, while leaving 7 makes it 8 and shows that lesson.
  if (!among(kStepsBeforeALesson, previous)) return;
  if (TMorlTutorial* overlay = overlayOf(*layer)) overlay->showTutorialPopup(position, step);
  layer->pauseForLesson();
  if (step == 1 || step == 6) raiseReleaser(*layer);
  if (step == 4)
    if (QvortalisGameMenuScene* menu = QvortalisGameMenuScene::loaded()) menu->disableWaveCount();
}

void TMorlGuidedTutorial::tutorialComplete() {
  TMorlGamePlayBase* layer = field();
  if (!layer) return;
  menuTutorialAction();
  // The wait is an action on the play layer, the same object whose method it calls at the end.
  layer->runAction(engine::Sequence::create({engine::DelayTime::create(kCompletionWait),
                                             engine::CallFunc::createWith(layer, &TMorlGamePlayBase::gameCompletedAction)}));
}

void TMorlGuidedTutorial::resumeFromTutorial() {
  TMorlGamePlayBase* layer = field();
  if (!layer) return;
  const int step = layer->getTutorialStep();
  // Tested before the guided game's flag, so a power-up lesson can end in a game that has no
  // guided tutorial.
  if (step >= kFirstPowerupStep && step <= kLastPowerupStep) {
    layer->endPowerupLesson();
    return;
  }
  if (!layer->getHasTutorial() || layer->getHasTutorialDelayTouch()) return;
  TMorlTutorial* overlay = overlayOf(*layer);
  // The greeting leaves play to startTutorial and skips the general resume below.
  if (step == 0) {
    if (overlay) overlay->resumeFromTutorial();
    layer->startTutorial();
    return;
  }
  game().setGamePaused(false);
  layer->gameResumeAction();
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::of(layer)) world->setSpeed(1);
  // Hidden before the step's work, because steps 3, 4 and 11 go on to use the overlay again and
  // hiding it afterwards would undo that.
  if (overlay) overlay->setVisible(false);
  resumeAtStep(step);
}

// Needs an existing play layer, since field() is dereferenced unchecked; resumeFromTutorial has
// checked it before calling.
void TMorlGuidedTutorial::resumeAtStep(int step) {
  TMorlGamePlayBase& layer = *field();
  TMorlTutorial* overlay = overlayOf(layer);
  switch (step) {
    case 1: raiseReleaser(layer); break;
    case 2:
      hudToFront();
      startSpawnZombie(layer);
      break;
    case 3:
      if (overlay) overlay->showForInform();
      break;
    case 4:
      menuTutorialAction();
      startSpawnZombie(layer);
      if (overlay) overlay->showTapShoot(game().getScreenPosition(kTapShootPoint));
      break;
    case 5:
      hudToFront();
      restartPlayer(layer, 0);
      layer.setInGameGunPower(GUN_POWERBOLT, kTutorialGunShots);
      // The gun drop is created only when there is a releaser to take it as a child.
      if (TMorlEnergyBase* releaser = layer.getEnergyBase())
        releaser->addChild(TMorlEnergy::releaseGun(), TMorlEnergyBase::kGunZOrder);
      break;
    case 8:
      menuTutorialAction();
      restartPlayer(layer, kFacingLeft);
      startSpawnZombie(layer);
      break;
    case 12:
      restartPlayer(layer, 0);
      startSpawnZombie(layer);
      break;
    case 11:
      // Only the counter moves to 12; case 12 does not run in this call. The next showTutorialStep
      // then leaves 12 and shows the lesson of step 13.
      layer.setTutorialStep(12);
      if (overlay) overlay->showForInform();
      break;
    case 16:
      // Must come before the counter moves: startSpawnZombie finds 16 in its list but would not
      // find 17.
      startSpawnZombie(layer);
      layer.setTutorialStep(step + 1);
      break;
    case 6:
    case 9:
    case 13:
    // Moves on to 7, 10, 14 or 16 without a lesson. From 7, for example, the next showTutorialStep
    // shows step 8.
    case 15: layer.setTutorialStep(step + 1); break;
    default: break;
  }
}

bool TMorlGuidedTutorial::canTeachPowerups() const { return true; }

engine::Node* TMorlGuidedTutorial::createPowerupTutorial() {
  TMorlTutorial* overlay = addToMenu(TMorlTutorial::getTutorialForPopup());
  // Stays hidden at creation; the caller keeps the returned node and passes it to
  // showTutorialForPowerup when the lesson is due.
  if (overlay) overlay->setVisible(false);
  return overlay;
}

void TMorlGuidedTutorial::showTutorialForPowerup(engine::Node* popup, enumHUDTypes type, engine::Vec2 position) {
  if (TMorlTutorial* overlay = TMorlTutorial::alive(popup)) overlay->showTutorialForPowerup(type, position);
}

engine::Node* TMorlGuidedTutorial::getTutorialForPopup() { return TMorlTutorial::getTutorialForPopup(); }

void TMorlGuidedTutorial::showRentGunTutorial(engine::Node* lesson) {
  if (TMorlTutorial* overlay = TMorlTutorial::alive(lesson)) overlay->showRentGunTutorial();
}
