// A cleared stage: the happy face, the old man's jump back and kick, the barrel's slide and the
// change to the next background.

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_game_play_context.h"
#include "game/play/tmorl_parallax_bg.h"
#include "game/play/tmorl_player.h"
#include "game/play/tmorl_tutorial.h"

using namespace tmorl_play;

namespace {

// Carries play from a cleared stage to the next as a chain in which each step is started by the
// end of the one before: a timer, the face icon's fade, the jump, the kick, the barrel's slide and
// the scroll. Two backgrounds take turns: the next one waits hidden to the right, scrolls in
// beside the current one, and then the two pointers are swapped. The chain ends in showGameUI once
// the new background's barrel has moved in.
constexpr const char* kHappyFace = "TMorl_UI_OldManFaceIcons_Happy";
constexpr const char* kJumpFrames = "Player_Jump_";
constexpr const char* kKickEffect = "Player_Kick_Effect";
constexpr const char* kWaveTransmitTimer = "uiForWaveTransmit";
constexpr float kWaveTransmitDelay = 0.5f;
constexpr float kFallbackDuration = 0.975f;
constexpr float kStageChangeDuration = 0.7f;
constexpr float kBarrelEntryWait = 0.5f;

}  // namespace

void TMorlGamePlayBase::gameCompletedAction() {
  removeEnergyReleaseEffect();
  // From here isWaveRunning is false, so outside the guided game a bonus gun that arrives now is
  // kept for the next stage instead of going into the player's hand.
  flow_.clearStage();
  gameManager().setGamePaused(true);
  userTapped_ = false;
  energyBase_->collectAllEnergy();
  if (player_) player_->waveCompleted();
  if (tutorial_.hasTutorial()) {
    if (gameManager().getGamePlayCount() == -1) gameManager().setGamePlayCount();
    // The popup is reached through the tutorial state, so it is removed before finish closes that
    // state.
    if (TMorlTutorial* popup = TMorlTutorial::alive(tutorial_.getPopup())) popup->removeFromParent();
    tutorial_.finish();
    flow_.setChangeGunByPopup(true);
  } else {
    gameManager().handleWaveCompleted();
  }
  scheduleOnce([this](float) { uiForWaveTransmit(); }, kWaveTransmitTimer, kWaveTransmitDelay);
}

void TMorlGamePlayBase::uiForWaveTransmit() {
  // The held reference keeps the layer alive until the icon's callback has run, even if the scene
  // lets go of it meanwhile.
  engine::RefPtr<TMorlGamePlayBase> self(this);
  playFaceIcon(kHappyFace, [self] { self->playerFallback(); });
  sound().playPlayerHappyFaceSFX();
}

void TMorlGamePlayBase::playerFallback() {
  engine::Vec2 p = getCurrentPlayerPosition();
  engine::Vec2 c = gameManager().getCenterScreen();
  float height = gameManager().getVisibleSize().height;
  clearZomibieLayer();

  // A separate sprite makes the jump while the real player is hidden. It starts on frame 14, the
  // end from which frames 5 to 14 are played in reverse.
  engine::Sprite* jump = engine::Sprite::createWithSpriteFrameName(kJumpFrames + std::string("14"));
  jump->setPosition(p);
  addChild(jump, kPlayerZOrder);
  // The arc lands on the other side of the screen centre, at 0.9 of the starting distance: with
  // p.x 800 and c.x 500, the control points lie at x 720 and 560 and the landing at 500 - 270 =
  // 230.
  engine::BezierConfig path{{0.9f * p.x, 0.65f * height}, {0.7f * p.x, 0.65f * height},
                            {c.x - 0.9f * (p.x - c.x), c.y}};
  engine::RefPtr<TMorlPlayer> player(player_);
  jump->runAction(engine::Sequence::create(
      {engine::Spawn::create({gameManager().getReverseSpriteAnimation(kJumpFrames, 5, 14, 0.075f, false),
                              engine::BezierTo::create(kFallbackDuration, path)}),
       engine::CallFunc::create([player] {
         if (player) player->playKickBarrelAniamtion();
       }),
       engine::RemoveSelf::create()}));
  if (player_) player_->setVisible(false);
  sound().playPlayerFlipKickSFX();
}

void TMorlGamePlayBase::kickBarrelAnimationCompleted() {
  engine::RefPtr<TMorlGamePlayBase> self(this);
  currentBG_->waveCompletedAction([self] { self->moveBarrelCompleted(); });
  engine::Sprite* effect = engine::Sprite::createWithSpriteFrameName(kKickEffect);
  effect->setPosition(gameManager().getScreenPosition(0.46f, 0.51f));
  addChild(effect, kEffectZOrder);
  effect->runAction(engine::Sequence::create({engine::FadeOut::create(0.2f), engine::RemoveSelf::create()}));
}

void TMorlGamePlayBase::moveBarrelCompleted() { changeWave(kStageChangeDuration); }

void TMorlGamePlayBase::changeWave(float duration) {
  nextBG_->setBarrelProperty(getCurrentBarrel());
  nextBG_->setLocalZOrder(kNextBGZOrder);
  currentBG_->setLocalZOrder(kCurrentBGZOrder);
  nextBG_->setVisible(true);
  // Both backgrounds shift by the same distance in the same time, so they stay side by side: with
  // the next one at x 1200 and the current one at 0, they end at 0 and -1200.
  engine::Vec2 nextOffset{nextBG_->getPositionX(), 0};
  currentBG_->playParallax(currentBG_->getPosition() - nextOffset, duration);
  nextBG_->playParallax({0, 0}, duration);
  sound().playScreenNextWaveSFX();

  if (player_) player_->setVisible(false);
  engine::Vec2 from = getCurrentPlayerPosition();
  engine::Vec2 to = getNextPlayerPosition();
  engine::RefPtr<TMorlGamePlayBase> self(this);
  auto done = [self] { self->swapBG(); };
  TMorlFieldSeams::introRun()->playPlayerJumpAniamtion(this, currentBG_, from, to, duration, done);
}

void TMorlGamePlayBase::swapBG() {
  if (player_) {
    player_->resetPlayer();
    player_->setVisible(true);
  }
  // From here currentBG_ is the background that has just scrolled in. The old one is hidden before
  // it changes its theme, so the change is not seen.
  std::swap(currentBG_, nextBG_);
  currentBG_->setLocalZOrder(kCurrentBGZOrder);
  nextBG_->setLocalZOrder(kNextBGZOrder);
  nextBG_->setVisible(false);
  nextBG_->changeThemeAndColor();
  engine::RefPtr<TMorlGamePlayBase> self(this);
  currentBG_->moveBarrelIn([self] { self->showGameUI(); }, kBarrelEntryWait);
  // Parks the spare background to the right, where the next changeWave reads its x as the scroll
  // distance; a visible width of 960 gives 1200.
  nextBG_->setPosition(gameManager().getVisibleSize().width / 0.8f, 0);
  menu().updateWave();
}

void TMorlGamePlayBase::playFaceIcon(const std::string& frame, std::function<void()> then) {
  engine::Sprite* face = engine::Sprite::createWithSpriteFrameName(frame);
  face->setPosition(gameManager().getCenterScreen());
  addChild(face, kFaceZOrder);
  face->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::ScaleTo::create(1.5f, 5.0f), engine::FadeOut::create(1.5f)}),
       engine::CallFunc::create(std::move(then)), engine::RemoveSelf::create()}));
}
