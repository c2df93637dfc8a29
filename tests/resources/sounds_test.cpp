// The generated sounds: every file the sound manifest lists is under GT_RESOURCES, is MPEG audio
// that SDL_mixer decodes, has the length the game's timing relies on, sounds the moment it is
// played, and leaves room for the others in the game's mix.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One manifest line without its recipe column. The tests hold the decoded length of the file to
// the seconds given here.
struct SoundRow {
  std::string kind;  // "sound" or "music"
  std::string name;  // below res/sound/, without ".mp3"
  double seconds;
};

// The manifest lives beside its generator in the source tree.
fs::path manifestPath() {
  // Three steps up from this source file: tests/resources, tests, then the root of the tree.
  // Moving the file to another depth means changing their number.
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "tools" / "soundgen" / "manifest.tsv";
}

// The first line that is neither empty nor a comment is taken as the column headings and dropped.
// A manifest that cannot be opened gives no rows, which SetUp reports.
std::vector<SoundRow> readManifest() {
  std::ifstream in(manifestPath());
  std::vector<SoundRow> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {
      header = false;
      continue;
    }
    std::istringstream fields(line);
    SoundRow row;
    std::string recipe, seconds;
    std::getline(fields, row.kind, '\t');
    std::getline(fields, row.name, '\t');
    std::getline(fields, recipe, '\t');
    std::getline(fields, seconds, '\t');
    // Each row needs its four tab-separated fields: std::stod throws on an empty string, so a row
    // without a length stops the reading instead of passing as zero seconds.
    row.seconds = std::stod(seconds);
    rows.push_back(row);
  }
  return rows;
}

// With GT_RESOURCES unset the path becomes relative to the working directory, so the tests fail on
// a missing file rather than on a null pointer.
fs::path soundFile(const std::string& name) {
  const char* root = std::getenv("GT_RESOURCES");
  return fs::path(root ? root : "") / "res" / "sound" / (name + ".mp3");
}

// Opens one audio device for the whole suite and keeps what it reports about itself in static
// fields. The helpers use those fields to turn bytes into time and level, so they give sensible
// results only after a successful SetUpTestSuite.
class SoundFilesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Must come before SDL_Init, which reads the variable. The last argument 0 leaves a driver
    // chosen by the caller in place.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Each step runs only if the one before it worked. Mix_Init returns a mask of the decoders it
    // has ready, so the MP3 bit is tested rather than the whole value.
    audioOpen_ = SDL_Init(SDL_INIT_AUDIO) == 0 && (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) != 0 &&
                 Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) == 0;
    // The device may settle on another rate or channel count than requested, and loaded chunks are
    // converted to what it uses. Time calculations must therefore use these values and not kRate.
    if (audioOpen_) Mix_QuerySpec(&rate_, &format_, &channels_);
    rows_ = new std::vector<SoundRow>(readManifest());
  }
  static void TearDownTestSuite() {
    delete rows_;
    rows_ = nullptr;
    // The device is closed before the libraries that serve it are shut down, and only if it was
    // opened.
    if (audioOpen_) Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
  void SetUp() override {
    ASSERT_TRUE(audioOpen_) << "SDL_mixer could not open the dummy audio device: " << Mix_GetError();
    // The helpers read the chunk bytes as Sint16; in another format their levels and lengths would
    // be meaningless.
    ASSERT_EQ(format_, AUDIO_S16SYS);
    ASSERT_FALSE(rows_->empty()) << "no rows read from " << manifestPath();
  }

  static const std::vector<SoundRow>& rows() { return *rows_; }
  // Bytes divided by bytes per second. At 44100 Hz in stereo a second takes 44100 * 2 * 2 = 176400
  // bytes, so a chunk of 88200 bytes lasts 0.5 s.
  static double secondsOf(const Mix_Chunk& chunk) {
    return static_cast<double>(chunk.alen) / (static_cast<double>(rate_) * channels_ * sizeof(Sint16));
  }
  // RMS level (0..1) of the decoded samples between two times.
  static double levelOf(const Mix_Chunk& chunk, double from, double to) {
    const auto* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
    const std::size_t total = chunk.alen / sizeof(Sint16);
    // Turns a time, which must not be negative, into an index of interleaved samples. The time is
    // cut to a whole frame before the channels are multiplied in, so a range starts on the first
    // channel: 0.25 s at 44100 Hz is frame 11025, index 22050 in stereo. Times past the end stop
    // at the end.
    const auto index = [&](double t) {
      return std::min(total, static_cast<std::size_t>(t * rate_) * static_cast<std::size_t>(channels_));
    };
    double sum = 0.0;
    const std::size_t begin = index(from), end = index(to);
    for (std::size_t i = begin; i < end; ++i) sum += std::pow(samples[i] / 32768.0, 2.0);
    // An empty range counts as silence, which avoids a division by zero and fails the callers'
    // minimum levels.
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
  }

  static double levelOf(const std::vector<Sint16>& samples) {
    double sum = 0.0;
    for (Sint16 s : samples) sum += std::pow(s / 32768.0, 2.0);
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
  }

  static constexpr int kRate = 44100;
  static inline bool audioOpen_ = false;
  static inline int rate_ = 0, channels_ = 0;
  static inline Uint16 format_ = 0;
  static inline std::vector<SoundRow>* rows_ = nullptr;
};

TEST_F(SoundFilesTest, EveryManifestFileExistsAsMpegAudio) {
  // Effects are decoded by content, music by the ".mp3" extension: the bytes must be MPEG audio
  // (an ID3 tag or a frame sync), or the music would not load at all.
  for (const auto& row : rows()) {
    const fs::path path = soundFile(row.name);
    ASSERT_TRUE(fs::exists(path)) << path;
    std::ifstream in(path, std::ios::binary);
    // Zeroed first, so a file shorter than three bytes matches neither signature.
    unsigned char head[3] = {};
    in.read(reinterpret_cast<char*>(head), 3);
    const bool id3 = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
    // A frame starts with eleven set bits: the whole first byte and the top three of the second.
    // The bytes FF FB pass, since FB & E0 is E0.
    const bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    EXPECT_TRUE(id3 || frameSync) << path << " is not MPEG audio";
  }
}

TEST_F(SoundFilesTest, NamesBuiltLikeTheGameBuildsThemExist) {
  // The game forms these names from a gun word or a track number; a manifest typo would be silent.
  std::vector<std::string> names = {"MainMenu/MainMenu_BG"};
  for (int n = 1; n <= 4; ++n) names.push_back("Gameplay_Music/Gameplay_BG_" + std::to_string(n));
  for (int n = 1; n <= 5; ++n) names.push_back("Player/MC_bubble_fx_" + std::to_string(n));
  for (const char* gun : {"Default", "Powerbolt", "Electro", "Sonar", "Pepper", "Plasma", "Sniper", "Zombiespray",
                          "Jumboice", "Skullbow", "Radical"}) {
    // Every gun word is joined with every suffix, giving names such as
    // "Guns/Sonar_gun_final_effect". They are looked for on disk and not in the manifest.
    for (const char* suffix : {"shoot", "effect", "Name", "final_effect"}) {
      names.push_back(std::string("Guns/") + gun + "_gun_" + suffix);
    }
  }
  for (const auto& name : names) EXPECT_TRUE(fs::exists(soundFile(name))) << name;
}

TEST_F(SoundFilesTest, EffectsDecodeToTheirLengthAndAreAudible) {
  ASSERT_TRUE(Mix_HasChunkDecoder("MP3"));
  for (const auto& row : rows()) {
    if (row.kind != "sound") continue;
    Mix_Chunk* chunk = Mix_LoadWAV(soundFile(row.name).c_str());
    ASSERT_NE(chunk, nullptr) << row.name << ": " << Mix_GetError();
    // The tolerance is a little more than one MP3 frame, which is 1152 samples or about 26 ms at
    // 44100 Hz, because encoded audio comes in whole frames.
    EXPECT_NEAR(secondsOf(*chunk), row.seconds, 0.03) << row.name;
    EXPECT_GT(levelOf(*chunk, 0.0, row.seconds), 0.02) << row.name << " is (nearly) silent";
    Mix_FreeChunk(chunk);
  }
}

TEST_F(SoundFilesTest, EffectLengthsFitHowTheGamePlaysThem) {
  struct Rule {
    const char* nameEnd;
    double minSeconds, maxSeconds;
    const char* why;
  };
  // Rules apply to every sound whose name ends in the given text, so one line covers all the guns.
  // "_gun_effect" does not catch "_gun_final_effect", whose last eleven characters are
  // "inal_effect".
  const Rule rules[] = {
      {"_gun_shoot", 0.05, 0.3, "cut off by the next shot 0.316 s later"},
      {"_gun_effect", 0.05, 0.2, "cut off by the next hit"},
      {"Chef_Zombie_Eating", 2.8, 3.2, "matches the 3 s eating animation"},
      {"Lolypop_Zombie_Licking", 2.8, 3.2, "matches the 3 s licking animation"},
      {"UI/Recover_Timer", 0.05, 1.0, "ticks once a second"},
      {"Generic_Zombie_noise_1", 1.0, 20.0, "repeats every 20 to 40 s"},
  };
  for (const Rule& rule : rules) {
    int matched = 0;
    for (const auto& row : rows()) {
      const std::string end = rule.nameEnd;
      // The size is compared first because the subtraction is unsigned: for a name shorter than
      // the ending it would wrap to a huge position and compare would throw.
      if (row.name.size() < end.size() || row.name.compare(row.name.size() - end.size(), end.size(), end) != 0) continue;
      ++matched;
      Mix_Chunk* chunk = Mix_LoadWAV(soundFile(row.name).c_str());
      ASSERT_NE(chunk, nullptr) << row.name;
      EXPECT_GE(secondsOf(*chunk), rule.minSeconds) << row.name << ": " << rule.why;
      EXPECT_LE(secondsOf(*chunk), rule.maxSeconds) << row.name << ": " << rule.why;
      Mix_FreeChunk(chunk);
    }
    // Without this, a renamed sound would leave its rule matching nothing and passing.
    EXPECT_GT(matched, 0) << "no sound ends in " << rule.nameEnd;
  }
}

// The decoded samples of one file (interleaved as the mixer holds them).
std::vector<Sint16> decoded(const std::string& name) {
  Mix_Chunk* chunk = Mix_LoadWAV(soundFile(name).c_str());
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value. Callers get an empty vector after a failed load.
  EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
  if (!chunk) return {};
  const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
  // The samples are copied out because Mix_FreeChunk releases the chunk's buffer.
  std::vector<Sint16> out(samples, samples + chunk->alen / sizeof(Sint16));
  Mix_FreeChunk(chunk);
  return out;
}

// Highest absolute sample as a share of full scale. The maximum is kept as an int because -32768
// has no positive counterpart in Sint16; it gives exactly 1.0. No samples give 0.
double peakOf(const std::vector<Sint16>& samples) {
  int peak = 0;
  for (Sint16 s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak / 32768.0;
}

// Full scale is 0 dB and half of it about -6 dB. The floor of 1e-9 turns silence into -180 dB
// instead of minus infinity.
double decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

TEST_F(SoundFilesTest, EffectsSoundTheMomentTheyArePlayed) {
  // Gunfire follows the finger: heard within 10 ms of the shot; every other effect within 15 ms
  // (heard: above a fiftieth of its peak).
  for (const auto& row : rows()) {
    if (row.kind != "sound") continue;
    const std::vector<Sint16> samples = decoded(row.name);
    // Relative to the file's own peak and scaled back to sample units: a peak of 0.5 gives 0.02 *
    // 16384, about 328. A quiet sound is thus not judged late for being quiet.
    const double threshold = 0.02 * peakOf(samples) * 32768.0;
    std::size_t first = 0;
    while (first < samples.size() && std::abs(static_cast<int>(samples[first])) < threshold) ++first;
    // The integer division turns an interleaved index into a frame: in stereo at 44100 Hz, index
    // 883 is frame 441, which is 10 ms.
    const double ms = 1000.0 * static_cast<double>(first / static_cast<std::size_t>(channels_)) / rate_;
    const bool gunshot = row.name.find("_gun_shoot") != std::string::npos;
    EXPECT_LE(ms, gunshot ? 10.0 : 15.0) << row.name << " starts " << ms << " ms late";
  }
}

TEST_F(SoundFilesTest, EffectsAndMusicLeaveRoomForEachOtherInTheMix) {
  double loudestGun = 0;
  std::string loudestGunName, loudestTrack;
  double loudestMusic = 0;
  // One pass checks each file against its own ceiling and picks the loudest gunshot and the
  // loudest track for the mix below.
  for (const auto& row : rows()) {
    const std::vector<Sint16> samples = decoded(row.name);
    const double peak = peakOf(samples);
    if (row.kind == "music") {
      EXPECT_LE(decibels(peak), -11.0) << row.name;
      EXPECT_LE(decibels(levelOf(samples)), -17.0) << row.name << " RMS";
      if (peak > loudestMusic) loudestMusic = peak, loudestTrack = row.name;
    } else {
      // The separate ceilings do not settle the mix: a gun at -7 dB (about 0.447) and a track at
      // -11 dB (about 0.282) already take 0.73 of full scale, before the ambience and overlapping
      // shots.
      EXPECT_LE(decibels(peak), -7.0) << row.name;
      if (row.name.find("_gun_shoot") != std::string::npos && peak > loudestGun) loudestGun = peak, loudestGunName = row.name;
    }
  }
  // The loudest gun firing at its fastest (a shot every 0.2 s) through the ambience and the
  // loudest track, as the mixer adds them: never at full scale.
  const std::vector<Sint16> gun = decoded(loudestGunName), music = decoded(loudestTrack),
                            ambience = decoded("Gameplay_Music/Generic_Zombie_noise_1");
  ASSERT_FALSE(gun.empty() || music.empty() || ambience.empty());
  // The gap between shots in interleaved samples: 0.2 s at 44100 Hz is 8820 frames, 17640 samples
  // in stereo. Whole frames keep left on left and right on right when shots overlap.
  const std::size_t shotEvery = static_cast<std::size_t>(0.2 * rate_) * static_cast<std::size_t>(channels_);
  const std::size_t length = std::min(music.size(), ambience.size());
  int clipped = 0, loudest = 0;
  for (std::size_t i = 0; i < length; ++i) {
    // Added in an int, so a sum beyond the Sint16 range is seen as it is instead of wrapping.
    int sum = music[i] + ambience[i];
    // Here shot is the position inside the gun sound of each shot still ringing, newest first.
    // With a gap of 17640 and i at 40000 the positions are 4720, 22360 and 40000, for shots fired
    // at 35280, 17640 and 0. The test against i leaves out shots from before the mix began.
    for (std::size_t shot = i % shotEvery; shot < gun.size() && shot <= i; shot += shotEvery) sum += gun[shot];
    loudest = std::max(loudest, std::abs(sum));
    // Reaching the top Sint16 value already counts as clipped.
    if (std::abs(sum) >= 32767) ++clipped;
  }
  EXPECT_EQ(clipped, 0) << loudestGunName << " over " << loudestTrack << ": loudest " << decibels(loudest / 32768.0)
                        << " dBFS";
  std::printf("gun %s, music %s: the mix peaks at %.1f dBFS\n", loudestGunName.c_str(), loudestTrack.c_str(),
              decibels(loudest / 32768.0));
}

TEST_F(SoundFilesTest, MusicLoadsThroughTheMp3DecoderAndLoops) {
  for (const auto& row : rows()) {
    if (row.kind != "music") continue;
    const std::string path = soundFile(row.name).string();
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    ASSERT_NE(music, nullptr) << row.name << ": " << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3) << row.name;
    // Mix_MusicDuration answers with a negative number when it cannot tell the length, which the
    // lower bound catches.
    const double duration = Mix_MusicDuration(music);
    EXPECT_GE(duration, 20.0) << row.name;
    EXPECT_LE(duration, 40.0) << row.name;
    EXPECT_NEAR(duration, row.seconds, 0.05) << row.name;
    Mix_FreeMusic(music);

    // A loop must not fade in or out, or every repeat would dip.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    // The track is decoded a second time as a chunk, since Mix_Music gives no access to the
    // samples levelOf needs.
    ASSERT_NE(chunk, nullptr) << row.name;
    const double length = secondsOf(*chunk);
    EXPECT_GT(levelOf(*chunk, 0.0, 0.25), 0.03) << row.name << " starts faded";
    // The last quarter second is measured back from the decoded length rather than the manifest's,
    // so it ends on the real last sample.
    EXPECT_GT(levelOf(*chunk, length - 0.25, length), 0.03) << row.name << " ends faded";
    Mix_FreeChunk(chunk);
  }
}

}  // namespace
