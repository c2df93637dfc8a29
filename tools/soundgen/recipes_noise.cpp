// Noise recipes: whooshes of air, scraping slides, chewing and licking.
#include <algorithm>
#include <cmath>

#include "recipes.h"

namespace soundgen {

namespace {

// Shapes random noise into breath, friction and mouth sounds. The first two recipes run one band
// filter over the whole buffer under a level curve, then may mix a tonal knock or pop on top; chew
// instead builds short separate pieces and spreads them along the sound. Filters and brown noise
// carry state from sample to sample, so samples have to be computed in order.
double timeAt(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// Smooth swell 0..1..0 whose top is at `peak` (0..1) of the way through.
double swell(double u, double peak) {
  // Both halves reach 1 at the peak with no slope, so the swell has no corner there; with peak 0.5
  // the level is 0.5 at u = 0.25. Each side divides by its share of the range, so peak must lie
  // strictly between 0 and 1.
  if (u < peak) return std::pow(std::sin(kPi / 2 * u / peak), 2.0);
  return std::pow(std::cos(kPi / 2 * (u - peak) / (1.0 - peak)), 2.0);
}

Samples knock(double hz, double length) {
  Samples out = silence(length);
  Oscillator osc(Wave::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i);
    out[i] = osc.next(glide(hz * 2, hz * 0.6, t / 0.1)) * attackDecay(t, 0.002, 0.06);
  }
  return out;
}

Samples pop(double length) {
  Samples out = silence(length);
  Oscillator osc(Wave::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i);
    out[i] = osc.next(glide(500, 1400, t / 0.04)) * attackDecay(t, 0.001, 0.025);
  }
  return out;
}

}  // namespace

Samples whoosh(const Options& o, double seconds, Rng& rng) {
  const double from = o.num("from", 400);
  const double to = o.num("to", 2500);
  const double q = o.num("q", 1.5);
  const double peak = std::clamp(o.num("peak", 0.5), 0.05, 0.95);
  const float thud = static_cast<float>(o.num("thud", 0));
  const float popLevel = static_cast<float>(o.num("pop", 0));
  const double at = std::min(o.num("at", seconds * peak), seconds);

  Samples out = silence(seconds);
  Filter band;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double u = timeAt(i) / seconds;
    band.set(glide(from, to, u), q);
    out[i] = 2.5f * band.band(rng.bipolar()) * static_cast<float>(swell(u, peak));
  }
  if (thud > 0) mixInto(out, knock(90, std::min(0.3, seconds)), at, thud);
  if (popLevel > 0) mixInto(out, pop(std::min(0.12, seconds)), at, popLevel);
  return out;
}

Samples scrape(const Options& o, double seconds, Rng& rng) {
  const double tone = o.num("tone", 300);
  const double q = o.num("q", 1.2);
  const float rough = static_cast<float>(o.num("rough", 0.7));
  const std::string shape = o.text("shape", "even");
  const float thud = static_cast<float>(o.num("thud", 0));

  Samples out = silence(seconds);
  Filter band;
  band.set(tone, q);
  BrownNoise brown;
  float grain = 1.0f, target = 1.0f;
  const std::size_t hold = sampleCount(0.012);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double u = timeAt(i) / seconds;
    // With rough 0.7 the target lies between 0.3 and 1, and it changes every 12 ms; the next line
    // smooths each step, covering about 63 % of the gap in 100 samples.
    if (i % hold == 0) target = 1.0f - rough * rng.uniform();  // the surface judders
    grain += 0.01f * (target - grain);
    double level = 1.0;
    if (shape == "in") level = u;
    if (shape == "out") level = 1.0 - u;
    // Fades in over the first 5 % and out over the last 10 %, whatever the shape, so that an even
    // slide does not start or stop abruptly.
    level *= std::min(1.0, u * 20) * std::min(1.0, (1.0 - u) * 10);
    out[i] = (band.band(rng.bipolar()) * 2.0f + 0.5f * brown.next(rng)) * grain * static_cast<float>(level);
  }
  if (thud > 0) mixInto(out, knock(70, std::min(0.3, seconds)), std::max(0.0, seconds - 0.25), thud);
  return out;
}

Samples chew(const Options& o, double seconds, Rng& rng) {
  const bool lick = o.text("style", "chomp") == "lick";
  const double rate = o.num("rate", 3);
  const double tone = o.num("tone", 200);

  Samples out = silence(seconds);
  // At rate 3 the pieces start 0.28 to 0.38 s apart. None starts in the last 0.1 s, so a sound of
  // 0.12 s or less stays silent. The rate has to be positive for the start time to advance.
  for (double at = 0.02; at < seconds - 0.1; at += (1.0 / rate) * rng.range(0.85f, 1.15f)) {
    if (lick) {
      // A lick: wet noise whose colour slides up, with a faint tongue tone under it.
      Samples one = silence(0.28);
      Filter band;
      Oscillator osc(Wave::Sine);
      for (std::size_t i = 0; i < one.size(); ++i) {
        const double u = timeAt(i) / 0.28;
        band.set(glide(600, 2500, u), 3.0);
        one[i] = (2.0f * band.band(rng.bipolar()) + 0.2f * osc.next(glide(tone * 1.5, tone * 3.5, u))) *
                 static_cast<float>(swell(u, 0.35));
      }
      mixInto(out, one, at, rng.range(0.7f, 1.0f));
    } else {
      // A bite: a crunch, a squelch and the jaw closing.
      Samples one = silence(0.2);
      Filter crunch, squelch;
      crunch.set(rng.range(1500, 3000), 1.5);
      squelch.set(700, 1.0);
      Oscillator jaw(Wave::Sine);
      for (std::size_t i = 0; i < one.size(); ++i) {
        const double t = timeAt(i);
        // The squelch envelope is shifted by 20 ms, so the crunch is heard first.
        one[i] = 1.5f * crunch.band(rng.bipolar()) * attackDecay(t, 0.001, 0.03) +
                 squelch.low(rng.bipolar()) * attackDecay(t - 0.02, 0.01, 0.06) +
                 0.6f * jaw.next(tone) * attackDecay(t, 0.002, 0.04);
      }
      mixInto(out, one, at, rng.range(0.7f, 1.0f));
    }
  }
  return out;
}

}  // namespace soundgen
