/*
 * Writes a snapshot of the fight as JSON whenever the registered section is asked for. writeCombat
 * finds the play layer and hands its child layers to one writer per group, and each writer picks
 * out its own objects by dynamic_cast. Nothing is stored between dumps. Each writer emits its key
 * together with a value even when it finds nothing, so the object keeps the same shape.
 */
#include "game/zombies/tmorl_combat_dump.h"

#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/play/tmorl_game_powerup.h"
#include "game/zombies/tmorl_boss_zombie.h"
#include "game/zombies/tmorl_pit_zombie.h"
#include "game/zombies/tmorl_projectile.h"

namespace {

constexpr const char* kSection = "combat";

void writePoint(engine::JsonWriter& w, engine::Vec2 p) { w.beginArray().value(p.x).value(p.y).endArray(); }

// A missing layer still gives an empty array, and children of other types are skipped.
void writeBosses(engine::JsonWriter& w, const engine::Node* layer) {
  w.key("bosses").beginArray();
  if (layer) {
    for (engine::Node* child : layer->getChildren()) {
      auto* boss = dynamic_cast<TMorlBossZombie*>(child);
      if (!boss) continue;
      w.beginObject();
      w.key("kind").value(static_cast<int>(boss->getZombieType()));
      w.key("health").value(boss->getHealth());
      w.key("barScale").value(boss->getBarScale());
      w.key("following").value(boss->getFollowingPlayer());
      w.key("speedFactor").value(boss->getSpeedFactor());
      w.endObject();
    }
  }
  w.endArray();
}

void writePitZombies(engine::JsonWriter& w, const engine::Node* layer) {
  w.key("pitZombies").beginArray();
  if (layer) {
    for (engine::Node* child : layer->getChildren()) {
      auto* pit = dynamic_cast<TMorlPitZombie*>(child);
      if (!pit) continue;
      w.beginObject();
      w.key("quadrant").value(pit->getQuadrant());
      w.key("handsUp").value(pit->getHandsUp());
      w.key("throwArmed").value(pit->getThrowArmed());
      w.endObject();
    }
  }
  w.endArray();
}

void writeProjectiles(engine::JsonWriter& w, const engine::Node* layer) {
  w.key("projectiles").beginArray();
  if (layer) {
    for (engine::Node* child : layer->getChildren()) {
      auto* projectile = dynamic_cast<TMorlProjectile*>(child);
      // Projectiles that exist but aren't in flight are left out.
      if (!projectile || !projectile->getInFlight()) continue;
      w.beginObject();
      w.key("type").value(static_cast<int>(projectile->getProjectileType()));
      w.key("position");
      // Positions are held in the layer's own space; converting them makes the dumped points
      // independent of where the layer sits.
      writePoint(w, layer->convertToWorldSpace(projectile->getPosition()));
      w.key("target");
      writePoint(w, layer->convertToWorldSpace(projectile->getTarget()));
      w.key("damage").value(projectile->getProjectileDamage());
      w.endObject();
    }
  }
  w.endArray();
}

// Reports the first powerup among the play layer's children and returns, so the key gets exactly
// one value. The null at the end is reached only when there is none.
void writePowerup(engine::JsonWriter& w, const TMorlGamePlayBase& play) {
  w.key("powerup");
  for (engine::Node* child : play.getChildren()) {
    auto* powerup = dynamic_cast<TMorlGamePowerup*>(child);
    if (!powerup) continue;
    w.beginObject();
    w.key("type").value(static_cast<int>(powerup->getPowerupType()));
    w.key("timeLeft").value(powerup->getTimeLeft());
    w.endObject();
    return;
  }
  w.null();
}

void writeCombat(engine::JsonWriter& w) {
  const TMorlGamePlayBase* play = TMorlGamePlayBase::getExistingGamePlayLayer();
  // The section still needs a value when no play layer exists, hence the explicit null.
  if (!play) {
    w.null();
    return;
  }
  w.beginObject();
  writeBosses(w, play->getZombieLogicBase());
  writePitZombies(w, play->getZombieLogicBase());
  writeProjectiles(w, play->getProjectileLayer());
  writePowerup(w, *play);
  w.endObject();
}

}  // namespace

namespace tmorl_combat_dump {

void registerDumpSection() { engine::registerDumpSection(kSection, writeCombat); }

// Uses the same key as the registration, which is how the section is found again.
void unregisterDumpSection() { engine::unregisterDumpSection(kSection); }

}  // namespace tmorl_combat_dump
