#pragma once
// The sound manager: the one place through which the game plays music and sound effects.
//
// Every part of the game asks for a sound by a named operation (playPlayerHurtSFX, ...; the sounds
// of guns and zombie kinds through game/tmorl_sounds.h). The manager turns the operation into a file,
// "res/sound/" + name + ".mp3" (numbers in names are plain decimal, no leading zeros), checks the
// game's one sound switch and hands the file to the audio player. The operations below are the
// game's whole sound vocabulary; each names its file.
//
// The sound switch. checkSoundToPlay() is true when sound is OFF (the game manager's
// getPlaySound() is false). Every play and music operation then returns at once and does
// nothing. The control operations (stop, pause, resume, preload) do not look at the switch,
// except resumeAllSound, which stops everything when sound is off.
//
// Music. One background track at a time, always looping: the menu track, or one of four gameplay
// tracks drawn at random (engine::random32, so seeded runs repeat) each time gameplay music
// starts. `backgroundMusicStarted` is set when one of them was started and cleared whenever the
// music is stopped (stopBGSound, stopAllSound, preLoadAllSound); pausing leaves it set.
// resumeBGSound() resumes the paused track when it is set; otherwise, once the game has been
// launched, it starts the music of the screen on show (menu music on the main menu, gameplay
// music on the game menu, nothing on any other screen). Preloading stops the music, so the
// return from the background (preLoadAllSound, then resumeAllSound) starts the screen's music
// from the beginning, and a gameplay screen may come back with another track.
//
// Gun sounds that cut themselves off. A new gun shoot sound first stops the last one
// (lastGunShootSoundId), and a new bullet-hit sound the last hit sound (lastGunEffectSoundId),
// so at most one of each is heard however fast the gun fires; the previous one is stopped even
// when the new gun has no sound. Gun-name and final-explosion sounds overlap freely.
//
// Lifetime. One instance per run, made by the first getInstance(). It is a plain node that joins
// the game's manager (QvortalisGameManager::getInstance()) as a child while being built, so it
// lives as long as that node; it sets the music volume to 0.7 and the effects volume to 1.0, the only volumes it
// ever sets. When it is destroyed it shuts the audio player down and forgets the instance.
//
// Main thread only.

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "framework/qvortalis_scene_types.h"

class QvortalisSoundPlayer;

class QVortalisSoundManager : public engine::Node {
public:
  // What the base scene answers for the display scene on show (SCENE_NONE when none).
  using ScreenTypeSource = std::function<enumSceneTypes()>;

  // The singleton, made on the first call.
  static QVortalisSoundManager* getInstance();
  // The audio player of managers made from now on; null for the engine's (engineSoundPlayer()).
  // Not owned. Tests put a recording player here.
  static void setSoundPlayer(QvortalisSoundPlayer* player);
  // Where resumeBGSound learns the screen on show; the base scene installs it at start-up.
  // Without one the screen reads SCENE_NONE, so no music is started from it.
  static void setScreenTypeSource(ScreenTypeSource source);

  // True when sound is switched OFF.
  bool checkSoundToPlay() const;
  // The file name as handed to the audio player.
  std::string getFileName(const std::string& file) const { return file; }

  // The manager's state, for those who need to look.
  bool getBackgroundMusicStarted() const { return backgroundMusicStarted; }
  int getLastGunEffectSoundId() const { return lastGunEffectSoundId; }
  int getLastGunShootSoundId() const { return lastGunShootSoundId; }

  // --- control ----------------------------------------------------------------------------------
  // Stops all effects and the music; clears backgroundMusicStarted.
  void stopAllSound();
  // Pauses all effects, then the music.
  void pauseAllSound();
  void pauseBGSound();
  // Stops the music; clears backgroundMusicStarted.
  void stopBGSound();
  // Resumes the started track, or starts the music of the screen on show (see above).
  void resumeBGSound();
  // Sound off: stopAllSound(). Otherwise resumes all effects, then resumeBGSound().
  void resumeAllSound();
  // "MainMenu/MainMenu_BG", looping, after stopping the current track.
  void playMenuBGMusic();
  // "Gameplay_Music/Gameplay_BG_" + (1..4), a new draw each call, looping.
  void playGamePlayBGMusic();
  // Stops everything (clearing backgroundMusicStarted), then preloads the 5 tracks and 147
  // effects. Not preloaded: "Booster/Booster_Add", "Player/Gun_Toggle_Previous" and the bubble
  // sounds, which load on first play. Ignores the sound switch.
  void preLoadAllSound();

  // --- splash, boosters, barrel -----------------------------------------------------------------
  void playLogoAnimationSFX();          // "MainMenu/SplashLogo_BG"
  void playSplashZoomSFX();             // "MainMenu/SplashZoom_BG"
  void playRandomGameplayBGSFX();       // "Gameplay_Music/Generic_Zombie_noise_1"
  void playBoosterWaveAddSFX();         // "Booster/Booster_Add"
  void playBoosterBombDropSFX();        // "Booster/Bomb_Activate"
  void playBoosterBombExplodeSFX();     // "Booster/Bomb_Explode"
  void playBoosterThunderCloudSFX();    // "Booster/ThunderBolt_Activate"
  void playBoosterThunderShockSFX();    // "Booster/ThunderBolt_Shock"
  void playBoosterThunderStrikeSFX();   // "Booster/ThunderBolt_Strike"
  void playBarrelStartSlideSFX();       // "BEER/Barrel_Slide_Start"
  void playBarrelStopSlideSFX();        // "BEER/Barrel_Slide_Stop"
  void playBarrelDestroyedSFX();        // "BEER/Beer_Barrel_Destroyed"
  void playBarrelEnergyReleaseSFX();    // "BEER/Beer_Barrel_Energy_generation"
  void playBarrelIntroChargeSFX();      // "BEER/Beer_Barrel_Intro_ChargeBoost"
  void playBarrelShakeSFX();            // "BEER/Beer_Barrel_Shaking"
  void playShieldAppearSFX();           // "BEER/Shield_Appear"
  void playShieldBreakSFX();            // "BEER/Shield_Break"

  // --- the old man ------------------------------------------------------------------------------
  void playPlayerDeathSFX();            // "Player/MC_Death"
  void playPlayerEnergyAbsorbSFX();     // "Player/MC_Energy_Absorb"
  void playPlayerFlipKickSFX();         // "Player/MC_FlipKick_Barrel"
  void playPlayerGunToggleSFX();        // "Player/MC_Gun_Toggle"
  void playPlayerGunPreviousSFX();      // "Player/Gun_Toggle_Previous"
  void playPlayerHappyFaceSFX();        // "Player/MC_Happy_Face"
  void playPlayerHurtSFX();             // "Player/MC_Hurt"
  void playPlayerIntroJumpSFX();        // "Player/MC_Intro_jump"
  void playPlayerSadFaceSFX();          // "Player/MC_Sad_Face"
  void playPlayerZombieFaceSFX();       // "Player/MC_Zombie_Face"
  void playScreenNextWaveSFX();         // "Player/Screen_Slide_To_Next_Wave"
  void playMCSwipeSound();              // "Player/MC_Swipe_Jump"
  // "Player/MC_bubble_fx_" + n, n uniform in 1..5 (engine::random32).
  void playPlayerBubbleSFX();

  // --- menus and popups -------------------------------------------------------------------------
  void playUICoinCollect();             // "UI/Coin_Collect"
  void playUIEnergyCollect();           // "UI/Energy_Collect"
  void playUIPopupAppear();             // "UI/Popup_Appear"
  void playUIPopupDisappear();          // "UI/Popup_Disappear"
  void playGeneralBtnSFX();             // "UI/Generic_Button_FX"
  void playGunBuyBtnSFX();              // "UI/GunsPopup_Buy"
  void playGunRentBtnSFX();             // "UI/GunsPopup_Rent"
  void playNoCoinBtnSFX();              // "UI/Insufficient_Coins"
  void playSettingBtnSFX();             // "UI/Settings_Button_click"
  void playSettingsCloseSFX();          // "UI/Settings_Button_close"
  void playHomeBtnSFX();                // "UI/Settings_Button_Home"
  void playIAPFailureSFX();             // "UI/IAP_Transaction_Error"
  void playZoomInGameSFX();             // "UI/MainMenu_ZoomIn_ToGame"
  void playZoomOutGameSFX();            // "UI/MainMenu_ZoomOut_FromGame"
  void playResultGravetallySFX();       // "UI/Result_Screen_Gravetally"
  void playResultPopupAppearSFX();      // "UI/Result_Screen_Display"
  void playResultAppearItemSFX();       // "UI/Result_Screen_Generic"
  void playResultNextBonusSFX();        // "UI/Result_Screen_NextTry_Bonus"
  void playResultTitleChangeSFX();      // "UI/Result_Screen_WinningTitle"
  void playResultRewardCoinSFX();       // "UI/Reward_Collect"
  void playReviveBtnSFX();              // "UI/Recover_MC_Barrel"
  void playReviveTimerSFX();            // "UI/Recover_Timer"
  void playStorePopupAppearSFX();       // "UI/Store_Popup_Display"

  // --- by name -----------------------------------------------------------------------------------
  // The sounds of the game's guns and zombie kinds (game/tmorl_sounds.h) come through here.
  // Plays the catalogue sound `name` once, unless sound is off; an empty name plays nothing.
  void playSound(const std::string& name);
  // A gun's shoot (hit) sound: first stops the last shoot (hit) sound, even when `name` is empty.
  void playGunShootSound(const std::string& name) { playReplacing(lastGunShootSoundId, name); }
  void playGunHitSound(const std::string& name) { playReplacing(lastGunEffectSoundId, name); }

  // --- zombies ----------------------------------------------------------------------------------
  void playZombieEnergyAbsorb();        // "Zombies/Generic_Zombie_Energy_Absorb"

protected:
  QVortalisSoundManager();
  ~QVortalisSoundManager() override;

private:
  // "res/sound/" + name + ".mp3".
  static std::string soundFile(const std::string& name);
  // The gun sounds that cut themselves off: stops the effect in `lastId` (unless -1), then plays
  // `name` (if any) and keeps its id there. Nothing at all when sound is off.
  void playReplacing(int& lastId, const std::string& name);
  // What the base scene shows now.
  enumSceneTypes currentScreenType() const;

  QvortalisSoundPlayer* soundPlayer;
  bool backgroundMusicStarted = false;
  int lastGunEffectSoundId = -1;
  int lastGunShootSoundId = -1;
};
