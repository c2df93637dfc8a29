// soundgen: writes every sound and music file of the game as MP3.
//   soundgen <manifest.tsv> <resource dir> [--jobs N]
// Each manifest row becomes <resource dir>/res/sound/<name>.mp3. Files are independent, so they
// are made on a few threads; each is seeded from its own name, so the bytes do not depend on the
// order or the thread count.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "manifest.h"
#include "mp3_encoder.h"
#include "recipes.h"

namespace {

constexpr int kEffectKbps = 64;
constexpr int kMusicKbps = 96;

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  // Written beside and renamed, so an interrupted build never leaves half a file under the real name.
  const std::filesystem::path partial = path.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, path);
}

int usage() {
  std::fprintf(stderr, "usage: soundgen <manifest.tsv> <resource dir> [--jobs N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) return usage();
  unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  if (argc == 5) {
    if (std::strcmp(argv[3], "--jobs") != 0) return usage();
    jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[4])));
  }
  const auto started = std::chrono::steady_clock::now();

  std::vector<soundgen::ManifestEntry> entries;
  try {
    entries = soundgen::readManifest(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  const std::filesystem::path soundDir = std::filesystem::path(argv[2]) / "res" / "sound";

  std::atomic<std::size_t> nextEntry{0};
  std::atomic<std::size_t> totalBytes{0};
  std::mutex errorsMutex;
  std::vector<std::string> errors;
  const auto work = [&] {
    for (std::size_t i = nextEntry++; i < entries.size(); i = nextEntry++) {
      const auto& entry = entries[i];
      try {
        const auto samples = soundgen::render(entry);
        const auto bytes = soundgen::encodeMp3(samples, entry.kind == "music" ? kMusicKbps : kEffectKbps);
        writeFile(soundDir / (entry.name + ".mp3"), bytes);
        totalBytes += bytes.size();
      } catch (const std::exception& e) {
        const std::lock_guard lock(errorsMutex);
        errors.push_back(entry.name + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < jobs; ++t) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();

  std::sort(errors.begin(), errors.end());
  for (const auto& e : errors) std::fprintf(stderr, "soundgen: %s\n", e.c_str());
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("soundgen: %zu files, %.1f KiB, %.2f s on %u threads\n", entries.size() - errors.size(),
              static_cast<double>(totalBytes) / 1024.0, elapsed, jobs);
  return errors.empty() ? 0 : 1;
}
