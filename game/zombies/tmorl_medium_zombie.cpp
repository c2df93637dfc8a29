/*
 * Runs the interruptions in a zombie's approach: eating, throwing, and taking out or putting away
 * a projectile. Entering the screen starts a one-shot timer for the Chef or the throwers, and each
 * firing books the next. The clips hold the zombie still and end in changeZombieAnimation, which
 * replays whatever zombieAction_ says at that moment. Contacts with the old man or the barrel
 * therefore stop everything and set zombieAction_ before they start a clip.
 */
#include "game/zombies/tmorl_medium_zombie.h"

#include <memory>

#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "game/tmorl_game_manager.h"
#include "game/tmorl_sounds.h"
#include "game/zombies/tmorl_zombie_seams.h"

namespace {

// Seconds to the next meal (3 to 7) and the next throw (3 to 6).
float nextMealDelay() { return static_cast<float>(engine::random32() % 5u + 3u); }
float nextThrowDelay() { return static_cast<float>((engine::random32() & 3u) + 3u); }

constexpr engine::Vec2 kPaperboyRelease{1.1f, 1.55f};
// Fractions of the content size, so a value above 1 lies beyond the node's box; the two entries
// serve the first and second tomato.
constexpr engine::Vec2 kTomatoReleases[2] = {{0.87f, 1.28f}, {0.0f, 1.16f}};

}  // namespace

TMorlMediumZombie* TMorlMediumZombie::getMediumZombie(enumZombieType kind, float angle) {
  if (kind < ZOMBIE_BLINDFOLDED || kind > ZOMBIE_CHEF) return nullptr;
  auto* zombie = new TMorlMediumZombie();
  if (!zombie->initWalker(kind, angle)) {
    // Nothing else owns the zombie before autorelease, so a failed setup is deleted directly.
    delete zombie;
    return nullptr;
  }
  zombie->autorelease();
  return zombie;
}

bool TMorlMediumZombie::isThrower() const { return zombieType_ == ZOMBIE_PAPERBOY || zombieType_ == ZOMBIE_TOMATO; }

void TMorlMediumZombie::scheduleNextMeal() {
  scheduleOnce([this](float dt) { playEatAnimation(dt); }, kEatTimer, nextMealDelay());
}

void TMorlMediumZombie::scheduleNextThrow() {
  scheduleOnce([this](float dt) { playThrowProjectileAnimation(dt); }, kThrowTimer, nextThrowDelay());
}

void TMorlMediumZombie::onEnterScreen() {
  TMorlZombieBase::onEnterScreen();
  if (zombieType_ == ZOMBIE_CHEF) scheduleNextMeal();
  if (isThrower()) scheduleNextThrow();
}

void TMorlMediumZombie::moveTowardsBarrel() {
  zombieAction_ = ACTION_WALK;
  // An empty-handed thrower first takes out a projectile; the walk follows from that clip's end
  // callback, which finds ACTION_WALK already set.
  if (isThrower() && !holdingProjectile_) {
    playProjectileAnimaion(playerPosition());
    return;
  }
  playWalkAnimation();
}

void TMorlMediumZombie::onCollidedWithBarrel() {
  stopEverything();  // the meals and throws end here for good
  zombieAction_ = barrelAction();
  if (isThrower() && holdingProjectile_) {
    playProjectileAnimaion(playerPosition());
    return;
  }
  changeZombieAnimation();
}

void TMorlMediumZombie::onCollidedWithPlayer() {
  stopEverything();
  zombieAction_ = ACTION_ATTACK;
  if (isThrower() && !holdingProjectile_) {
    playProjectileAnimaion(playerPosition());
    return;
  }
  changeZombieAnimation();
}

void TMorlMediumZombie::onCollidedWithShield() { stopEverything(); }

void TMorlMediumZombie::changeZombieAnimation() {
  if (!presence_.isActive()) return;
  if (zombieAction_ == ACTION_THROW) {
    playThrowProjectileAnimation(0);
    return;
  }
  playCurrentAction();
}

void TMorlMediumZombie::playEatAnimation(float) {
  // The timer is booked again even when the zombie is not walking, so a skipped meal only waits
  // for the next turn. The new wait counts from the start of this meal, not from its end.
  unschedule(kEatTimer);
  if (zombieAction_ == ACTION_WALK) {
    holdStill();
    playFrames(TMorlZombieStrokes::eat(zombieType_), false, [this] { changeZombieAnimation(); });
    game_sounds::playZombieEatSFX(zombieType_);
  }
  scheduleNextMeal();
}

void TMorlMediumZombie::playThrowProjectileAnimation(float) {
  unschedule(kThrowTimer);
  if (zombieAction_ == ACTION_WALK) {
    holdingProjectile_ = false;
    holdStill();
    rotateZombie(playerPosition());
    // The count is shared, so copies of the callback still advance one number: landing 0 releases
    // at (0.87, 1.28), landing 1 at (0, 1.16).
    auto landing = std::make_shared<int>(0);
    playStroke(TMorlZombieStrokes::throwing(zombieType_), true,
               [this, landing] {
                 const int n = (*landing)++;
                 throwProjectileCallback(zombieType_ == ZOMBIE_TOMATO ? kTomatoReleases[n % 2] : kPaperboyRelease);
               },
               0, [this] { changeZombieAnimation(); });
    game_sounds::playZombieThrowProjectileSFX(zombieType_);
  }
  scheduleNextThrow();
}

void TMorlMediumZombie::throwProjectileCallback(engine::Vec2 offset) {
  const engine::Size size = getContentSize();
  const engine::Vec2 point = convertToWorldSpace({size.width * offset.x, size.height * offset.y});
  TMorlProjectileLauncher& projectiles = TMorlZombieSeams::projectiles().get();
  if (zombieType_ == ZOMBIE_PAPERBOY) projectiles.addProjectile(point, PROJECTILE_PAPERBOY, static_cast<float>(stats_.attackValue));
  if (zombieType_ == ZOMBIE_TOMATO) projectiles.addProjectile(point, PROJECTILE_TOMATO, static_cast<float>(stats_.attackValue) * 0.5f);
}

void TMorlMediumZombie::playProjectileAnimaion(engine::Vec2 target) {
  holdStill();
  rotateZombie(target);
  // The direction is read before the flag flips: empty hands play the clip backwards and end up
  // holding, full hands play it forwards and end up empty. The flag changes at the start, so code
  // that runs during the clip already sees the new state.
  const bool backwards = !holdingProjectile_;
  holdingProjectile_ = !holdingProjectile_;
  playFrames(TMorlZombieStrokes::takeProjectile(zombieType_), backwards, [this] { changeZombieAnimation(); });
}
