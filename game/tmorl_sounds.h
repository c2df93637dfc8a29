#pragma once
// The sounds of the game's own kinds: its guns and its zombie kinds, and the objects the zombies
// throw. Each operation names its file and plays it through the sound manager
// (framework/services/qvortalis_sound_manager.h), under the game's one sound switch.
//
// Guns: "Guns/" + gun word + "_gun_" + suffix, with the gun words for guns 1..11: Default,
// Powerbolt, Electro, Sonar, Pepper, Plasma, Sniper, Zombiespray, Jumboice, Skullbow, Radical.
// Any other gun has no sound. A new shoot sound cuts off the last one, a new hit sound the last
// hit sound.
//
// Zombies: "Zombies/" + a name of the kind. Entry, attack and death are "<Word>_Zombie_Entry",
// "_Attack", "_Death" with the words
//   1 Bottle "Bottle_Cable_Door", 2 Cable "Cable", 3 Door "Door", 4 Mini "Mini",
//   5 Blindfolded "Blind", 6 Box "Box", 7 Wheel "Wheelchair", 8 Paperboy "Paperboy",
//   9 Tomato "Tomato", 10 Chef "Chef", 11 Pit "Pit", 12 Lollipop "Lolypop", 13 Nurse "Doctor",
//   14 Driller "Driller", 15 Rugby "Rugby",
// except that Cable and Door die with "Bottle_Cable_Door_Zombie_Death", the pit zombie enters
// with "Pit_Zombie_Activate" and has no attack sound. Kinds outside 1..15 play nothing.

#include "game/tmorl_gun_types.h"
#include "game/zombies/tmorl_projectile_types.h"
#include "game/zombies/tmorl_zombie_types.h"

namespace game_sounds {

void playGunShootSFX(enumGunType gun);        // "shoot"; cuts off the last shoot sound
void playGunEffectSFX(enumGunType gun);       // "effect" (a bullet hits); cuts off the last hit
void playGunNameSFX(enumGunType gun);         // "Name"
void playGunExplositionSFX(enumGunType gun);  // "final_effect" (a zombie killed by the gun)

void playZombieEntrySFX(enumZombieType kind);
void playZombieAttackSFX(enumZombieType kind);
void playZombieDeathSFX(enumZombieType kind);
// Chef "Chef_Zombie_Eating", Lollipop "Lolypop_Zombie_Licking"; other kinds nothing.
void playZombieEatSFX(enumZombieType kind);
// Paperboy, Tomato and Pit: "<Kind>_Zombie_Projectile_Throw"; other kinds nothing.
void playZombieThrowProjectileSFX(enumZombieType kind);
// Pit only: "Pit_Zombie_Teleport".
void playZombieTeleportSFX(enumZombieType kind);
// Newspaper, tomato, pit cup, pit bottle hit sounds; other values nothing.
void playZombieProjectileAttackSFX(enumZombieProjectileType projectile);

}  // namespace game_sounds
