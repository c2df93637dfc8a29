#include "game/zombies/tmorl_zombie_death.h"

#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_gun_table.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_singletons.h"
#include "game/zombies/tmorl_zombie_control_layer.h"
#include "game/zombies/tmorl_zombie_kind_table.h"

namespace {

// Indexed by kind - 1. The 0 in the eleventh place is the pit zombie, which has no death frames.
constexpr int kDeathFrames[TMorlZombieKindTable::kKindCount] = {18, 17, 14, 20, 16, 18, 16, 14,
                                                                 18, 16, 0,  16, 14, 14, 15};
// Indexed by gun - 1 and sized by GUN_ULTIMATE, so a gun added to the enum needs its entry at the
// matching place.
constexpr int kExplosionFrames[GUN_ULTIMATE] = {15, 17, 11, 10, 11, 25, 20, 16, 11, 18, 18, 14};

// Both constants multiply a factor the explosion's scale is divided by: 0.65 draws it 1 / 0.65 =
// 1.54 times as large, 1.3 about 0.77 times.
constexpr float kPlasmaSizeFactor = 0.65f;  // the Plasma's explosion is drawn larger
constexpr float kBigBodySizeFactor = 1.3f;  // Box and Wheel, and the Jumboice's ice: smaller

using TMorlSingletons::gameManager;

}  // namespace

TMorlDeadZombieAnimation* TMorlDeadZombieAnimation::getDeadZombie(enumZombieType kind,
                                                                  enumZombieCategoryType category) {
  // Autoreleased on success, so the caller has to add the corpse to a parent or retain it to keep
  // it.
  auto* corpse = new TMorlDeadZombieAnimation(kind, category);
  if (!corpse->init()) {
    corpse->release();
    return nullptr;
  }
  corpse->autorelease();
  return corpse;
}

TMorlDeadZombieAnimation::TMorlDeadZombieAnimation(enumZombieType kind, enumZombieCategoryType category)
    : zombieType_(kind), categoryType_(category) {}

int TMorlDeadZombieAnimation::getDeathFrames(enumZombieType kind) {
  return TMorlZombieKindTable::isKind(kind) ? kDeathFrames[kind - 1] : 0;
}

int TMorlDeadZombieAnimation::getExplosionFrames(int gun) {
  return gun >= GUN_DRUNKARD && gun <= GUN_ULTIMATE ? kExplosionFrames[gun - 1] : 0;
}

float TMorlDeadZombieAnimation::getExplosionSizeFactor(enumZombieCategoryType category) {
  switch (category) {
    case CATEGORY_MEDIUM:
      return 0.3f;
    case CATEGORY_BOSS:
      return 0.2f;
    default:
      return 0.5f;
  }
}

bool TMorlDeadZombieAnimation::init() {
  coinRelease_ = 0;
  // Tutorial and boss corpses draw no random number, because the test stops before random32.
  // Changing the order of these conditions would shift the seeded sequence for everything that
  // draws after it.
  const TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (field && field->getHasTutorial()) {
    coinRelease_ = 1;
  } else if (categoryType_ == CATEGORY_BOSS || (engine::random32() & 1u) == 1u) {
    coinRelease_ = TMorlZombieKindTable::coins(zombieType_);
  }
  setScale(kScale);
  // The pit zombie has no corpse art: its pit sinks by itself.
  if (zombieType_ != ZOMBIE_PIT) initWithSpriteFrameName(TMorlZombieKindTable::kindName(zombieType_) + "_Death_1");
  return true;
}

bool TMorlDeadZombieAnimation::isCloseToBarrel() const {
  const engine::Vec2 centre = gameManager().getCenterScreen();
  return getPosition().distance(centre) < kCloseFactor * centre.x;
}

void TMorlDeadZombieAnimation::reportKill() {
  // The parent is tried second, for a corpse in a zombie layer that is not the play field's
  // current one.
  TMorlZombieControlLayer* zombies = TMorlZombieControlLayer::current();
  if (!zombies) zombies = dynamic_cast<TMorlZombieControlLayer*>(getParent());
  if (!zombies) {
    engine::logOnce("dead zombie without layer", "TMorlDeadZombieAnimation: no zombie layer, the kill is not counted");
    return;
  }
  zombies->zombieKilled(this);
}

void TMorlDeadZombieAnimation::playDeathAnimation() {
  float sizeFactor = getExplosionSizeFactor(categoryType_);
  const enumGunType gun = gameManager().getPlayerGun();
  const std::string prefix = TMorlGunTable::getAssetName(gun) + "_Explosion_";
  const int frames = getExplosionFrames(gun);

  float delay = kSlowDelay;
  if (isCloseToBarrel() || gun == GUN_PLASMA) {
    setOpacity(kCloseOpacity);
    delay = kFastDelay;
  }
  engine::Animate* explode = gameManager().getSpriteAnimation(prefix, frames, delay, false);

  std::vector<engine::FiniteTimeAction*> steps;
  if (gun == GUN_JUMBOICE) {
    // The frozen corpse counts at once and melts away; there is no ash after ice.
    steps = {engine::DelayTime::create(kFreezeWait * delay), explode, engine::FadeOut::create(kIceFade * delay)};
    engine::RefPtr<TMorlDeadZombieAnimation> keep(this);
    reportKill();
    if (!getParent()) return;  // the kill cleared the zombie layer
    runAction(engine::Sequence::create({engine::DelayTime::create(kFreezeWait * delay),
                                        engine::FadeOut::create(kMeltFade * delay), engine::RemoveSelf::create()}));
    sizeFactor *= kBigBodySizeFactor;
  } else {
    steps = {explode, engine::CallFunc::createWith(this, [](TMorlDeadZombieAnimation* self) { self->playAshAnimation(); })};
  }
  if (gun == GUN_PLASMA) sizeFactor *= kPlasmaSizeFactor;
  if (zombieType_ == ZOMBIE_BOX || zombieType_ == ZOMBIE_WHEEL) sizeFactor *= kBigBodySizeFactor;

  engine::Sprite* explosion = engine::Sprite::createWithSpriteFrameName(prefix + "1");
  const float explosionHeight = explosion->getContentSize().height * sizeFactor;
  if (explosionHeight > 0) explosion->setScale(getContentSize().height / explosionHeight);
  explosion->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
  addChild(explosion);
  steps.push_back(engine::RemoveSelf::create());
  explosion->runAction(engine::Sequence::create(steps));
}

void TMorlDeadZombieAnimation::playDeathByNuke() { playAshAnimation(); }

void TMorlDeadZombieAnimation::playDeathByThunder() { playAshAnimation(); }

void TMorlDeadZombieAnimation::playAshAnimation() {
  engine::RefPtr<TMorlDeadZombieAnimation> keep(this);  // the kill may clear the zombie layer
  reportKill();
  if (!getParent()) return;
  const int frames = getDeathFrames(zombieType_);
  float delay = frames > 0 ? kAshDuration / static_cast<float>(frames) : 0.0f;
  if (isCloseToBarrel()) {
    delay *= kCloseAshFactor;
    setOpacity(kCloseOpacity);
  }
  engine::Animate* ash = gameManager().getSpriteAnimation(TMorlZombieKindTable::kindName(zombieType_) + "_Death_",
                                                       frames, delay, false);
  runAction(engine::Sequence::create({ash, engine::RemoveSelf::create()}));
}

void TMorlDeadZombieAnimation::playDeathForPitZombie() {
  engine::RefPtr<TMorlDeadZombieAnimation> keep(this);  // the layer takes a pit corpse away itself
  reportKill();
  if (!getParent()) return;
  // Reached when zombieKilled returned before its pit branch, as for a tutorial kill, and the
  // corpse is still in the layer.
  runAction(engine::Sequence::create({engine::DelayTime::create(kPitRemoveDelay), engine::RemoveSelf::create()}));
}
