// The gun sounds: "Guns/" + the gun's word + "_gun_" + what happens.
#include "game/tmorl_singletons.h"
#include "game/tmorl_sounds.h"

#include <iterator>
#include <string>

#include "framework/services/qvortalis_sound_manager.h"

namespace {

// The word of guns 1..11 in their file names; null for any other value.
const char* gunWord(enumGunType gun) {
  static constexpr const char* kWords[] = {"Default", "Powerbolt", "Electro",     "Sonar",
                                           "Pepper",  "Plasma",    "Sniper",      "Zombiespray",
                                           "Jumboice", "Skullbow", "Radical"};
  const int index = static_cast<int>(gun) - GUN_DRUNKARD;
  if (index < 0 || index >= static_cast<int>(std::size(kWords))) return nullptr;
  return kWords[index];
}

// "" when the gun has no sounds.
std::string gunSound(enumGunType gun, const char* suffix) {
  const char* word = gunWord(gun);
  return word ? std::string("Guns/") + word + "_gun_" + suffix : std::string();
}

using TMorlSingletons::sound;

}  // namespace

namespace game_sounds {

void playGunShootSFX(enumGunType gun) {
  sound().playGunShootSound(gunSound(gun, "shoot"));
}

void playGunEffectSFX(enumGunType gun) {
  sound().playGunHitSound(gunSound(gun, "effect"));
}

void playGunNameSFX(enumGunType gun) { sound().playSound(gunSound(gun, "Name")); }

void playGunExplositionSFX(enumGunType gun) {
  sound().playSound(gunSound(gun, "final_effect"));
}

}  // namespace game_sounds
