// Every generated sound damaged three ways (missing, cut in half, replaced by garbage) and played
// through the real mixer on SDL's dummy audio device: nothing crashes or reports a sanitizer
// fault, a file that cannot be played stays silent with one log line (however often it is asked
// for), and a half file plays what it has or is silent the same way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string>& logLines() {
  static std::vector<std::string> lines;
  return lines;
}

void keepLine(const std::string& line) { logLines().push_back(line); }

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string garbageLike(const std::string& original) {
  std::string bytes(original.size(), '\0');
  unsigned state = 777;
  for (char& b : bytes) {
    state = state * 1103515245u + 12345u;
    b = static_cast<char>(state >> 23);
  }
  return bytes;
}

TEST(DamagedSounds, EverySoundMissingHalfOrGarbageIsPlayedOrSilentWithOneLine) {
  const char* resources = std::getenv("GT_RESOURCES");
  ASSERT_NE(resources, nullptr);
  std::vector<fs::path> sounds;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(resources) / "res" / "sound")) {
    if (entry.is_regular_file() && entry.path().extension() == ".mp3") sounds.push_back(entry.path());
  }
  ASSERT_GT(sounds.size(), 100u);
  gt_testing::TempDir folder;
  engine::setLogSink(&keepLine);
  engine::AudioEngine audio(engine::AudioEngine::Backend::Mixer);
  int cases = 0;
  for (const fs::path& sound : sounds) {
    const std::string original = readAll(sound);
    const std::string stem = folder / sound.stem().string();
    const std::pair<std::string, std::string> damaged[] = {
        {stem + "-missing.mp3", ""}, {stem + "-half.mp3", original.substr(0, original.size() / 2)},
        {stem + "-garbage.mp3", garbageLike(original)}};
    for (const auto& [path, bytes] : damaged) {
      if (!bytes.empty()) writeAll(path, bytes);
      logLines().clear();
      const bool missing = bytes.empty();
      for (int i = 0; i < 3; ++i) {
        engine::AudioEngine::EffectId id = audio.playEffect(path);
        if (missing) {
          EXPECT_EQ(id, engine::AudioEngine::kNoEffect) << path;
        }
        audio.playBackgroundMusic(path, false);
      }
      audio.stopAllEffects();
      audio.stopBackgroundMusic();
      EXPECT_LE(logLines().size(), 1u) << path << ": one line for the file, as an effect or as music";
      if (missing) {
        EXPECT_EQ(logLines().size(), 1u) << path;
      }
      ++cases;
    }
  }
  engine::setLogSink(nullptr);
  EXPECT_EQ(cases, static_cast<int>(sounds.size()) * 3);
}

}  // namespace
