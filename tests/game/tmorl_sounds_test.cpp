// The game's gun and zombie sounds: which file each operation plays, and the shoot and hit
// sounds that cut their previous one off.
#include "game/tmorl_sounds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "framework/services/qvortalis_sound_manager.h"
#include "support/game/sound_manager_fixture.h"

namespace gt_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The gun words of guns 1..11, as the sound files spell them.
const std::vector<std::string> kGunWords = {"Default", "Powerbolt", "Electro",  "Sonar",
                                            "Pepper",  "Plasma",    "Sniper",   "Zombiespray",
                                            "Jumboice", "Skullbow", "Radical"};

// One gun operation as data: its name for the row's label, the function to call, and the ending
// its sound files carry.
struct GunOperation {
  const char* operation;
  void (*play)(enumGunType);
  const char* suffix;
};
// The endings are parts of file names and keep their exact spelling, the capital in "Name"
// included.
const GunOperation kGunOperations[] = {
    {"playGunShootSFX", &game_sounds::playGunShootSFX, "shoot"},
    {"playGunEffectSFX", &game_sounds::playGunEffectSFX, "effect"},
    {"playGunNameSFX", &game_sounds::playGunNameSFX, "Name"},
    {"playGunExplositionSFX", &game_sounds::playGunExplositionSFX, "final_effect"},
};

// Builds 4 x 14 = 56 rows, one for each operation and gun number from 0 to 13. An empty file name
// in a row means that the call must play nothing.
std::vector<SoundCatalogueRow> gunRows() {
  std::vector<SoundCatalogueRow> rows;
  for (const GunOperation& op : kGunOperations)
    for (int gun = 0; gun <= 13; ++gun) {
      // Guns 0, 12 and 13 have no word. The test also guards the lookup below: gun - 1 would run
      // off the list for them, but the conditional does not evaluate that branch.
      const bool hasWord = gun >= 1 && gun <= 11;
      // A copy of the function pointer for the lambda, which is called long after this loop has
      // ended.
      const auto play = op.play;
      rows.push_back({std::string(op.operation) + "(" + std::to_string(gun) + ")",
                      [play, gun](QVortalisSoundManager&) { play(static_cast<enumGunType>(gun)); },
                      hasWord ? "Guns/" + kGunWords[gun - 1] + "_gun_" + op.suffix : ""});
    }
  return rows;
}

// Per zombie kind 1..15: entry, attack and death names ("" for none).
struct KindNames {
  const char* entry;
  const char* attack;
  const char* death;
};
// The position gives the kind, entry 0 being kind 1, so the order must follow the zombie
// numbering. The first three kinds share one death sound, and kind 11 has an activation in place
// of an entry and no attack.
const KindNames kKindNames[] = {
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
    {"Pit_Zombie_Activate", "", "Pit_Zombie_Death"},
    {"Lolypop_Zombie_Entry", "Lolypop_Zombie_Attack", "Lolypop_Zombie_Death"},
    {"Doctor_Zombie_Entry", "Doctor_Zombie_Attack", "Doctor_Zombie_Death"},
    {"Driller_Zombie_Entry", "Driller_Zombie_Attack", "Driller_Zombie_Death"},
    {"Rugby_Zombie_Entry", "Rugby_Zombie_Attack", "Rugby_Zombie_Death"},
};

// An empty name must stay empty: with the folder put in front, "Zombies/" would read as a file
// expected to play.
std::string zombieName(const std::string& name) { return name.empty() ? "" : "Zombies/" + name; }

// Every zombie operation for kinds 0..16 (0 and 16 have no row and play nothing).
std::vector<SoundCatalogueRow> zombieRows() {
  using Manager = QVortalisSoundManager;
  std::vector<SoundCatalogueRow> rows;
  // Adds one row labelled like the call, for example "playZombieEatSFX(10)". The list is captured
  // by reference because add is used only in here, while the inner lambda copies its values, as it
  // lives on in the returned row.
  auto add = [&rows](const char* operation, void (*play)(enumZombieType), int kind,
                     const std::string& name) {
    rows.push_back({std::string(operation) + "(" + std::to_string(kind) + ")",
                    [play, kind](Manager&) { play(static_cast<enumZombieType>(kind)); },
                    zombieName(name)});
  };
  for (int kind = 0; kind <= 16; ++kind) {
    const bool known = kind >= 1 && kind <= 15;
    // Kinds 0 and 16 get empty names here, so kKindNames is not read outside its 15 entries.
    const KindNames names = known ? kKindNames[kind - 1] : KindNames{"", "", ""};
    add("playZombieEntrySFX", &game_sounds::playZombieEntrySFX, kind, names.entry);
    add("playZombieAttackSFX", &game_sounds::playZombieAttackSFX, kind, names.attack);
    add("playZombieDeathSFX", &game_sounds::playZombieDeathSFX, kind, names.death);
    // Only kinds 10 and 12 have an eating sound; for the others the call is made too and must stay
    // silent.
    add("playZombieEatSFX", &game_sounds::playZombieEatSFX, kind,
        kind == 10 ? "Chef_Zombie_Eating" : kind == 12 ? "Lolypop_Zombie_Licking" : "");
    // Kinds 8, 9 and 11 throw. Kind 11 has one throw sound but two hit sounds below, for its cup
    // and its bottle.
    add("playZombieThrowProjectileSFX", &game_sounds::playZombieThrowProjectileSFX, kind,
        kind == 8    ? "Paperboy_Zombie_Projectile_Throw"
        : kind == 9  ? "Tomato_Zombie_Projectile_Throw"
        : kind == 11 ? "Pit_Zombie_Projectile_Throw"
                     : "");
    add("playZombieTeleportSFX", &game_sounds::playZombieTeleportSFX, kind,
        kind == 11 ? "Pit_Zombie_Teleport" : "");
  }
  // Indexed by projectile number. The empty names at 0 and 5 stand for the values just outside the
  // four projectiles and expect silence.
  const char* hits[] = {"", "Paperboy_Zombie_Projectile_Hit", "Tomato_Zombie_Projectile_Hit",
                        "Pit_Zombie_Projectile_Cup_Hit", "Pit_Zombie_Projectile_Bottle_Hit", ""};
  for (int projectile = 0; projectile <= 5; ++projectile)
    rows.push_back({"playZombieProjectileAttackSFX(" + std::to_string(projectile) + ")",
                    [projectile](Manager&) {
                      game_sounds::playZombieProjectileAttackSFX(static_cast<enumZombieProjectileType>(projectile));
                    },
                    zombieName(hits[projectile])});
  return rows;
}

// All 164 rows: 56 for the guns and 108 for the zombies, the latter being 17 kinds by 6 operations
// plus 6 projectiles.
std::vector<SoundCatalogueRow> gunAndZombieRows() {
  std::vector<SoundCatalogueRow> rows = gunRows();
  std::vector<SoundCatalogueRow> zombies = zombieRows();
  rows.insert(rows.end(), zombies.begin(), zombies.end());
  return rows;
}

// ---------------------------------------------------------------------------------------------
// The catalogue

TEST_F(SoundManagerTest, EveryGunAndZombieOperationPlaysItsOwnFileOnceAndTheFileExists) {
  expectEachPlaysItsOwnFile(gunAndZombieRows());
}

TEST_F(SoundManagerTest, WithSoundOffNoGunOrZombieSoundTouchesThePlayerOrTheRandomSource) {
  // Brings the manager up before the switch is turned off and the player cleared, so calls made
  // while it starts do not count against the rows.
  sound();
  setSoundSwitch(false);
  engine::setRandomSeed(5);
  const std::uint32_t firstDraw = engine::random32();
  // Seeding again rewinds the source to just before firstDraw. If a row drew a number although the
  // sound is off, the draw after the loop would be a later one and differ.
  engine::setRandomSeed(5);
  player().clear();
  for (const SoundCatalogueRow& row : gunAndZombieRows()) row.play(sound());
  EXPECT_THAT(player().calls(), IsEmpty());
  EXPECT_EQ(engine::random32(), firstDraw);
}

// ---------------------------------------------------------------------------------------------
// Gun sounds that cut themselves off

TEST_F(SoundManagerTest, ShootAndHitSoundsStopTheirPreviousOneFirst) {
  sound();
  player().clear();
  // -1 stands for no sound so far, which is why the first shot and the first hit below stop
  // nothing.
  EXPECT_EQ(sound().getLastGunShootSoundId(), -1);
  EXPECT_EQ(sound().getLastGunEffectSoundId(), -1);

  game_sounds::playGunShootSFX(GUN_POWERBOLT);  // #1: nothing to stop yet
  game_sounds::playGunEffectSFX(GUN_POWERBOLT);  // #2: the hit sounds are a chain of their own
  game_sounds::playGunShootSFX(GUN_ELECTRO);     // stops #1, plays #3
  game_sounds::playGunEffectSFX(GUN_SONAR);      // stops #2, plays #4
  EXPECT_THAT(player().calls(),
              ElementsAre("play effect res/sound/Guns/Powerbolt_gun_shoot.mp3 #1",
                          "play effect res/sound/Guns/Powerbolt_gun_effect.mp3 #2", "stop effect #1",
                          "play effect res/sound/Guns/Electro_gun_shoot.mp3 #3", "stop effect #2",
                          "play effect res/sound/Guns/Sonar_gun_effect.mp3 #4"));
  // The ids follow the latest sound of each chain, so the next shot would stop #3 and the next hit
  // #4.
  EXPECT_EQ(sound().getLastGunShootSoundId(), 3);
  EXPECT_EQ(sound().getLastGunEffectSoundId(), 4);
}

TEST_F(SoundManagerTest, AGunWithoutSoundStillStopsThePreviousOne) {
  sound();
  game_sounds::playGunShootSFX(GUN_PEPPER);
  game_sounds::playGunEffectSFX(GUN_PEPPER);
  player().clear();
  // Neither value has a sound file, yet the stop comes before the lookup can end the call, so the
  // shot #1 and hit #2 of GUN_PEPPER are cut off and nothing replaces them.
  game_sounds::playGunShootSFX(GUN_ULTIMATE);
  game_sounds::playGunEffectSFX(static_cast<enumGunType>(0));
  EXPECT_THAT(player().calls(), ElementsAre("stop effect #1", "stop effect #2"));
}

TEST_F(SoundManagerTest, NameAndFinalExplosionSoundsOverlapFreely) {
  sound();
  game_sounds::playGunShootSFX(GUN_SNIPER);
  game_sounds::playGunEffectSFX(GUN_SNIPER);
  player().clear();
  // Two names and the same explosion twice give four effects and no stop. These operations keep no
  // id, so ids 1 and 2 of the shot and hit stay for their own chains to stop later.
  game_sounds::playGunNameSFX(GUN_SNIPER);
  game_sounds::playGunNameSFX(GUN_RADICAL);
  game_sounds::playGunExplositionSFX(GUN_SNIPER);
  game_sounds::playGunExplositionSFX(GUN_SNIPER);
  EXPECT_THAT(player().callsStartingWith("stop"), IsEmpty());
  EXPECT_EQ(player().effectsPlayed().size(), 4u);
  EXPECT_EQ(sound().getLastGunShootSoundId(), 1) << "untouched by the other gun sounds";
  EXPECT_EQ(sound().getLastGunEffectSoundId(), 2);
}

// ---------------------------------------------------------------------------------------------
// On the engine's own audio player

TEST_F(SoundManagerOnEngineTest, ASecondShotCutsTheFirstOffOnTheDevice) {
  sound();
  // Whether an effect is still playing can be asked only of the mixer backend, so without it the
  // test is skipped rather than failed.
  if (audio().backend() != engine::AudioEngine::Backend::Mixer)
    GTEST_SKIP() << "no audio device (SDL_AUDIODRIVER=dummy gives one)";
  game_sounds::playGunShootSFX(GUN_PLASMA);
  // The id must be taken now, as the second shot overwrites the manager's last id.
  const auto firstShot = static_cast<engine::AudioEngine::EffectId>(sound().getLastGunShootSoundId());
  ASSERT_NE(firstShot, engine::AudioEngine::kNoEffect) << "the generated shoot sound plays";
  // Without this check the final one could pass for a sound that had not been playing at all.
  ASSERT_TRUE(audio().isEffectPlaying(firstShot));
  game_sounds::playGunShootSFX(GUN_PLASMA);
  EXPECT_FALSE(audio().isEffectPlaying(firstShot)) << "cut off by the second shot";
}

}  // namespace
}  // namespace gt_testing
