// The zombie sounds, all in "Zombies/": by kind, and the thrown objects' hits.
#include "game/tmorl_singletons.h"
#include "game/tmorl_sounds.h"

#include <iterator>
#include <string>

#include "framework/services/qvortalis_sound_manager.h"

namespace {

// File names for one kind, without the "Zombies/" folder that zombieSound adds. Whole names are
// stored, not one word per kind, since some break the pattern: Cable dies with the shared
// Bottle_Cable_Door sound and the pit zombie enters with "Activate".
struct KindSounds {
  const char* entry;
  const char* attack;  // null: the kind makes no attack sound
  const char* death;
};

// Kinds 1..15 in order. Bottle, Cable and Door die alike; the pit zombie rises instead of
// entering and never strikes.
constexpr KindSounds kKindSounds[] = {
    {"Bottle_Cable_Door_Zombie_Entry", "Bottle_Cable_Door_Zombie_Attack", "Bottle_Cable_Door_Zombie_Death"},
    {"Cable_Zombie_Entry", "Cable_Zombie_Attack", "Bottle_Cable_Door_Zombie_Death"},
    {"Door_Zombie_Entry", "Door_Zombie_Attack", "Bottle_Cable_Door_Zombie_Death"},
    {"Mini_Zombie_Entry", "Mini_Zombie_Attack", "Mini_Zombie_Death"},
    {"Blind_Zombie_Entry", "Blind_Zombie_Attack", "Blind_Zombie_Death"},
    {"Box_Zombie_Entry", "Box_Zombie_Attack", "Box_Zombie_Death"},
    {"Wheelchair_Zombie_Entry", "Wheelchair_Zombie_Attack", "Wheelchair_Zombie_Death"},
    {"Paperboy_Zombie_Entry", "Paperboy_Zombie_Attack", "Paperboy_Zombie_Death"},
    {"Tomato_Zombie_Entry", "Tomato_Zombie_Attack", "Tomato_Zombie_Death"},
    {"Chef_Zombie_Entry", "Chef_Zombie_Attack", "Chef_Zombie_Death"},
    {"Pit_Zombie_Activate", nullptr, "Pit_Zombie_Death"},
    {"Lolypop_Zombie_Entry", "Lolypop_Zombie_Attack", "Lolypop_Zombie_Death"},
    {"Doctor_Zombie_Entry", "Doctor_Zombie_Attack", "Doctor_Zombie_Death"},
    {"Driller_Zombie_Entry", "Driller_Zombie_Attack", "Driller_Zombie_Death"},
    {"Rugby_Zombie_Entry", "Rugby_Zombie_Attack", "Rugby_Zombie_Death"},
};

// Finds a kind's row by its distance from ZOMBIE_BOTTLE, so the rows must stay in enum order:
// ZOMBIE_BOTTLE takes row 0, and kind 11, the pit zombie, row 10. Outside the table the result is
// null, which callers must test for.
const KindSounds* soundsOf(enumZombieType kind) {
  const int index = static_cast<int>(kind) - ZOMBIE_BOTTLE;
  // The upper bound follows the table's length, so a row added at the end is reachable without a
  // change here.
  if (index < 0 || index >= static_cast<int>(std::size(kKindSounds))) return nullptr;
  return &kKindSounds[index];
}

// "Zombies/" + name; "" for no name.
std::string zombieSound(const char* name) {
  // Appending a null pointer to a std::string is undefined behaviour, so a missing name is caught
  // first.
  return name ? std::string("Zombies/") + name : std::string();
}

using TMorlSingletons::sound;

}  // namespace

namespace game_sounds {

void playZombieEntrySFX(enumZombieType kind) {
  const KindSounds* sounds = soundsOf(kind);
  // An unknown kind has no row to read, so null goes to zombieSound in place of a name.
  sound().playSound(zombieSound(sounds ? sounds->entry : nullptr));
}

void playZombieAttackSFX(enumZombieType kind) {
  const KindSounds* sounds = soundsOf(kind);
  // Null arises in two ways here: the kind has no row, or it is the pit zombie, whose row holds no
  // attack name.
  sound().playSound(zombieSound(sounds ? sounds->attack : nullptr));
}

void playZombieDeathSFX(enumZombieType kind) {
  const KindSounds* sounds = soundsOf(kind);
  sound().playSound(zombieSound(sounds ? sounds->death : nullptr));
}

void playZombieEatSFX(enumZombieType kind) {
  // Only two kinds have an eating sound, so the names stand here and not in the table; other kinds
  // do not reach the sound manager.
  switch (kind) {
    case ZOMBIE_CHEF:
      sound().playSound(zombieSound("Chef_Zombie_Eating"));
      break;
    case ZOMBIE_LOLLIPOP:
      sound().playSound(zombieSound("Lolypop_Zombie_Licking"));
      break;
    default:
      break;
  }
}

void playZombieThrowProjectileSFX(enumZombieType kind) {
  // The throw is chosen by the thrower, the impact by the object in playZombieProjectileAttackSFX:
  // the pit zombie has one throw sound but separate hits for cup and bottle.
  switch (kind) {
    case ZOMBIE_PAPERBOY:
      sound().playSound(zombieSound("Paperboy_Zombie_Projectile_Throw"));
      break;
    case ZOMBIE_TOMATO:
      sound().playSound(zombieSound("Tomato_Zombie_Projectile_Throw"));
      break;
    case ZOMBIE_PIT:
      sound().playSound(zombieSound("Pit_Zombie_Projectile_Throw"));
      break;
    default:
      break;
  }
}

void playZombieTeleportSFX(enumZombieType kind) {
  if (kind == ZOMBIE_PIT) sound().playSound(zombieSound("Pit_Zombie_Teleport"));
}

void playZombieProjectileAttackSFX(enumZombieProjectileType projectile) {
  // Without a default, a compiler's switch warning can point out an enumerator added later; a
  // value that matches no case leaves the switch without a sound.
  switch (projectile) {
    case PROJECTILE_PAPERBOY:
      sound().playSound(zombieSound("Paperboy_Zombie_Projectile_Hit"));
      break;
    case PROJECTILE_TOMATO:
      sound().playSound(zombieSound("Tomato_Zombie_Projectile_Hit"));
      break;
    case PROJECTILE_PIT_CUP:
      sound().playSound(zombieSound("Pit_Zombie_Projectile_Cup_Hit"));
      break;
    case PROJECTILE_PIT_BOTTLE:
      sound().playSound(zombieSound("Pit_Zombie_Projectile_Bottle_Hit"));
      break;
    case PROJECTILE_NONE:
      break;
  }
}

}  // namespace game_sounds
