/*
 * Runs the play field as a single layer that stacks backgrounds, zombies, shots, shadow and fog,
 * and switches them between main menu and game. getGamePlayLayer builds it on first use through
 * loadClass, and later methods use the children made there without null checks; only the player
 * may be absent. uiForGameMenu resets the state of a game and starts the intro, while
 * uiBackToMainMenu empties the field and finishes in uiForMainMenu. The energy and coin releasers
 * are children of the base scene, so they are retained, shown, hidden and removed separately.
 */
#include "game/play/tmorl_game_play_base.h"

#include <utility>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/events/notification_center.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "framework/ui/qvortalis_shake.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_coin_base.h"
#include "game/play/tmorl_collision_manager.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_fog_layer.h"
#include "game/play/tmorl_game_play_context.h"
#include "game/play/tmorl_parallax_bg.h"
#include "game/play/tmorl_player.h"
#include "game/play/tmorl_theme.h"

using namespace tmorl_play;

// Not an owning pointer: the layer is autoreleased, so it lives only while something such as a
// parent node retains it. The destructor clears the pointer, and the next getGamePlayLayer builds
// a new layer.
TMorlGamePlayBase* TMorlGamePlayBase::instance_ = nullptr;

namespace {

constexpr int kTransitionScaleTag = 3101;
constexpr const char* kShadowFrame = "BG_ShadowEffect";
constexpr float kShadowScale = 2.6f;
constexpr std::uint8_t kShadowMenuOpacity = 255;
// 153 of 255 leaves the shadow at 60 % during play.
constexpr std::uint8_t kShadowPlayOpacity = 153;

}  // namespace

// --- the singleton ------------------------------------------------------------------------------

TMorlGamePlayBase* TMorlGamePlayBase::getGamePlayLayer() {
  if (!instance_) {
    instance_ = new TMorlGamePlayBase();
    instance_->autorelease();
    // Runs after instance_ is set, so code reached from loadClass that asks for the layer gets
    // this one instead of building a second.
    instance_->loadClass();
  }
  return instance_;
}

void TMorlGamePlayBase::destroyInstance() {
  if (!instance_) return;
  // Holds the layer through its own removal, which may drop the last other reference. The
  // releasers hang in the base scene and would stay there if only the layer were removed.
  engine::RefPtr<TMorlGamePlayBase> layer(instance_);
  if (layer->energyBase_) layer->energyBase_->removeFromParent();
  if (layer->coinBase_) layer->coinBase_->removeFromParent();
  layer->removeFromParent();
  instance_ = nullptr;
}

TMorlGamePlayBase::TMorlGamePlayBase()
    : energy_([](float percent) {
        if (QvortalisHUDManager* display = hud()) display->updateEnergy(percent);
      }) {}

TMorlGamePlayBase::~TMorlGamePlayBase() {
  if (instance_ == this) instance_ = nullptr;
  engine::NotificationCenter::getInstance()->removeObserver(this, QvortalisGameManager::kUpdateNotification);
  // Balances the retain in loadClass; the pointers are null if loadClass never got that far.
  if (energyBase_) energyBase_->release();
  if (coinBase_) coinBase_->release();
}

void TMorlGamePlayBase::loadClass() {
  engine::Node* zombies = tmorl_play::zombies().createZombieLayer();
  // A plain layer stands in when no zombie layer is supplied, so zombieLayer_ can be used without
  // a null check.
  zombieLayer_ = zombies ? zombies : engine::Layer::create();
  addChild(zombieLayer_, kZombieZOrder);

  shadowEffect_ = engine::Sprite::createWithSpriteFrameName(kShadowFrame);
  shadowEffect_->setColor(engine::colors::black);
  shadowEffect_->setScale(kShadowScale);
  shadowEffect_->setPosition(gameManager().getCenterScreen());
  shadowEffect_->setComposition(engine::Node::Composition::Soft);
  addChild(shadowEffect_, kShadowZOrder);

  addChild(TMorlCollisionManager::getInstance());
  projectileLayer_ = engine::Layer::create();
  addChild(projectileLayer_, kProjectileZOrder);
  bulletLayer_ = engine::Layer::create();
  addChild(bulletLayer_, kBulletZOrder);

  currentBG_ = TMorlParallaxBG::getGameBG();
  currentBG_->setPosition(0, 0);
  addChild(currentBG_, kCurrentBGZOrder);
  nextBG_ = TMorlParallaxBG::getGameBG();
  // The second background waits hidden at 1.25 times the visible width, for example x = 1000 on a
  // width of 800.
  nextBG_->setPosition(gameManager().getVisibleSize().width / 0.8f, 0);
  nextBG_->setVisible(false);
  addChild(nextBG_, kNextBGZOrder);

  // The releasers live in the base scene; this layer keeps a reference so they stay reachable
  // even before the base scene runs.
  energyBase_ = TMorlEnergyBase::getEnergyBase();
  energyBase_->retain();
  coinBase_ = TMorlCoinBase::getCoinBase();
  coinBase_->retain();
  if (engine::Node* scene = baseScene()) {
    scene->addChild(energyBase_, kReleaserZOrder);
    scene->addChild(coinBase_, kReleaserZOrder);
  } else {
    engine::log("TMorlGamePlayBase: no base scene yet, the releasers wait outside the scene");
  }

  userTapped_ = false;
  fogLayer_ = TMorlFogLayer::getBGFogLayer();
  fogLayer_->setVisible(false);
  fogLayer_->setComposition(engine::Node::Composition::Soft);
  addChild(fogLayer_, kFogZOrder);
  retryBonus_.clear();
}

// --- geometry -----------------------------------------------------------------------------------

TMorlBarrel* TMorlGamePlayBase::getCurrentBarrel() const { return currentBG_->getBarrel(); }

TMorlBarrel* TMorlGamePlayBase::getNextBarrel() const { return nextBG_->getBarrel(); }

float TMorlGamePlayBase::getTrackRadius() const { return currentBG_->getTrackRadius(); }

namespace {

// The standing point is given in the theme's space. Going through world space takes in the offsets
// and scales of the nodes in between, so the result can be used directly for a child of the layer.
engine::Vec2 standingPointIn(const engine::Node* layer, const TMorlParallaxBG* background) {
  engine::Vec2 world = background->getGameTheme()->convertToWorldSpace(background->getDefaultPlayerPosition());
  return layer->convertToNodeSpace(world);
}

}  // namespace

engine::Vec2 TMorlGamePlayBase::getCurrentPlayerPosition() const { return standingPointIn(this, currentBG_); }

engine::Vec2 TMorlGamePlayBase::getNextPlayerPosition() const { return standingPointIn(this, nextBG_); }

// --- menu side ----------------------------------------------------------------------------------

void TMorlGamePlayBase::uiForMainMenu() {
  fogLayer_->setVisible(false);
  currentBG_->playBarrelIntroAnimation();
  tmorl_play::zombies().createIntroZombie();
}

void TMorlGamePlayBase::uiBackToMainMenu() {
  coinBase_->gameResume();
  // The zombie side is told first, while its zombies are still there; clearZomibieLayer empties
  // the layer afterwards.
  tmorl_play::zombies().backToMainmenu();
  energyBase_->backToMainmenu();
  clearZomibieLayer();
  projectileLayer_->removeAllChildren();
  bulletLayer_->removeAllChildren();
  if (QvortalisHUDManager* display = hud()) display->resetEnergy();
  currentBG_->backToMainmenu();
  if (player_) {
    player_->removeFromParent();
    // Cleared together with the removal, so the null checks in pause, resume and jump skip a
    // player who has left the field.
    player_ = nullptr;
  }
  fogLayer_->setVisible(false);
  nextBG_->setVisible(false);
  energyBase_->setVisible(false);
  coinBase_->setVisible(false);
  // Has to follow the clearing above, since it asks for new intro zombies.
  uiForMainMenu();
}

void TMorlGamePlayBase::uiForGameMenu() {
  gameManager().handleGameRestart();
  // A guided game overrides the stage the restart has set. This must happen before
  // setStartingStage reads the wave count, so that the flow starts from stage 1.
  if (tutorial_.hasTutorial()) {
    gameManager().setCurrentProgressValue(PROGRESS_ZOMBIE_KILLED, 0);
    gameManager().setWaveCount(1);
  }
  flow_.setStartingStage(gameManager().getWaveCount());
  energy_.reset();
  userTapped_ = false;
  fogLayer_->setVisible(true);
  energyBase_->setVisible(true);
  coinBase_->setVisible(true);

  engine::Vec2 from = gameManager().getScreenPosition(-0.1f, 0.5f);
  engine::Vec2 to = getCurrentPlayerPosition();
  // Both callbacks hold a reference, so the layer outlives the intro. An intro run may call them
  // before it returns, as the fallback without animations does, so all state of the new game has
  // to be set before this point.
  engine::RefPtr<TMorlGamePlayBase> self(this);
  auto mid = [self] { self->pushIntroZombie(); };
  auto end = [self] { self->showGameUI(); };
  TMorlFieldSeams::introRun()->playPlayerIntroAnimation(currentBG_, from, to, mid, end);
}

void TMorlGamePlayBase::playUITransitionAnimation(float duration, float scale, bool fadeIn) {
  fadeShadowAndScale(duration, fadeIn, engine::ScaleTo::create(duration, scale));
}

void TMorlGamePlayBase::playUIBounceAnimation(float duration, float scale, float overshoot, bool fadeIn) {
  fadeShadowAndScale(duration, fadeIn,
                     engine::Sequence::create({engine::ScaleTo::create(0.8f * duration, scale + overshoot),
                                               engine::ScaleTo::create(0.2f * duration, scale)}));
}

void TMorlGamePlayBase::fadeShadowAndScale(float duration, bool fadeIn, engine::Action* scaling) {
  shadowEffect_->stopAllActions();
  if (fadeIn)
    shadowEffect_->runAction(engine::EaseExponentialOut::create(engine::FadeTo::create(duration, kShadowMenuOpacity)));
  else
    shadowEffect_->runAction(engine::EaseExponentialIn::create(engine::FadeTo::create(duration, kShadowPlayOpacity)));
  // Only the tagged scaling is stopped, so two transitions never pull at the scale together while
  // other actions on the layer, such as the gun switch shake, go on.
  if (engine::Action* running = getActionByTag(kTransitionScaleTag)) stopAction(running);
  scaling->setTag(kTransitionScaleTag);
  runAction(scaling);
}

// --- pause and resume ---------------------------------------------------------------------------

void TMorlGamePlayBase::gamePausedAction() {
  if (player_) player_->gamePaused();
  coinBase_->gamePaused();
  energyBase_->gamePaused();
  gameManager().pauseNodeWithChildren(projectileLayer_);
  gameManager().pauseNodeWithChildren(bulletLayer_);
  tmorl_play::zombies().gamePaused();
  // A finger held down at the pause no longer counts; gameResumeAction does not restore it, so the
  // player has to press again.
  userTapped_ = false;
}

void TMorlGamePlayBase::gameResumeAction() {
  if (player_) player_->gameResume();
  coinBase_->gameResume();
  energyBase_->gameResume();
  gameManager().resumeNodeWithChildren(projectileLayer_);
  gameManager().resumeNodeWithChildren(bulletLayer_);
  tmorl_play::zombies().gameResume();
  // A gun chosen in the popup is shown only once play resumes. While the retry bonus is pending
  // the flag stays set for a later resume; otherwise it is cleared first, so one choice gives one
  // toggle.
  if (flow_.getChangeGunByPopup() && !retryBonus_.isPending()) {
    flow_.setChangeGunByPopup(false);
    if (player_) player_->playGunToggleAnimation(gameManager().getPlayerGun(), false);
    sound().playPlayerGunToggleSFX();
    runGunSwitchShake(nullptr);
  }
}

void TMorlGamePlayBase::jumpPlayerByUser(float angle) {
  if (player_) player_->jumpPlayerByUser(angle);
}

void TMorlGamePlayBase::clearZomibieLayer() {
  zombieLayer_->removeAllChildren();
  // The effect's pointer is dropped with the layer's children, so it cannot outlast them.
  energyReleaseEffect_ = nullptr;
}

void TMorlGamePlayBase::runGunSwitchShake(std::function<void()> then) {
  std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(0.3f), QvortalisShake::create(0.3f, 15.0f)};
  // The callback follows the 0.3 s wait and the shake. An empty function gets no step, since
  // calling one would throw.
  if (then) steps.push_back(engine::CallFunc::create(std::move(then)));
  runAction(engine::Sequence::create(steps));
}
