/*
 * Exercises the audio engine on both backends: the silent one, which keeps state but opens
 * nothing, and the mixer, which plays real files through SDL. Each test writes the sounds it needs
 * into the fixture's folder and checks the engine by what it reports as playing and by how many
 * lines it logged. Sounds are made seconds long so that they are still running when asked about.
 * Effect ids tie the tests together: an id names one play of a sound, not a channel, and stays
 * dead once that play is over.
 */
#include "engine/audio/audio_engine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "audio_fixture.h"

namespace engine {
namespace {

using testing::AudioTest;
using testing::writeFile;
using testing::writeSilentMp3;
using testing::writeToneWav;
using AudioEngineTest = AudioTest;

// Paths that do not exist are accepted without a log line, because this backend never looks at the
// files. Music state, volumes and ids still behave as if sound were playing, so callers need no
// special case.
TEST_F(AudioEngineTest, SilentBackendAcceptsEverythingAndOpensNothing) {
  AudioEngine audio(AudioEngine::Backend::Silent);
  audio.preloadBackgroundMusic("res/sound/MainMenu/MainMenu_BG.mp3");
  audio.preloadEffect("res/sound/missing.mp3");
  audio.setBackgroundMusicVolume(0.7f);
  audio.setEffectsVolume(3.0f);
  EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.7f);
  EXPECT_EQ(audio.getEffectsVolume(), 1.0f);  // clamped

  audio.resumeBackgroundMusic();  // nothing paused: harmless
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.playBackgroundMusic("res/sound/MainMenu/MainMenu_BG.mp3", true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.playBackgroundMusic("res/sound/Gameplay_Music/Gameplay_BG_2.mp3", true);
  EXPECT_EQ(audio.getBackgroundMusicPath(), "res/sound/Gameplay_Music/Gameplay_BG_2.mp3");
  audio.pauseBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  EXPECT_EQ(audio.getBackgroundMusicPath(), "");

  // A set drops duplicates, so 50 entries after 50 plays mean that each play got an id of its own.
  std::set<AudioEngine::EffectId> ids;
  for (int i = 0; i < 50; ++i) ids.insert(audio.playEffect("res/sound/Gun_Shoot.mp3"));
  EXPECT_EQ(ids.size(), 50u);
  EXPECT_EQ(ids.count(AudioEngine::kNoEffect), 0u);
  audio.stopEffect(*ids.begin());
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.stopAllEffects();
  audio.shutdown();

  EXPECT_EQ(audio.backend(), AudioEngine::Backend::Silent);
  // The SDL audio subsystem was not left open by any of the calls above.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_TRUE(logLines().empty());
}

TEST_F(AudioEngineTest, Mp3FilesDecodeAsMusicAndAsEffects) {
  writeSilentMp3(pathInFolder("track.mp3"), 200);  // about 5 s
  // By the same measure this is about 2 s, long enough to be still playing at the check.
  writeSilentMp3(pathInFolder("shot.mp3"), 80);
  AudioEngine audio(AudioEngine::Backend::Mixer);
  ASSERT_EQ(audio.backend(), AudioEngine::Backend::Mixer);

  audio.playBackgroundMusic(pathInFolder("track.mp3"), true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  const AudioEngine::EffectId shot = audio.playEffect(pathInFolder("shot.mp3"));
  EXPECT_NE(shot, AudioEngine::kNoEffect);
  EXPECT_TRUE(audio.isEffectPlaying(shot));
  EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(AudioEngineTest, LoadedSoundsAreKeptByPathAcrossStops) {
  writeToneWav(pathInFolder("menu.wav"), 5.0);
  writeToneWav(pathInFolder("coin.wav"), 5.0);
  AudioEngine audio(AudioEngine::Backend::Mixer);
  audio.preloadBackgroundMusic(pathInFolder("menu.wav"));
  audio.preloadEffect(pathInFolder("coin.wav"));
  // With the files gone, every later play has to come from memory. Going back to the disk would
  // fail and leave a log line.
  std::filesystem::remove(pathInFolder("menu.wav"));
  std::filesystem::remove(pathInFolder("coin.wav"));

  audio.playBackgroundMusic(pathInFolder("menu.wav"), true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.stopBackgroundMusic();  // keeps the loaded track
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.playBackgroundMusic(pathInFolder("menu.wav"), false);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect(pathInFolder("coin.wav"))));
  EXPECT_TRUE(logLines().empty());
}

TEST_F(AudioEngineTest, PausedMusicResumesAndANewTrackReplacesTheOld) {
  writeToneWav(pathInFolder("a.wav"), 5.0);
  writeToneWav(pathInFolder("b.wav"), 5.0);
  AudioEngine audio(AudioEngine::Backend::Mixer);
  audio.playBackgroundMusic(pathInFolder("a.wav"), true);
  audio.pauseBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.resumeBackgroundMusic();
  // The second resume finds nothing paused and must change nothing.
  audio.resumeBackgroundMusic();
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  audio.pauseBackgroundMusic();
  audio.playBackgroundMusic(pathInFolder("b.wav"), true);  // a new track is not paused
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  EXPECT_EQ(audio.getBackgroundMusicPath(), pathInFolder("b.wav"));
}

// Ids are compared per play, not per channel. With a single channel the second play pushes out the
// first, so stopping by channel alone would silence the wrong sound.
TEST_F(AudioEngineTest, StoppingAnOldIdNeverCutsTheSoundThatTookItsChannel) {
  writeToneWav(pathInFolder("long.wav"), 10.0);
  AudioEngine audio(AudioEngine::Backend::Mixer, 1);  // one channel: every play reuses it
  const std::string sound = pathInFolder("long.wav");

  const AudioEngine::EffectId first = audio.playEffect(sound);
  const AudioEngine::EffectId second = audio.playEffect(sound);  // takes the only channel
  ASSERT_NE(second, AudioEngine::kNoEffect);
  EXPECT_NE(first, second);
  EXPECT_FALSE(audio.isEffectPlaying(first));
  audio.stopEffect(first);
  EXPECT_TRUE(audio.isEffectPlaying(second));

  // An id whose sound was stopped stays dead, also after its channel is reused.
  audio.stopAllEffects();
  // The third play reuses the channel that the second id once had, so stopping the second id must
  // leave it alone.
  const AudioEngine::EffectId third = audio.playEffect(sound);
  audio.stopEffect(second);
  EXPECT_TRUE(audio.isEffectPlaying(third));
  audio.stopEffect(third);
  EXPECT_FALSE(audio.isEffectPlaying(third));
  audio.stopEffect(third);  // twice: harmless
  EXPECT_LT(second, third);  // ids only grow
}

// Each sound has its own limit on simultaneous copies, and going over it ends the oldest copy
// instead of refusing the new one.
TEST_F(AudioEngineTest, ABurstOfOneSoundKeepsOnlyItsNewestCopies) {
  writeToneWav(pathInFolder("coin.wav"), 10.0);
  writeToneWav(pathInFolder("shot.wav"), 10.0);
  AudioEngine audio(AudioEngine::Backend::Mixer);
  std::vector<AudioEngine::EffectId> coins;
  for (int i = 0; i < AudioEngine::kMaxVoicesPerEffect + 3; ++i) coins.push_back(audio.playEffect(pathInFolder("coin.wav")));
  const AudioEngine::EffectId shot = audio.playEffect(pathInFolder("shot.wav"));
  for (std::size_t i = 0; i < coins.size(); ++i) {
    // There are three copies more than the limit, so indices 0, 1 and 2 fail this test and those
    // from 3 on pass it.
    bool newest = i + AudioEngine::kMaxVoicesPerEffect >= coins.size();
    EXPECT_EQ(audio.isEffectPlaying(coins[i]), newest) << "copy " << i;
  }
  EXPECT_TRUE(audio.isEffectPlaying(shot)) << "another sound keeps its own copies";
}

TEST_F(AudioEngineTest, PausedEffectsStayOwnedUntilStopped) {
  writeToneWav(pathInFolder("long.wav"), 10.0);
  AudioEngine audio(AudioEngine::Backend::Mixer);
  const AudioEngine::EffectId id = audio.playEffect(pathInFolder("long.wav"));
  audio.pauseAllEffects();
  // A paused effect still counts as playing, unlike paused music, so its id stays valid for a
  // later stop.
  EXPECT_TRUE(audio.isEffectPlaying(id));
  audio.resumeAllEffects();
  audio.stopEffect(id);
  EXPECT_FALSE(audio.isEffectPlaying(id));
}

// A file that fails is remembered by its path. Three rounds over three bad files and one extra
// preload make ten attempts but only three log lines, in the order of the first failures.
TEST_F(AudioEngineTest, UnplayableFilesAreSilentWithOneLogLinePerFile) {
  writeFile(pathInFolder("garbage.mp3"), std::string(4000, 'g'));
  AudioEngine audio(AudioEngine::Backend::Mixer);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(audio.playEffect(pathInFolder("missing.mp3")), AudioEngine::kNoEffect);
    EXPECT_EQ(audio.playEffect(pathInFolder("garbage.mp3")), AudioEngine::kNoEffect);
    audio.playBackgroundMusic(pathInFolder("missing_track.mp3"), true);
  }
  audio.preloadEffect(pathInFolder("missing.mp3"));
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  // Fatal on a mismatch, because the lines below index into the list.
  ASSERT_EQ(logLines().size(), 3u);
  EXPECT_NE(logLines()[0].find("missing.mp3"), std::string::npos) << logLines()[0];
  EXPECT_NE(logLines()[1].find("garbage.mp3"), std::string::npos) << logLines()[1];
  EXPECT_NE(logLines()[2].find("missing_track.mp3"), std::string::npos) << logLines()[2];
}

TEST_F(AudioEngineTest, NoAudioDeviceMeansASilentGame) {
  const char* previous = SDL_getenv("SDL_AUDIODRIVER");
  // Copied at once, since changing the variable may invalidate the pointer that was returned.
  const std::string saved = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    // An inner scope destroys the engine while the bad driver name is still set, so its shutdown
    // is covered by the log count at the end.
    AudioEngine audio(AudioEngine::Backend::Mixer);
    EXPECT_EQ(audio.backend(), AudioEngine::Backend::Silent);
    EXPECT_EQ(logLines().size(), 1u);
    audio.playBackgroundMusic("res/sound/MainMenu/MainMenu_BG.mp3", true);
    // After the fallback, effects get real ids just as on a backend chosen as silent.
    EXPECT_NE(audio.playEffect("res/sound/Gun_Shoot.mp3"), AudioEngine::kNoEffect);
    audio.stopAllEffects();
  }
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  EXPECT_EQ(logLines().size(), 1u);
}

// After a shutdown the engine stays usable but has switched to the silent backend. Ids from before
// are dead, and further plays, stops and shutdowns must not open SDL audio again or crash.
TEST_F(AudioEngineTest, ShutdownIsIdempotentAndLeavesASilentPlayer) {
  writeToneWav(pathInFolder("long.wav"), 10.0);
  AudioEngine audio(AudioEngine::Backend::Mixer);
  const AudioEngine::EffectId id = audio.playEffect(pathInFolder("long.wav"));
  audio.playBackgroundMusic(pathInFolder("long.wav"), true);
  audio.shutdown();
  EXPECT_EQ(audio.backend(), AudioEngine::Backend::Silent);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_FALSE(audio.isEffectPlaying(id));
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  audio.stopEffect(id);
  audio.playEffect(pathInFolder("long.wav"));
  audio.shutdown();
}  // and the destructor shuts down a third time

// The default backend is read when the shared player is created, so the old instance has to be
// destroyed before a new default can take effect.
TEST_F(AudioEngineTest, SharedPlayerUsesTheDefaultBackend) {
  AudioEngine::destroyInstance();
  EXPECT_EQ(AudioEngine::getInstance()->backend(), AudioEngine::Backend::Silent);
  AudioEngine::destroyInstance();
  AudioEngine::setDefaultBackend(AudioEngine::Backend::Mixer);
  EXPECT_EQ(AudioEngine::getInstance()->backend(), AudioEngine::Backend::Mixer);
  AudioEngine::destroyInstance();
  // The default outlives the instance, so it is put back for the tests that run later in this
  // process.
  AudioEngine::setDefaultBackend(AudioEngine::Backend::Silent);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace engine
