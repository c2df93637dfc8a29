// The bot against the stage's heavy hitters: power-ups when the barrel or the old man is hard
// pressed, and the old man kept away from the bosses.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/director.h"
#include "game/play/tmorl_barrel.h"
#include "game/play/tmorl_energy.h"
#include "game/play/tmorl_energy_base.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/zombies/tmorl_boss_zombie.h"
#include "game/zombies/tmorl_pit_zombie.h"
#include "game/zombies/tmorl_pit_zombie_tomb.h"
#include "game/zombies/tmorl_projectile.h"
#include "game/zombies/tmorl_zombie_control_layer.h"
#include "host/driver/autoplay.h"
#include "host/driver/autoplay_geometry.h"

namespace host {

using autoplay_geometry::angleBetween;
using autoplay_geometry::bearing;
using autoplay_geometry::bestBearing;
using autoplay_geometry::distance;
using autoplay_geometry::distanceToSegment;
using autoplay_geometry::visibleCentre;
using autoplay_geometry::worldPosition;

std::vector<enumHUDTypes> Autoplay::powerupsNeeded(const TMorlGamePlayBase& field, const TMorlZombieControlLayer& zombies,
                                                   engine::Vec2 him) const {
  const engine::Size size = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 centre = visibleCentre();
  const std::vector<TMorlZombieBase*> inPlay = zombies.getAllZombie(centre, kFireRange);
  int battering = 0, atHim = 0;
  for (TMorlZombieBase* zombie : inPlay) {
    battering += zombie->getHittingBarrel();
    atHim += zombie->getHittingPlayer() || distance(him, worldPosition(zombie)) < kDangerRange * size.width;
  }
  const TMorlBarrel* barrel = field.getCurrentBarrel();
  const bool barrelLow = barrel && static_cast<float>(barrel->getLifeValue()) < kBarrelLow * TMorlBarrel::kMaxLife;
  const bool energyLow = field.getCurrentEnergyLevel() < kLastEnergy * field.getMaxEnergyLevel();
  const bool pressed = (barrelLow && battering >= kBarrelCrowd) || (energyLow && atHim > 0) ||
                       static_cast<int>(zombies.getAllZombie(centre, kCrowdRange).size()) >= kCrowd;
  // A horde on the field is what thunder and the nuke are for (thunder hurts every zombie in play);
  // the shock wave only buys time at the barrel.
  if (static_cast<int>(inPlay.size()) >= kHorde) {
    if (pressed) return {HUD_THUNDER_POWERUP, HUD_NUKE_POWERUP, HUD_SHOCKWAVE_POWERUP};
    return {HUD_THUNDER_POWERUP, HUD_NUKE_POWERUP};
  }
  if (pressed) return {HUD_SHOCKWAVE_POWERUP, HUD_THUNDER_POWERUP, HUD_NUKE_POWERUP};
  return {};
}

bool Autoplay::keepAwayFromBoss(DriverInput& input, const TMorlZombieControlLayer& zombies, engine::Vec2 him) {
  const engine::Size size = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 centre = visibleCentre();
  for (engine::Node* child : zombies.getChildren()) {
    auto* boss = dynamic_cast<TMorlBossZombie*>(child);
    if (!boss || !boss->getObjectActive()) continue;
    note("fighting a boss");
    if (distance(him, worldPosition(boss)) >= kBossRange * size.width) continue;
    // To the far side of the track from it.
    release(input);
    note("swiped away from a boss");
    swipe(centre, bearing(centre, worldPosition(boss)) + 180.0f);
    return true;
  }
  return false;
}

bool Autoplay::faceTheThreat(DriverInput& input, const TMorlZombieControlLayer& zombies, engine::Vec2 him) {
  const engine::Size size = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 centre = visibleCentre();
  // The walker nearest the barrel, one battering it first; a pit zombie's tomb when no walker is in
  // reach (a pit zombie sleeps until its tomb is shot, and the stage ends only with it).
  const TMorlZombieBase* walker = nullptr;
  const TMorlPitZombie* pit = nullptr;
  float walkerScore = 0, pitDistance = 0;
  bool walkerBattering = false;
  for (TMorlZombieBase* zombie : zombies.getAllZombie(centre, kFireRange)) {
    const float d = distance(centre, worldPosition(zombie));
    if (auto* sleeper = dynamic_cast<TMorlPitZombie*>(zombie)) {
      if (sleeper->getTomb() && (!pit || d < pitDistance)) {
        pit = sleeper;
        pitDistance = d;
      }
      continue;
    }
    // A zombie battering the barrel before any walker, and of those the weakest: it dies soonest,
    // and every stroke one lands costs barrel life for the rest of the game.
    const bool battering = zombie->getHittingBarrel();
    const float score = battering ? zombie->getHealth() : d;
    if (!walker || (battering && !walkerBattering) || (battering == walkerBattering && score < walkerScore)) {
      walker = zombie;
      walkerScore = score;
      walkerBattering = battering;
    }
  }
  if (walker && !walkerBattering && walkerScore > kThreatRange * size.width && pit) walker = nullptr;
  if (!walker && !pit) return false;
  const engine::Vec2 target = walker ? worldPosition(walker) : worldPosition(pit->getTomb());
  const float side = bearing(centre, target);
  if (angleBetween(side, bearing(centre, him)) < kAimCone) return false;
  release(input);
  note(walker ? "swiped to face the zombie nearest the barrel" : "swiped to face a pit tomb");
  swipe(centre, side);
  nextSwipeFrame_ = frame_ + kAimCooldown;
  return true;
}

bool Autoplay::fleeFromAttackers(DriverInput& input, const TMorlZombieControlLayer& zombies) {
  const engine::Vec2 centre = visibleCentre();
  const std::vector<TMorlZombieBase*> near = zombies.getAllZombie(centre, kFireRange);
  if (std::none_of(near.begin(), near.end(), [](const TMorlZombieBase* z) { return z->getHittingPlayer(); }))
    return false;
  // To the side of the track farthest, in bearing, from every zombie in reach.
  const float side = bestBearing({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}, [&](float candidate) {
    float gap = 180.0f;
    for (const TMorlZombieBase* zombie : near)
      gap = std::min(gap, angleBetween(candidate, bearing(centre, worldPosition(zombie))));
    return gap;
  });
  release(input);
  note("swiped away from the zombies hitting him");
  swipe(centre, side);
  return true;
}

bool Autoplay::dodgeProjectiles(DriverInput& input, const TMorlGamePlayBase& field, engine::Vec2 him) {
  const engine::Node* layer = field.getProjectileLayer();
  if (!layer) return false;
  const engine::Size size = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 centre = visibleCentre();
  for (const engine::Node* child : layer->getChildren()) {
    const auto* projectile = dynamic_cast<const TMorlProjectile*>(child);
    if (!projectile || !projectile->getInFlight() || projectile->getHitPlayer()) continue;
    const engine::Vec2 from = worldPosition(projectile);
    const engine::Vec2 to = layer->convertToWorldSpace(projectile->getTarget());
    if (distance(to, him) > kDodgeRange * size.width) continue;
    // A step round the track either way; the one farther from the projectile's path.
    const float here = bearing(centre, him);
    const float radius = distance(centre, him);
    const float side = bestBearing({here + kDodgeStep, here - kDodgeStep}, [&](float candidate) {
      const float radians = candidate * 3.14159265358979f / 180.0f;
      return distanceToSegment({centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)}, from, to);
    });
    release(input);
    note("swiped out of a projectile's way");
    swipe(centre, side);
    return true;
  }
  return false;
}

bool Autoplay::fetchDrops(DriverInput& input, const TMorlGamePlayBase& field, const TMorlZombieControlLayer& zombies,
                          engine::Vec2 him) {
  const TMorlEnergyBase* energy = field.getEnergyBase();
  if (!energy) return false;
  const float level = field.getCurrentEnergyLevel() / field.getMaxEnergyLevel();
  const engine::Vec2 centre = visibleCentre();
  // While zombies batter the barrel, drops wait until he runs short of beer.
  if (level >= kLastEnergy) {
    for (const TMorlZombieBase* zombie : zombies.getAllZombie(centre, kFireRange))
      if (zombie->getHittingBarrel()) return false;
  }
  const TMorlEnergy* nearest = nullptr;
  float best = 0;
  for (const engine::Node* child : energy->getChildren()) {
    const auto* drop = dynamic_cast<const TMorlEnergy*>(child);
    if (!drop || !drop->getObjectActive() || drop->getTaken()) continue;
    if (drop->getIsEnergy() && level >= kLowEnergy) continue;
    const float d = distance(him, worldPosition(drop));
    if (!nearest || d < best) {
      nearest = drop;
      best = d;
    }
  }
  if (!nearest) return false;
  release(input);
  note(nearest->getIsEnergy() ? "swiped towards a beer drop" : "swiped towards a bonus gun");
  swipe(centre, bearing(centre, worldPosition(nearest)));
  return true;
}

}  // namespace host
