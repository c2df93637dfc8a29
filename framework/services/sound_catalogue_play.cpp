// The fixed sounds of the splash, the power-ups, the barrel and the old man.
#include <cstdint>
#include <string>

#include "engine/platform/random.h"
#include "framework/services/qvortalis_sound_manager.h"

// Splash and ambience.
void QVortalisSoundManager::playLogoAnimationSFX() { playSound("MainMenu/SplashLogo_BG"); }
// playSound drops the effect id, so a sound started this way cannot be stopped singly;
// stopAllSound ends it together with the others.
void QVortalisSoundManager::playSplashZoomSFX() { playSound("MainMenu/SplashZoom_BG"); }
// Despite the name nothing is drawn here: the same file plays each time and the random sequence is
// left untouched.
void QVortalisSoundManager::playRandomGameplayBGSFX() { playSound("Gameplay_Music/Generic_Zombie_noise_1"); }

// Boosters and power-ups.
void QVortalisSoundManager::playBoosterWaveAddSFX() { playSound("Booster/Booster_Add"); }
// The path is built on each call, here "res/sound/Booster/Bomb_Activate.mp3".
void QVortalisSoundManager::playBoosterBombDropSFX() { playSound("Booster/Bomb_Activate"); }
void QVortalisSoundManager::playBoosterBombExplodeSFX() { playSound("Booster/Bomb_Explode"); }
void QVortalisSoundManager::playBoosterThunderCloudSFX() { playSound("Booster/ThunderBolt_Activate"); }
void QVortalisSoundManager::playBoosterThunderShockSFX() { playSound("Booster/ThunderBolt_Shock"); }
void QVortalisSoundManager::playBoosterThunderStrikeSFX() { playSound("Booster/ThunderBolt_Strike"); }

// The beer barrel and its shield.
void QVortalisSoundManager::playBarrelStartSlideSFX() { playSound("BEER/Barrel_Slide_Start"); }
// This starts a second effect and does not stop the one from playBarrelStartSlideSFX, so the two
// can overlap.
void QVortalisSoundManager::playBarrelStopSlideSFX() { playSound("BEER/Barrel_Slide_Stop"); }
void QVortalisSoundManager::playBarrelDestroyedSFX() { playSound("BEER/Beer_Barrel_Destroyed"); }
void QVortalisSoundManager::playBarrelEnergyReleaseSFX() { playSound("BEER/Beer_Barrel_Energy_generation"); }
void QVortalisSoundManager::playBarrelIntroChargeSFX() { playSound("BEER/Beer_Barrel_Intro_ChargeBoost"); }
void QVortalisSoundManager::playBarrelShakeSFX() { playSound("BEER/Beer_Barrel_Shaking"); }
void QVortalisSoundManager::playShieldAppearSFX() { playSound("BEER/Shield_Appear"); }
// The name goes into the path unchanged, so the capitals of the folder matter wherever file names
// are case-sensitive.
void QVortalisSoundManager::playShieldBreakSFX() { playSound("BEER/Shield_Break"); }

// The old man.
void QVortalisSoundManager::playPlayerDeathSFX() { playSound("Player/MC_Death"); }
void QVortalisSoundManager::playPlayerEnergyAbsorbSFX() { playSound("Player/MC_Energy_Absorb"); }
void QVortalisSoundManager::playPlayerFlipKickSFX() { playSound("Player/MC_FlipKick_Barrel"); }
// Toggle sounds bypass playReplacing, so they neither cut off a shot still sounding nor change the
// remembered gun ids.
void QVortalisSoundManager::playPlayerGunToggleSFX() { playSound("Player/MC_Gun_Toggle"); }
// Left out of preloading, so its first play also has to load the file.
void QVortalisSoundManager::playPlayerGunPreviousSFX() { playSound("Player/Gun_Toggle_Previous"); }
void QVortalisSoundManager::playPlayerHappyFaceSFX() { playSound("Player/MC_Happy_Face"); }
void QVortalisSoundManager::playPlayerHurtSFX() { playSound("Player/MC_Hurt"); }
void QVortalisSoundManager::playPlayerIntroJumpSFX() { playSound("Player/MC_Intro_jump"); }
void QVortalisSoundManager::playPlayerSadFaceSFX() { playSound("Player/MC_Sad_Face"); }
void QVortalisSoundManager::playPlayerZombieFaceSFX() { playSound("Player/MC_Zombie_Face"); }
void QVortalisSoundManager::playScreenNextWaveSFX() { playSound("Player/Screen_Slide_To_Next_Wave"); }
void QVortalisSoundManager::playMCSwipeSound() { playSound("Player/MC_Swipe_Jump"); }

// The variant is chosen afresh on each call with no memory of the last one, so the same bubble
// sound may come twice in a row.
void QVortalisSoundManager::playPlayerBubbleSFX() {
  // Sound off draws nothing, so the switch never shifts the game's random numbers.
  if (checkSoundToPlay()) return;
  // One of five bubble sounds, uniformly: 1 + (random mod 5), as rangeRandi(1, 5) draws.
  const std::uint32_t n = 1 + engine::random32() % 5;
  // A draw of 12 leaves remainder 2, so n is 3 and the name ends in "_3". The unsigned type keeps
  // the remainder in 0..4, and so n within the five files. playSound tests the switch again, which
  // changes nothing here.
  playSound("Player/MC_bubble_fx_" + std::to_string(n));
}

// Goes through playSound like the barrel and player sounds, so several zombies absorbing at once
// are heard on top of each other.
void QVortalisSoundManager::playZombieEnergyAbsorb() { playSound("Zombies/Generic_Zombie_Energy_Absorb"); }
