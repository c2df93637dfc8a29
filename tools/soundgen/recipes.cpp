#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soundgen {

namespace {

struct NamedRecipe {
  const char* name;
  Recipe recipe;
};

constexpr NamedRecipe kRecipes[] = {
    {"blast", blast},     {"shatter", shatter}, {"splat", splat},   {"crash", crash},
    {"thunder", thunder}, {"click", click},     {"sweep", sweep},   {"notes", notes},
    {"charge", charge},   {"bubbles", bubbles}, {"shimmer", shimmer}, {"crackle", crackle},
    {"pluck", pluck},     {"whoosh", whoosh},   {"scrape", scrape}, {"chew", chew},
    {"groan", groan},     {"mumble", mumble},   {"song", song},
};

// The game mixes several effects at once (a gun fires every few tenths of a second, zombies groan
// and strike, kills come in bursts) over the music, and the mixer adds them up: each leaves room
// for the others, so a burst of three effects with the music stays under full scale (effects peak
// at -11 dBFS, the music at -14 dBFS, near -21 dB RMS).
constexpr float kEffectPeak = 0.28f;
constexpr float kMusicPeak = 0.2f;
// Long steady tones would be far louder than clicks at the same peak: cap their RMS level.
constexpr float kEffectRms = 0.09f;
// An effect sounds the moment the game plays it: what comes before its first sample above this
// share of its peak is cut (the file keeps its length, the end gets the silence).
constexpr float kOnsetShare = 0.02f;

void trimLeadingSilence(Samples& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  const auto onset = std::find_if(samples.begin(), samples.end(),
                                  [&](float s) { return std::fabs(s) >= kOnsetShare * peak; });
  const auto lead = std::distance(samples.begin(), onset);
  if (lead == 0 || onset == samples.end()) return;
  std::rotate(samples.begin(), onset, samples.end());
  std::fill(samples.end() - lead, samples.end(), 0.0f);
}

float rmsOf(const Samples& samples) {
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace

Recipe findRecipe(const std::string& name) {
  for (const auto& r : kRecipes) {
    if (name == r.name) return r.recipe;
  }
  return nullptr;
}

Samples render(const ManifestEntry& entry) {
  const Recipe recipe = findRecipe(entry.recipe);
  if (!recipe) throw std::runtime_error(entry.name + ": unknown recipe " + entry.recipe);
  const auto salt = static_cast<std::uint64_t>(entry.options.num("seed", 0));
  Rng rng(seedFromText(entry.name.c_str(), salt));
  Samples samples = recipe(entry.options, entry.seconds, rng);
  samples.resize(sampleCount(entry.seconds), 0.0f);
  for (float s : samples) {
    if (!std::isfinite(s)) throw std::runtime_error(entry.name + ": recipe produced a non-finite sample");
  }
  const float level = static_cast<float>(entry.options.num("level", 1.0));
  if (entry.kind == "music") {
    normalise(samples, kMusicPeak * level);  // no fades: the track loops onto itself
  } else {
    trimLeadingSilence(samples);
    normalise(samples, kEffectPeak * level);
    const float rms = rmsOf(samples);
    if (rms > kEffectRms * level) {
      for (float& s : samples) s *= kEffectRms * level / rms;
    }
    fadeEdges(samples, 0.002, 0.012);
  }
  return samples;
}

}  // namespace soundgen
