// The energy of the old man, the failure of a game and its revive.

#include "engine/actions/actions.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/layer.h"
#include "framework/qvortalis_stored_keys.h"
#include "framework/qvortalis_user_default.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_game_play_context.h"
#include "game/play/tmorl_parallax_bg.h"
#include "game/play/tmorl_player.h"

using namespace tmorl_play;

namespace {

// Turns lost energy into a failed game and brings the game back. Stopping and showing are separate
// steps: stopActionsForGameFailed freezes play and records the cause, and gameFailedAction later
// shows the face and the revive offer. In the guided game that second step leads through a white
// flash straight to gameRevive, with no offer. The manager's failure flag keeps a failure from
// being started twice.
constexpr const char* kDeadFace = "TMorl_UI_OldManFaceIcons_Dead";
constexpr const char* kSadFace = "TMorl_UI_OldManFaceIcons_Sad";

void setPhysicsSpeed(const engine::Node* node, float speed) {
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::of(node)) world->setSpeed(speed);
}

}  // namespace

void TMorlGamePlayBase::changeEnergyValue(float delta) {
  if (!energy_.change(delta, flow_.isPowerupActive())) return;
  // The old man turns into a zombie once per failure; hits on a failed game count no more.
  if (gameManager().getGameFailure()) return;
  QvortalisUserDefault& store = *QvortalisUserDefault::getInstance();
  // The value comes first and the key second in this setter. The count is raised before
  // stopActionsForGameFailed sets the failure flag, which the check above reads.
  store.setDoubleForKey(store.getDoubleForKey(QvortalisStoredKeys::kPlayerTurnIntoZombie) + 1.0,
                        QvortalisStoredKeys::kPlayerTurnIntoZombie);
  stopActionsForGameFailed(true);
  if (player_) player_->playPlayerDeathAnimaiton();
}

void TMorlGamePlayBase::stopActionsForGameFailed(bool byZombie) {
  // The first cause wins: a barrel that breaks after the energy ran out does not change the
  // recorded byZombie.
  if (gameManager().getGameFailure()) return;
  gameManager().setGamePaused(true);
  setPhysicsSpeed(this, 0);
  gameManager().setGameFailure(true);
  flow_.stopForFailure(byZombie);
  energyBase_->gamePaused();
  tmorl_play::zombies().gamePaused();
}

void TMorlGamePlayBase::gameFailedAction(float) {
  if (tutorial_.hasTutorial()) {
    restartTutorial();
    return;
  }
  // Goes on only when the flow accepts the failure as not yet shown, so repeated calls do not
  // stack face icons and popups.
  if (!flow_.showFailure()) return;
  if (player_) player_->gameFailed();
  const bool byZombie = flow_.failedByZombie();
  playFaceIcon(byZombie ? kDeadFace : kSadFace, [] { menu().showRevivePopup(); });
  if (byZombie)
    sound().playPlayerZombieFaceSFX();
  else
    sound().playPlayerSadFaceSFX();
}

void TMorlGamePlayBase::actionOnGameOver() {
  energyBase_->stopReleasingEnergy();
  tmorl_play::zombies().gameCompleted();
}

void TMorlGamePlayBase::restartTutorial() {
  engine::Node* scene = baseScene();
  if (!scene) return;
  // The flash is created opaque but starts at opacity 0, so it can fade in. The revive runs at
  // full white, which hides the field's reset, and the white holds 0.2 s more before fading: 0.7 s
  // in all.
  engine::LayerColor* flash = engine::LayerColor::create({255, 255, 255, 255});
  flash->setOpacity(0);
  scene->addChild(flash, kWhiteFlashZOrder);
  engine::RefPtr<TMorlGamePlayBase> self(this);
  flash->runAction(engine::Sequence::create(
      {engine::FadeIn::create(0.2f), engine::CallFunc::create([self] { self->gameRevive(); }),
       engine::DelayTime::create(0.2f), engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
}

void TMorlGamePlayBase::gameRevive() {
  flow_.revive();
  currentBG_->gameRevive();
  if (player_) player_->gameRevive();
  energy_.refill();
  userTapped_ = false;
  // An ordinary revive ends here; the steps below rebuild the running stage for the guided game
  // only.
  if (!tutorial_.hasTutorial()) {
    sound().playReviveBtnSFX();
    return;
  }
  clearZomibieLayer();
  sound().playIAPFailureSFX();
  createEnergyReleaseEffect();
  if (player_) player_->activatePlayer();
  currentBG_->activateBarrle();
  retryBonus_.clear();
  gameManager().setGameStarted(true);
  gameManager().setGameFailure(false);
  // A negative result means there is no kill count to restore, and the progress value stays as it
  // is.
  const int kills = tutorial_.stepBackOneLesson();
  if (kills >= 0) gameManager().setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, kills);
  tutorial().resumeFromTutorial();
  menu().updateZombieGravetally();
}
