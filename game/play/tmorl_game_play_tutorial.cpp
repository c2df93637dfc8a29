// The play layer's part in the old man's lessons: the start of the guided game, a lesson's hold
// on play and the end of a power-up lesson.

#include "engine/actions/actions.h"
#include "engine/physics/physics_world.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_game_play_context.h"
#include "game/play/tmorl_player.h"
#include "game/play/tmorl_tutorial.h"

using namespace tmorl_play;

namespace {

constexpr const char* kDelayTouchTimer = "clearDelayTouch";
constexpr float kDelayTouch = 0.5f;
constexpr float kReleaserWait = 0.8f;

}  // namespace

void TMorlGamePlayBase::startTutorial() {
  retryBonus_.clear();
  energy_.show();
  gameManager().setGameStarted(true);
  gameManager().setGamePaused(false);
  if (player_) player_->activatePlayer();
  createEnergyReleaseEffect();
  engine::RefPtr<TMorlEnergyBase> releaser(energyBase_);
  runAction(engine::Sequence::create({engine::DelayTime::create(kReleaserWait),
                                      engine::CallFunc::create([releaser] { releaser->startReleasingEnergy(); })}));
}

void TMorlGamePlayBase::pauseForLesson() {
  gameManager().setGamePaused(true);
  gamePausedAction();
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::of(this)) world->setSpeed(0);
  tutorial_.setDelayTouch(true);
  scheduleOnce([this](float) { tutorial_.setDelayTouch(false); }, kDelayTouchTimer, kDelayTouch);
}

void TMorlGamePlayBase::endPowerupLesson() {
  // The stage runs on under the power-up the lesson's tap fires.
  gameResumeAction();
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::of(this)) world->setSpeed(1);
  if (TMorlTutorial* popup = TMorlTutorial::alive(tutorial_.getPopup())) popup->removeFromParent();
  tutorial_.setPopup(nullptr);
  tutorial_.setPowerupPopup(nullptr);
  tutorial_.setStep(TMorlTutorialState::kNoStep);
}
