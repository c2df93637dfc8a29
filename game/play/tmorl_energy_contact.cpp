// A drop taken: by the player (the flight to the HUD), by a zombie, or at the stage's end.

#include <algorithm>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/base/ref.h"
#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "framework/ui/qvortalis_math.h"
#include "game/play/tmorl_energy.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_field_seams.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_player.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"

namespace {
constexpr float kEnergyIconScale = 1.0f;
constexpr float kGunIconScale = 0.5f;
constexpr float kGunIconEndScale = 0.52f;
constexpr float kStartFactor = 0.7f;      // first control point, of the start
constexpr float kSecondXFactor = 0.3f;    // second control point: x of the start ...
constexpr float kSecondYFactor = 0.7f;    // ... and y of the target
constexpr int kTutorialCollectStep = 1;
constexpr int kTutorialHUDAnimation = 2;
constexpr int kFewestShots = 15;
constexpr int kMostShots = 40;

using TMorlSingletons::gameManager;

// The bonus gun a collected gun drop gives: one to three guns above the gift gun.
enumGunType drawBonusGun() {
  // u = 0.65 gives step 2 and u = 0.9 gives step 3. The cap at kLastPlayableGun means that a gift
  // gun close to the end of the list turns several draws into the same gun.
  const double u = engine::randomUnit();
  const int step = u <= 0.5 ? 1 : (u <= 0.8 ? 2 : 3);
  return static_cast<enumGunType>(std::min(static_cast<int>(gameManager().getGiftGun()) + step, kLastPlayableGun));
}
}  // namespace

// The first player or eater to touch the drop claims it: active_ is cleared at once, so later
// contacts fall out at the first check. Any other node leaves the drop active, and the answer is
// false on each path.
bool TMorlEnergy::contactBegin(engine::Node* other) {
  if (!active_ || !other) return false;
  if (auto* player = dynamic_cast<TMorlPlayer*>(other)) {
    active_ = false;
    taken_ = true;
    player->runAction(engine::CallFunc::createWith(player, &TMorlPlayer::playEnergyAnimation));
    moveToHUD();
  } else if (dynamic_cast<TMorlEnergyEater*>(other)) {
    active_ = false;
    taken_ = true;
    // The reference travels inside the callback, so the zombie stays alive until eatenBy has run,
    // even if it leaves the scene in between.
    engine::RefPtr<engine::Node> zombie(other);
    runAction(engine::CallFunc::createWith(this, [zombie](TMorlEnergy* drop) { drop->eatenBy(zombie.get()); }));
  }
  return false;
}

void TMorlEnergy::eatenBy(engine::Node* zombie) {
  if (auto* eater = dynamic_cast<TMorlEnergyEater*>(zombie)) eater->eatEnergy();
  // The releaser is found as the drop's parent, so this has to run while the drop is still its
  // child, before moveTowards ends in RemoveSelf.
  if (!isEnergy_) {
    if (auto* releaser = dynamic_cast<TMorlEnergyBase*>(getParent())) releaser->resetGunCollected();
  }
  // The zombie may hang under another parent, so its position goes through world space into the
  // space of the drop's parent. If either has no parent, the target stays the drop's own position
  // and it disappears on the spot after kEatTime.
  engine::Vec2 target = getPosition();
  if (getParent() && zombie->getParent())
    target = getParent()->convertToNodeSpace(zombie->getParent()->convertToWorldSpace(zombie->getPosition()));
  moveTowards(target);
}

void TMorlEnergy::moveTowards(engine::Vec2 position) {
  runAction(engine::Sequence::create({engine::MoveTo::create(kEatTime, position), engine::RemoveSelf::create()}));
}

// Checks taken_ rather than active_, so a drop that is inactive but not yet taken can still be
// collected, while one on its way to a zombie is left alone.
void TMorlEnergy::collectEnergy() {
  if (taken_) return;
  active_ = false;
  taken_ = true;
  moveToHUD();
}

// The drop itself does not fly: flyIcon puts a separate sprite under the same parent and the drop
// is removed at once. What the drop gives is therefore handed over by the icon's arrival callback.
void TMorlEnergy::moveToHUD() {
  QVortalisSoundManager::getInstance()->playUIEnergyCollect();
  engine::RefPtr<TMorlEnergy> keep(this);  // the drop leaves its parent below
  engine::Node* parent = getParent();
  if (parent && isEnergy_) {
    // The callback captures nothing, because the drop has left the field by the time the icon
    // lands. The layer and the HUD are looked up again then, as either may have gone during the
    // flight.
    flyIcon(parent, kEnergyIcon, kEnergyIconScale, kEnergyIconScale, kEnergyTarget, [] {
      TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer();
      if (!layer) return;
      // Read before changeEnergyValue, so nothing that call sets off can alter the answer.
      const bool lesson = layer->getHasTutorial() && layer->getTutorialStep() == kTutorialCollectStep;
      layer->changeEnergyValue(kEnergyValue);
      QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD();
      if (lesson) {
        TMorlFieldSeams::tutorial()->showTutorialStep(gameManager().getScreenPosition(kTutorialCollectPoint));
        if (hud) hud->playTutoruialAnimation(kTutorialHUDAnimation);
      }
      if (hud) hud->addHeartEnergyAnimation();
    });
  } else if (parent) {
    const enumGunType gun = drawBonusGun();
    const int shots = Qvortalis::QvortalisMath::rangeRandi(kFewestShots, kMostShots);
    // Gun and shots are fixed when the drop is taken; only addInGameBonusGun waits for the icon to
    // land.
    if (TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer()) layer->setInGameGunPower(gun, shots);
    flyIcon(parent, kGunFrame, kGunIconScale, kGunIconEndScale, kGunTarget, [] {
      if (TMorlGamePlayBase* layer = TMorlGamePlayBase::getExistingGamePlayLayer()) layer->addInGameBonusGun();
    });
  }
  // Comes last because flyIcon still needs the drop's position and its parent.
  removeFromParent();
}

void TMorlEnergy::flyIcon(engine::Node* parent, const char* frame, float scale, float endScale, engine::Vec2 target,
                          std::function<void()> arrive) const {
  const engine::Vec2 start = getPosition();
  const engine::Vec2 end = parent->convertToNodeSpace(gameManager().getScreenPosition(target));
  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
  icon->setPosition(start);
  icon->setScale(scale);
  parent->addChild(icon);

  engine::BezierConfig curve;
  // The factors pull the curve towards the parent's origin: a start of (100, 200) and an end of
  // (300, 400) give control points (70, 140) and (30, 280).
  curve.controlPoint1 = {kStartFactor * start.x, kStartFactor * start.y};
  curve.controlPoint2 = {kSecondXFactor * start.x, kSecondYFactor * end.y};
  curve.endPosition = end;
  engine::FiniteTimeAction* flight = engine::BezierTo::create(kFlightTime, curve);
  if (endScale != scale) flight = engine::Spawn::create({flight, engine::ScaleTo::create(kFlightTime, endScale)});
  // The arrival callback runs between flight and fade, so the gain shows as the icon touches the
  // HUD and not after it has faded. The icon then removes itself.
  icon->runAction(engine::Sequence::create({
      flight,
      engine::CallFunc::create(std::move(arrive)),
      engine::FadeOut::create(kFadeTime),
      engine::RemoveSelf::create(),
  }));
}
