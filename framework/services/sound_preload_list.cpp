/*
 * Builds the two lists of catalogue names, music tracks and effects, that are loaded ahead of
 * play. The names are put together from literals, gun words and zombie families on first request,
 * then kept for the rest of the run. They carry no folder root or extension, just like the names
 * passed to playSound. The lists are written out apart from the play operations, so a new sound
 * has to be added to both.
 */
#include "framework/services/sound_preload_list.h"

#include <initializer_list>

namespace {

std::vector<std::string> buildMusicNames() {
  std::vector<std::string> names{"MainMenu/MainMenu_BG"};
  // Gives Gameplay_BG_1 to Gameplay_BG_4, which with the menu track makes 5 names. The upper bound
  // has to follow the range playGamePlayBGMusic draws from.
  for (int n = 1; n <= 4; ++n) names.push_back("Gameplay_Music/Gameplay_BG_" + std::to_string(n));
  return names;
}

// Copies each literal into a std::string at the end of the list; it does not look for duplicates.
void append(std::vector<std::string>& names, std::initializer_list<const char*> more) {
  names.insert(names.end(), more.begin(), more.end());
}

std::vector<std::string> buildEffectNames() {
  std::vector<std::string> names;
  append(names, {"Gameplay_Music/Generic_Zombie_noise_1", "MainMenu/SplashLogo_BG",
                 "MainMenu/SplashZoom_BG"});
  append(names, {"Booster/Bomb_Activate", "Booster/Bomb_Explode", "Booster/ThunderBolt_Activate",
                 "Booster/ThunderBolt_Strike", "Booster/ThunderBolt_Shock"});
  append(names, {"BEER/Barrel_Slide_Start", "BEER/Barrel_Slide_Stop", "BEER/Beer_Barrel_Destroyed",
                 "BEER/Beer_Barrel_Energy_generation", "BEER/Beer_Barrel_Intro_ChargeBoost",
                 "BEER/Beer_Barrel_Shaking", "BEER/Shield_Appear", "BEER/Shield_Break"});
  append(names, {"Player/MC_Death", "Player/MC_Energy_Absorb", "Player/MC_Hurt",
                 "Player/MC_Intro_jump", "Player/Screen_Slide_To_Next_Wave",
                 "Player/MC_FlipKick_Barrel", "Player/MC_Happy_Face", "Player/MC_Gun_Toggle",
                 "Player/MC_Sad_Face", "Player/MC_Zombie_Face", "Player/MC_Swipe_Jump"});

  // The guns in the order of their words, four sounds each.
  static constexpr const char* kGunWords[] = {"Default", "Electro",  "Jumboice", "Pepper",
                                              "Plasma",  "Powerbolt", "Radical", "Skullbow",
                                              "Sniper",  "Sonar",    "Zombiespray"};
  // Eleven words with four suffixes give 44 names. The order differs from the table that maps guns
  // to words, which does no harm because nothing is looked up by position here; only the set of
  // words must agree.
  for (const char* word : kGunWords)
    for (const char* suffix : {"shoot", "effect", "final_effect", "Name"})
      names.push_back(std::string("Guns/") + word + "_gun_" + suffix);

  // The zombies' attack, death and entry sounds, family by family (Cable and Door die with the
  // Bottle family's sound, so they bring no death sound of their own).
  struct Family {
    // Goes before "_Zombie_" in the file name, so it is the word used by the files, such as
    // "Doctor" for the nurse.
    const char* prefix;
    std::initializer_list<const char*> sounds;
  };
  // The inner lists only point at arrays that live as long as this local table, so a Family must
  // not be copied anywhere that outlives the function.
  const Family families[] = {
      {"Blind", {"Attack", "Death", "Entry"}},
      {"Bottle_Cable_Door", {"Attack", "Death", "Entry"}},
      {"Mini", {"Attack", "Death", "Entry"}},
      {"Cable", {"Attack", "Entry"}},
      {"Door", {"Attack", "Entry"}},
      {"Box", {"Attack", "Death", "Entry"}},
      {"Chef", {"Attack", "Death", "Entry", "Eating"}},
      {"Paperboy", {"Attack", "Death", "Entry"}},
      {"Tomato", {"Attack", "Death", "Entry"}},
      {"Wheelchair", {"Attack", "Death", "Entry"}},
      {"Doctor", {"Attack", "Death", "Entry"}},
      {"Driller", {"Attack", "Death", "Entry"}},
      {"Lolypop", {"Attack", "Death", "Entry", "Licking"}},
      {"Rugby", {"Attack", "Death", "Entry"}},
  };
  // Chef with "Eating" becomes "Zombies/Chef_Zombie_Eating". The 14 families yield 42 names.
  for (const Family& family : families)
    for (const char* sound : family.sounds)
      names.push_back(std::string("Zombies/") + family.prefix + "_Zombie_" + sound);
  // The pit zombie is spelled out here because it has no attack sound and its entry file ends in
  // "Activate", so the family pattern does not fit it.
  append(names, {"Zombies/Pit_Zombie_Teleport", "Zombies/Pit_Zombie_Death",
                 "Zombies/Pit_Zombie_Activate", "Zombies/Generic_Zombie_Energy_Absorb",
                 "Zombies/Paperboy_Zombie_Projectile_Throw", "Zombies/Paperboy_Zombie_Projectile_Hit",
                 "Zombies/Tomato_Zombie_Projectile_Throw", "Zombies/Tomato_Zombie_Projectile_Hit",
                 "Zombies/Pit_Zombie_Projectile_Throw", "Zombies/Pit_Zombie_Projectile_Cup_Hit",
                 "Zombies/Pit_Zombie_Projectile_Bottle_Hit"});

  // These 23 names bring the effect list to 147.
  append(names, {"UI/Coin_Collect", "UI/Energy_Collect", "UI/Popup_Appear", "UI/Popup_Disappear",
                 "UI/Generic_Button_FX", "UI/GunsPopup_Buy", "UI/GunsPopup_Rent",
                 "UI/Insufficient_Coins", "UI/Settings_Button_click", "UI/Settings_Button_close",
                 "UI/Settings_Button_Home", "UI/IAP_Transaction_Error", "UI/MainMenu_ZoomIn_ToGame",
                 "UI/MainMenu_ZoomOut_FromGame", "UI/Result_Screen_Gravetally",
                 "UI/Result_Screen_Display", "UI/Result_Screen_Generic",
                 "UI/Result_Screen_NextTry_Bonus", "UI/Result_Screen_WinningTitle",
                 "UI/Reward_Collect", "UI/Recover_MC_Barrel", "UI/Recover_Timer",
                 "UI/Store_Popup_Display"});
  return names;
}

}  // namespace

// The list is built once, and the returned reference stays valid until the program's statics are
// destroyed.
const std::vector<std::string>& soundPreloadMusicNames() {
  static const std::vector<std::string> names = buildMusicNames();
  return names;
}

// Kept apart from the music names because the player preloads effects through a different call.
const std::vector<std::string>& soundPreloadEffectNames() {
  static const std::vector<std::string> names = buildEffectNames();
  return names;
}
