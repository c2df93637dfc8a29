/*
 * Checks the sound manager through an audio player that logs each call as a line of text. A test
 * builds the manager with sound(), empties the log with player().clear(), runs an operation and
 * compares the lines, so their order counts too. Building logs two volume lines, which is why
 * sound() often comes before clear(). While a track counts as started, resuming continues it;
 * otherwise the screen on show decides what starts. Seeding the engine's random source makes drawn
 * sounds repeatable. The last two tests use the engine's own player.
 */
#include "framework/services/qvortalis_sound_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/files/file_utils.h"
#include "engine/platform/random.h"
#include "game/tmorl_game_manager.h"
#include "support/game/sound_manager_fixture.h"

namespace {

using gt_testing::SoundManagerTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using CatalogueRow = gt_testing::SoundCatalogueRow;
using gt_testing::soundFileOf;

// Expands to two initialisers, the operation's name as text and a captureless function that calls
// it, so a row in the table names the operation once and the two cannot drift apart.
#define SOUND_OP(op) \
  #op, [](QVortalisSoundManager& s) { s.op(); }

// The fixed sounds, one row per operation.
std::vector<CatalogueRow> fixedRows() {
  // Paths are the short form that soundFileOf() completes. playRandomGameplayBGSFX belongs here
  // because its file is fixed in spite of its name, while playPlayerBubbleSFX is left out because
  // it draws one of five. A new operation with a fixed file needs a row here, which also puts it
  // under the muted test.
  return {
      {SOUND_OP(playLogoAnimationSFX), "MainMenu/SplashLogo_BG"},
      {SOUND_OP(playSplashZoomSFX), "MainMenu/SplashZoom_BG"},
      {SOUND_OP(playRandomGameplayBGSFX), "Gameplay_Music/Generic_Zombie_noise_1"},
      {SOUND_OP(playBoosterWaveAddSFX), "Booster/Booster_Add"},
      {SOUND_OP(playBoosterBombDropSFX), "Booster/Bomb_Activate"},
      {SOUND_OP(playBoosterBombExplodeSFX), "Booster/Bomb_Explode"},
      {SOUND_OP(playBoosterThunderCloudSFX), "Booster/ThunderBolt_Activate"},
      {SOUND_OP(playBoosterThunderShockSFX), "Booster/ThunderBolt_Shock"},
      {SOUND_OP(playBoosterThunderStrikeSFX), "Booster/ThunderBolt_Strike"},
      {SOUND_OP(playBarrelStartSlideSFX), "BEER/Barrel_Slide_Start"},
      {SOUND_OP(playBarrelStopSlideSFX), "BEER/Barrel_Slide_Stop"},
      {SOUND_OP(playBarrelDestroyedSFX), "BEER/Beer_Barrel_Destroyed"},
      {SOUND_OP(playBarrelEnergyReleaseSFX), "BEER/Beer_Barrel_Energy_generation"},
      {SOUND_OP(playBarrelIntroChargeSFX), "BEER/Beer_Barrel_Intro_ChargeBoost"},
      {SOUND_OP(playBarrelShakeSFX), "BEER/Beer_Barrel_Shaking"},
      {SOUND_OP(playShieldAppearSFX), "BEER/Shield_Appear"},
      {SOUND_OP(playShieldBreakSFX), "BEER/Shield_Break"},
      {SOUND_OP(playPlayerDeathSFX), "Player/MC_Death"},
      {SOUND_OP(playPlayerEnergyAbsorbSFX), "Player/MC_Energy_Absorb"},
      {SOUND_OP(playPlayerFlipKickSFX), "Player/MC_FlipKick_Barrel"},
      {SOUND_OP(playPlayerGunToggleSFX), "Player/MC_Gun_Toggle"},
      {SOUND_OP(playPlayerGunPreviousSFX), "Player/Gun_Toggle_Previous"},
      {SOUND_OP(playPlayerHappyFaceSFX), "Player/MC_Happy_Face"},
      {SOUND_OP(playPlayerHurtSFX), "Player/MC_Hurt"},
      {SOUND_OP(playPlayerIntroJumpSFX), "Player/MC_Intro_jump"},
      {SOUND_OP(playPlayerSadFaceSFX), "Player/MC_Sad_Face"},
      {SOUND_OP(playPlayerZombieFaceSFX), "Player/MC_Zombie_Face"},
      {SOUND_OP(playScreenNextWaveSFX), "Player/Screen_Slide_To_Next_Wave"},
      {SOUND_OP(playMCSwipeSound), "Player/MC_Swipe_Jump"},
      {SOUND_OP(playZombieEnergyAbsorb), "Zombies/Generic_Zombie_Energy_Absorb"},
      {SOUND_OP(playUICoinCollect), "UI/Coin_Collect"},
      {SOUND_OP(playUIEnergyCollect), "UI/Energy_Collect"},
      {SOUND_OP(playUIPopupAppear), "UI/Popup_Appear"},
      {SOUND_OP(playUIPopupDisappear), "UI/Popup_Disappear"},
      {SOUND_OP(playGeneralBtnSFX), "UI/Generic_Button_FX"},
      {SOUND_OP(playGunBuyBtnSFX), "UI/GunsPopup_Buy"},
      {SOUND_OP(playGunRentBtnSFX), "UI/GunsPopup_Rent"},
      {SOUND_OP(playNoCoinBtnSFX), "UI/Insufficient_Coins"},
      {SOUND_OP(playSettingBtnSFX), "UI/Settings_Button_click"},
      {SOUND_OP(playSettingsCloseSFX), "UI/Settings_Button_close"},
      {SOUND_OP(playHomeBtnSFX), "UI/Settings_Button_Home"},
      {SOUND_OP(playIAPFailureSFX), "UI/IAP_Transaction_Error"},
      {SOUND_OP(playZoomInGameSFX), "UI/MainMenu_ZoomIn_ToGame"},
      {SOUND_OP(playZoomOutGameSFX), "UI/MainMenu_ZoomOut_FromGame"},
      {SOUND_OP(playResultGravetallySFX), "UI/Result_Screen_Gravetally"},
      {SOUND_OP(playResultPopupAppearSFX), "UI/Result_Screen_Display"},
      {SOUND_OP(playResultAppearItemSFX), "UI/Result_Screen_Generic"},
      {SOUND_OP(playResultNextBonusSFX), "UI/Result_Screen_NextTry_Bonus"},
      {SOUND_OP(playResultTitleChangeSFX), "UI/Result_Screen_WinningTitle"},
      {SOUND_OP(playResultRewardCoinSFX), "UI/Reward_Collect"},
      {SOUND_OP(playReviveBtnSFX), "UI/Recover_MC_Barrel"},
      {SOUND_OP(playReviveTimerSFX), "UI/Recover_Timer"},
      {SOUND_OP(playStorePopupAppearSFX), "UI/Store_Popup_Display"},
  };
}

#undef SOUND_OP

// ---------------------------------------------------------------------------------------------
// The catalogue

TEST_F(SoundManagerTest, EveryOperationPlaysItsOwnFileOnceAndTheFileExists) {
  expectEachPlaysItsOwnFile(fixedRows());
}

TEST_F(SoundManagerTest, BubbleSoundIsOneOfFiveDrawnFromTheSeededSource) {
  const std::set<std::string> bubbles = {
      soundFileOf("Player/MC_bubble_fx_1"), soundFileOf("Player/MC_bubble_fx_2"), soundFileOf("Player/MC_bubble_fx_3"),
      soundFileOf("Player/MC_bubble_fx_4"), soundFileOf("Player/MC_bubble_fx_5")};
  // These files are not in fixedRows(), so the catalogue test does not look for them on disk.
  for (const std::string& file : bubbles)
    EXPECT_TRUE(std::filesystem::is_regular_file(resourcePath(file))) << file;

  // Seeding inside the function starts each run from the same state, so two runs may be compared
  // call by call. Should sound() build the manager during the first run, effectsPlayed() still
  // leaves out its volume lines.
  auto draw = [this](int count) {
    engine::setRandomSeed(2024);
    player().clear();
    for (int i = 0; i < count; ++i) sound().playPlayerBubbleSFX();
    return player().effectsPlayed();
  };
  const std::vector<std::string> first = draw(60);
  EXPECT_EQ(first, draw(60)) << "the same seed gives the same bubbles";
  std::set<std::string> heard(first.begin(), first.end());
  EXPECT_EQ(heard, bubbles) << "all five, and nothing else, in 60 draws";
}

// ---------------------------------------------------------------------------------------------
// The sound switch

TEST_F(SoundManagerTest, WithSoundOffNoOperationTouchesThePlayerOrTheRandomSource) {
  sound();
  setSoundSwitch(false);
  // With the game launched and the game menu on show, resumeBGSound() would start a track if sound
  // were on, so its silence below is due to the switch.
  setGameLaunched(true);
  showScreen(SCENE_GAME_MENU);
  EXPECT_TRUE(sound().checkSoundToPlay());
  engine::setRandomSeed(5);
  // Seed 5 gives this number first. After reseeding, the same number must still be next at the
  // end; one draw made by the bubble or gameplay call would have used it up.
  const std::uint32_t firstDraw = engine::random32();
  engine::setRandomSeed(5);
  player().clear();

  for (const CatalogueRow& row : fixedRows()) row.play(sound());
  sound().playPlayerBubbleSFX();
  sound().playMenuBGMusic();
  sound().playGamePlayBGMusic();
  sound().resumeBGSound();

  EXPECT_THAT(player().calls(), IsEmpty());
  EXPECT_FALSE(sound().getBackgroundMusicStarted());
  EXPECT_EQ(engine::random32(), firstDraw) << "a muted game draws no random numbers for sound";
}

TEST_F(SoundManagerTest, ResumeAllWithSoundOffStopsEverythingAndStartsNothing) {
  setGameLaunched(true);
  showScreen(SCENE_MAIN_MENU);
  sound().playMenuBGMusic();
  // Pausing leaves the started flag set, so the resume below finds a track to continue and still
  // has to stop it because sound is off.
  sound().pauseAllSound();
  setSoundSwitch(false);  // no services here, so the switch itself stops nothing
  player().clear();

  sound().resumeAllSound();
  EXPECT_THAT(player().calls(), ElementsAre("stop effects", "stop music"));
  EXPECT_FALSE(sound().getBackgroundMusicStarted());

  player().clear();
  // Both conditions matter: with the flag set, this call would resume the music even with sound
  // off, as AStartedTrackResumesWithoutLookingAtTheSwitch shows.
  sound().resumeBGSound();
  EXPECT_THAT(player().calls(), IsEmpty()) << "the flag is clear and sound is off";
}

TEST_F(SoundManagerTest, TheSwitchIsTheGameManagersStoredSetting) {
  // checkSoundToPlay() answers true when sound is off, the reverse of how its name reads, so a
  // caller that plays on true would play only while muted.
  EXPECT_FALSE(sound().checkSoundToPlay()) << "sound is on at first run";
  setSoundSwitch(false);
  EXPECT_TRUE(sound().checkSoundToPlay());
  setSoundSwitch(true);
  EXPECT_FALSE(sound().checkSoundToPlay());
}

// ---------------------------------------------------------------------------------------------
// Preloading

std::vector<std::string> expectedPreloadedEffects() {
  // The list is compared as a sequence, so its order is part of what is checked. It is built in
  // four groups: 27 single names, 44 for guns, 53 for zombies and 23 for the interface, 147 in
  // all.
  std::vector<std::string> names = {
      "Gameplay_Music/Generic_Zombie_noise_1", "MainMenu/SplashLogo_BG", "MainMenu/SplashZoom_BG",
      "Booster/Bomb_Activate", "Booster/Bomb_Explode", "Booster/ThunderBolt_Activate",
      "Booster/ThunderBolt_Strike", "Booster/ThunderBolt_Shock", "BEER/Barrel_Slide_Start",
      "BEER/Barrel_Slide_Stop", "BEER/Beer_Barrel_Destroyed", "BEER/Beer_Barrel_Energy_generation",
      "BEER/Beer_Barrel_Intro_ChargeBoost", "BEER/Beer_Barrel_Shaking", "BEER/Shield_Appear",
      "BEER/Shield_Break", "Player/MC_Death", "Player/MC_Energy_Absorb", "Player/MC_Hurt",
      "Player/MC_Intro_jump", "Player/Screen_Slide_To_Next_Wave", "Player/MC_FlipKick_Barrel",
      "Player/MC_Happy_Face", "Player/MC_Gun_Toggle", "Player/MC_Sad_Face",
      "Player/MC_Zombie_Face", "Player/MC_Swipe_Jump"};
  // Eleven guns times four suffixes give 44 names, with the suffix changing fastest:
  // Default_gun_shoot, Default_gun_effect, Default_gun_final_effect, Default_gun_Name, then
  // Electro_gun_shoot.
  for (const char* word : {"Default", "Electro", "Jumboice", "Pepper", "Plasma", "Powerbolt",
                           "Radical", "Skullbow", "Sniper", "Sonar", "Zombiespray"})
    for (const char* suffix : {"shoot", "effect", "final_effect", "Name"})
      names.push_back(std::string("Guns/") + word + "_gun_" + suffix);
  // A product of names and suffixes would not fit here: Cable and Door have no Death of their own,
  // while Chef adds Eating and Lolypop adds Licking.
  const std::vector<std::string> zombies = {
      "Blind_Zombie_Attack", "Blind_Zombie_Death", "Blind_Zombie_Entry",
      "Bottle_Cable_Door_Zombie_Attack", "Bottle_Cable_Door_Zombie_Death",
      "Bottle_Cable_Door_Zombie_Entry", "Mini_Zombie_Attack", "Mini_Zombie_Death",
      "Mini_Zombie_Entry", "Cable_Zombie_Attack", "Cable_Zombie_Entry", "Door_Zombie_Attack",
      "Door_Zombie_Entry", "Box_Zombie_Attack", "Box_Zombie_Death", "Box_Zombie_Entry",
      "Chef_Zombie_Attack", "Chef_Zombie_Death", "Chef_Zombie_Entry", "Chef_Zombie_Eating",
      "Paperboy_Zombie_Attack", "Paperboy_Zombie_Death", "Paperboy_Zombie_Entry",
      "Tomato_Zombie_Attack", "Tomato_Zombie_Death", "Tomato_Zombie_Entry",
      "Wheelchair_Zombie_Attack", "Wheelchair_Zombie_Death", "Wheelchair_Zombie_Entry",
      "Doctor_Zombie_Attack", "Doctor_Zombie_Death", "Doctor_Zombie_Entry",
      "Driller_Zombie_Attack", "Driller_Zombie_Death", "Driller_Zombie_Entry",
      "Lolypop_Zombie_Attack", "Lolypop_Zombie_Death", "Lolypop_Zombie_Entry",
      "Lolypop_Zombie_Licking", "Rugby_Zombie_Attack", "Rugby_Zombie_Death", "Rugby_Zombie_Entry",
      "Pit_Zombie_Teleport", "Pit_Zombie_Death", "Pit_Zombie_Activate",
      "Generic_Zombie_Energy_Absorb", "Paperboy_Zombie_Projectile_Throw",
      "Paperboy_Zombie_Projectile_Hit", "Tomato_Zombie_Projectile_Throw",
      "Tomato_Zombie_Projectile_Hit", "Pit_Zombie_Projectile_Throw",
      "Pit_Zombie_Projectile_Cup_Hit", "Pit_Zombie_Projectile_Bottle_Hit"};
  for (const std::string& zombie : zombies) names.push_back("Zombies/" + zombie);
  for (const char* ui :
       {"UI/Coin_Collect", "UI/Energy_Collect", "UI/Popup_Appear", "UI/Popup_Disappear",
        "UI/Generic_Button_FX", "UI/GunsPopup_Buy", "UI/GunsPopup_Rent", "UI/Insufficient_Coins",
        "UI/Settings_Button_click", "UI/Settings_Button_close", "UI/Settings_Button_Home",
        "UI/IAP_Transaction_Error", "UI/MainMenu_ZoomIn_ToGame", "UI/MainMenu_ZoomOut_FromGame",
        "UI/Result_Screen_Gravetally", "UI/Result_Screen_Display", "UI/Result_Screen_Generic",
        "UI/Result_Screen_NextTry_Bonus", "UI/Result_Screen_WinningTitle", "UI/Reward_Collect",
        "UI/Recover_MC_Barrel", "UI/Recover_Timer", "UI/Store_Popup_Display"})
    names.push_back(ui);
  for (std::string& name : names) name = soundFileOf(name);
  return names;
}

TEST_F(SoundManagerTest, PreloadStopsEverythingThenLoadsTheListsInOrder) {
  sound().playMenuBGMusic();
  player().clear();
  sound().preLoadAllSound();

  const std::vector<std::string>& calls = player().calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "stop effects");
  EXPECT_EQ(calls[1], "stop music");
  EXPECT_FALSE(sound().getBackgroundMusicStarted());
  EXPECT_THAT(player().callsStartingWith("preload music "),
              ElementsAre(soundFileOf("MainMenu/MainMenu_BG"), soundFileOf("Gameplay_Music/Gameplay_BG_1"),
                          soundFileOf("Gameplay_Music/Gameplay_BG_2"), soundFileOf("Gameplay_Music/Gameplay_BG_3"),
                          soundFileOf("Gameplay_Music/Gameplay_BG_4")));
  const std::vector<std::string> effects = player().callsStartingWith("preload effect ");
  EXPECT_EQ(effects.size(), 147u);
  EXPECT_EQ(effects, expectedPreloadedEffects());
  // Two stops, 5 music files and 147 effects make 154 lines. The exact total rules out a call of
  // another kind, which the filters by prefix would pass over.
  EXPECT_EQ(calls.size(), 2u + 5u + effects.size()) << "music first, then the effects, nothing else";
  // Positions 2 to 6 follow the two stops, and with five music lines in all this proves that no
  // effect was loaded before them. The second bound guards the index, because a failed EXPECT
  // above does not end the test.
  for (std::size_t i = 2; i < 7 && i < calls.size(); ++i)
    EXPECT_TRUE(calls[i].starts_with("preload music ")) << calls[i];

  const std::set<std::string> distinct(effects.begin(), effects.end());
  EXPECT_EQ(distinct.size(), effects.size()) << "no file twice";
  for (const std::string& file : effects)
    EXPECT_TRUE(std::filesystem::is_regular_file(resourcePath(file))) << file;
  for (const char* lazy : {"Booster/Booster_Add", "Player/Gun_Toggle_Previous",
                           "Player/MC_bubble_fx_1", "Player/MC_bubble_fx_5"})
    EXPECT_EQ(distinct.count(soundFileOf(lazy)), 0u) << lazy << " loads on first play";
}

TEST_F(SoundManagerTest, PreloadIgnoresTheSoundSwitch) {
  sound();
  player().clear();
  sound().preLoadAllSound();
  const std::vector<std::string> withSound = player().calls();
  setSoundSwitch(false);
  player().clear();
  sound().preLoadAllSound();
  EXPECT_EQ(player().calls(), withSound);
}

// ---------------------------------------------------------------------------------------------
// Music

TEST_F(SoundManagerTest, MenuMusicReplacesTheTrackAndLoops) {
  sound();
  player().clear();
  sound().playMenuBGMusic();
  // The path is written out rather than made by soundFileOf(), so the naming itself is checked
  // here. The stop comes before the play, so the old track ends first.
  EXPECT_THAT(player().calls(), ElementsAre("stop music", "play music res/sound/MainMenu/MainMenu_BG.mp3 loop"));
  EXPECT_TRUE(sound().getBackgroundMusicStarted());
  sound().stopBGSound();
  EXPECT_FALSE(sound().getBackgroundMusicStarted());
}

TEST_F(SoundManagerTest, GameplayTrackIsDrawnAnewEachTimeFromTheSeededSource) {
  sound();
  constexpr int kDraws = 40;
  engine::setRandomSeed(77);
  std::vector<std::string> expected;
  // Repeats the manager's own arithmetic on the same seed: the low two bits of a draw give 0 to 3,
  // plus 1 for the track number. A draw ending in binary 10 gives 2, so Gameplay_BG_3. A second
  // draw inside one call would shift the tracks that follow.
  for (int i = 0; i < kDraws; ++i)
    expected.push_back("res/sound/Gameplay_Music/Gameplay_BG_" +
                       std::to_string((engine::random32() & 3u) + 1u) + ".mp3 loop");

  auto play = [this] {
    engine::setRandomSeed(77);
    player().clear();
    for (int i = 0; i < kDraws; ++i) sound().playGamePlayBGMusic();
    return player().callsStartingWith("play music ");
  };
  const std::vector<std::string> tracks = play();
  EXPECT_EQ(tracks, expected) << "track (r AND 3) + 1 of one 32-bit draw per call";
  EXPECT_EQ(play(), tracks) << "the same seed, the same tracks";
  EXPECT_EQ(std::set<std::string>(tracks.begin(), tracks.end()).size(), 4u);
  EXPECT_EQ(player().callsStartingWith("stop music").size(), static_cast<std::size_t>(kDraws));
  EXPECT_TRUE(sound().getBackgroundMusicStarted());
}

TEST_F(SoundManagerTest, PauseLeavesTheTrackStartedSoResumeOnlyResumesIt) {
  setGameLaunched(true);
  showScreen(SCENE_MAIN_MENU);
  sound().playMenuBGMusic();
  player().clear();

  // The two pairs differ in reach: pauseAllSound() and resumeAllSound() handle effects first and
  // then music, the other pair only the music.
  sound().pauseAllSound();
  sound().resumeAllSound();
  sound().pauseBGSound();
  sound().resumeBGSound();
  EXPECT_THAT(player().calls(), ElementsAre("pause effects", "pause music", "resume effects",
                                            "resume music", "pause music", "resume music"));
  EXPECT_TRUE(sound().getBackgroundMusicStarted());
}

TEST_F(SoundManagerTest, AStartedTrackResumesWithoutLookingAtTheSwitch) {
  sound().playMenuBGMusic();
  sound().pauseBGSound();
  setSoundSwitch(false);  // no services here, so nothing has stopped the music
  player().clear();
  // The flag is set, so the pause is undone even with sound off. resumeAllSound() stops everything
  // instead when it finds a started track and the switch off.
  sound().resumeBGSound();
  EXPECT_THAT(player().calls(), ElementsAre("resume music"));
}

// One situation in which no track has been started. An empty music list means the resume must
// start nothing, and what labels a failed check.
struct ResumeCase {
  const char* what;
  bool launched;
  enumSceneTypes screen;
  std::vector<std::string> music;  // music started by resumeBGSound
};

TEST_F(SoundManagerTest, WithNoTrackStartedResumeStartsTheMusicOfTheScreenOnShow) {
  const std::string menu = "res/sound/MainMenu/MainMenu_BG.mp3 loop";
  // Two things are needed for music: a launched game and a screen with music of its own. The main
  // menu has one track, the game menu a drawn one, and the level menu or no scene at all starts
  // nothing.
  const std::vector<ResumeCase> cases = {
      {"not launched, main menu", false, SCENE_MAIN_MENU, {}},
      {"not launched, game menu", false, SCENE_GAME_MENU, {}},
      {"main menu", true, SCENE_MAIN_MENU, {menu}},
      {"game menu", true, SCENE_GAME_MENU, {"gameplay"}},
      {"level menu", true, SCENE_LEVEL_MENU, {}},
      {"no display scene", true, SCENE_NONE, {}},
  };
  sound();
  for (const ResumeCase& c : cases) {
    setGameLaunched(c.launched);
    showScreen(c.screen);
    // The case before may have left the flag set, and then the resume would continue that track
    // instead of choosing by the screen. The clear() after it removes the stop lines.
    sound().stopAllSound();
    player().clear();
    sound().resumeBGSound();
    std::vector<std::string> music = player().callsStartingWith("play music ");
    // Which of the four gameplay tracks starts is drawn, so any of them is reduced to the one word
    // used in the table.
    for (std::string& track : music)
      if (track.starts_with("res/sound/Gameplay_Music/Gameplay_BG_")) track = "gameplay";
    EXPECT_EQ(music, c.music) << c.what;
    EXPECT_THAT(player().callsStartingWith("resume music"), IsEmpty()) << c.what;
    EXPECT_EQ(sound().getBackgroundMusicStarted(), !c.music.empty()) << c.what;
  }
}

TEST_F(SoundManagerTest, WithoutAScreenSourceResumeStartsNoMusic) {
  // An empty source leaves the manager no way to learn the screen. The game is marked as launched,
  // so it is not the launch condition that keeps the music from starting.
  QVortalisSoundManager::setScreenTypeSource({});
  setGameLaunched(true);
  player().clear();
  sound().resumeBGSound();
  EXPECT_THAT(player().callsStartingWith("play music "), IsEmpty());
}

TEST_F(SoundManagerTest, ReturnFromTheBackgroundRestartsTheScreensMusic) {
  setGameLaunched(true);
  showScreen(SCENE_GAME_MENU);
  sound().playGamePlayBGMusic();
  sound().pauseAllSound();  // to the background
  player().clear();

  // Preloading stops everything and clears the started flag, which the pause had left set. The
  // resume after it therefore has nothing to continue and starts anew by the screen; in the other
  // order it would just resume the track and the preload would then stop it.
  sound().preLoadAllSound();  // back to the foreground
  sound().resumeAllSound();
  EXPECT_THAT(player().callsStartingWith("resume music"), IsEmpty()) << "not a resume";
  const std::vector<std::string> music = player().callsStartingWith("play music ");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_TRUE(music[0].starts_with("res/sound/Gameplay_Music/Gameplay_BG_")) << music[0];
  EXPECT_TRUE(sound().getBackgroundMusicStarted());
}

// ---------------------------------------------------------------------------------------------
// Lifetime

TEST_F(SoundManagerTest, BuildingSetsTheVolumesOnceAndJoinsTheGameManager) {
  QVortalisSoundManager* manager = &sound();
  EXPECT_THAT(player().calls(), ElementsAre("music volume 0.7", "effects volume 1"));
  EXPECT_EQ(QVortalisSoundManager::getInstance(), manager);
  EXPECT_EQ(manager->getParent(), TMorlGameManager::getInstance());
  // A count of 1 means nothing else keeps the manager alive, so it goes when the game manager lets
  // go of it, as the next test relies on.
  EXPECT_EQ(manager->getReferenceCount(), 1u) << "the game's manager holds the only reference";
  EXPECT_FALSE(manager->getBackgroundMusicStarted());
}

TEST_F(SoundManagerTest, GoingWithTheGameManagerShutsThePlayerDown) {
  sound();
  player().clear();
  // The sound manager is a child of the game manager and goes with it. The one line logged shows
  // that shutting down is not preceded by separate stop calls.
  TMorlGameManager::destroyInstance();
  EXPECT_THAT(player().calls(), ElementsAre("shutdown"));

  player().clear();
  sound();  // a new run: a new manager under a new game manager
  EXPECT_THAT(player().calls(), ElementsAre("music volume 0.7", "effects volume 1"));
}

// ---------------------------------------------------------------------------------------------
// Against the engine's own audio player, on SDL's dummy device and the generated files

using gt_testing::SoundManagerOnEngineTest;

TEST_F(SoundManagerOnEngineTest, SetsTheVolumesAndDrivesTheEnginesMusic) {
  // Holds on either backend: the silent one keeps the music state too.
  sound();
  EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.7f);
  EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 1.0f);

  sound().playMenuBGMusic();
  EXPECT_EQ(audio().getBackgroundMusicPath(), "res/sound/MainMenu/MainMenu_BG.mp3");
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  sound().pauseAllSound();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  sound().resumeAllSound();
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());

  // Stopping differs from pausing in that the track is forgotten as well: the path is empty
  // afterwards.
  sound().stopAllSound();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  EXPECT_EQ(audio().getBackgroundMusicPath(), "");
}

TEST_F(SoundManagerOnEngineTest, GoingWithTheGameManagerClosesTheEnginesPlayer) {
  sound().playMenuBGMusic();
  TMorlGameManager::destroyInstance();
  // The shared player was taken down; the next use opens a fresh one, at its own volumes and
  // with nothing playing.
  engine::AudioEngine* after = engine::AudioEngine::getInstance();
  // The volume tells the players apart: the old one had been set to 0.7, so 1.0 points to a fresh
  // one.
  EXPECT_FLOAT_EQ(after->getBackgroundMusicVolume(), 1.0f);
  EXPECT_FALSE(after->isBackgroundMusicPlaying());
  EXPECT_EQ(after->getBackgroundMusicPath(), "");
}

}  // namespace
