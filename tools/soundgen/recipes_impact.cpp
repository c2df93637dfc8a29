// Impacts and explosions: shots, hits, booms, breaking glass and wood, thunder, clicks.
#include <algorithm>
#include <cmath>

#include "recipes.h"

namespace soundgen {

namespace {

// Builds percussive sounds by layering noise bursts, falling sine knocks and short ringing sine
// pieces. Each recipe reads its options with defaults, starts from a silent buffer, then writes it
// sample by sample or mixes separately built pieces in at an offset in seconds with a gain. Final
// length and loudness are not settled here, because render() resizes and normalises the result.
// One rng feeds all the noise and scatter, so adding, removing or moving a draw changes the later
// randomness for the same seed.
double timeAt(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// A falling sine knock: the body of a hit or a stop.
Samples thump(double hz, double decay, double length) {
  Samples out = silence(length);
  Oscillator osc(Wave::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i);
    // The pitch starts at 2.5 times hz and reaches half of hz after three decays: 80 Hz with a
    // decay of 0.325 s falls from 200 Hz to 40 Hz at 0.975 s.
    out[i] = osc.next(glide(hz * 2.5, hz * 0.5, t / (decay * 3.0))) * attackDecay(t, 0.002, decay);
  }
  return out;
}

// A sine piece that rings down: one shard of glass or ice.
Samples shard(double hz, double decay) {
  // The buffer scales with the decay, so a 0.06 s piece takes only 0.3 s and many can be mixed
  // cheaply.
  Samples out = silence(decay * 5.0);
  Oscillator osc(Wave::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = osc.next(hz) * attackDecay(timeAt(i), 0.0005, decay);
  return out;
}

// A burst of low-passed noise.
Samples noiseBurst(double cutoff, double decay, double length, Rng& rng) {
  Samples out = silence(length);
  Filter lp;
  lp.set(cutoff, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = lp.low(rng.bipolar()) * attackDecay(timeAt(i), 0.001, decay);
  return out;
}

}  // namespace

Samples blast(const Options& o, double seconds, Rng& rng) {
  const double tone = o.num("tone", 80);
  const double bright = o.num("bright", 5000);
  const double decay = o.num("decay", seconds / 4);
  const float crack = static_cast<float>(o.num("crack", 0.5));
  const float rumble = static_cast<float>(o.num("rumble", 0));
  const float body = static_cast<float>(o.num("body", 0.8));
  const double q = o.num("q", 0.8);

  Samples out = silence(seconds);
  Filter noiseFilter, crackFilter, rumbleFilter;
  crackFilter.set(2500, 0.7);
  rumbleFilter.set(160, 0.9);
  BrownNoise brown;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i);
    // The cutoff closes to 8 % of bright over four decays. With the defaults that spans the whole
    // sound, from 5000 Hz down to 400 Hz.
    noiseFilter.set(glide(bright, bright * 0.08, t / (decay * 4.0)), q);
    float s = noiseFilter.low(rng.bipolar()) * attackDecay(t, 0.001, decay);
    // The crack fades linearly over the first 5 ms, so it is at half level after 2.5 ms. The noise
    // is drawn even when crack is 0, which keeps the rest of the random sequence the same whatever
    // the level.
    if (t < 0.005) s += crack * crackFilter.high(rng.bipolar()) * static_cast<float>(1.0 - t / 0.005);
    // The tail follows the length of the sound, not decay, so a short burst can still have a long
    // rumble.
    s += 4.0f * rumble * rumbleFilter.low(brown.next(rng)) * attackDecay(t, 0.01, seconds * 0.45);
    out[i] = s;
  }
  mixInto(out, thump(tone, decay * 1.3, seconds), 0.0, body);
  saturate(out, 1.5f);
  return out;
}

Samples shatter(const Options& o, double seconds, Rng& rng) {
  const int count = static_cast<int>(o.num("count", 14));
  const double low = o.num("low", 2500);
  const double high = o.num("high", 7000);
  const double spread = o.num("spread", 0.15);
  const double decay = o.num("decay", 0.06);
  const float noise = static_cast<float>(o.num("noise", 0.4));
  const float knock = static_cast<float>(o.num("thump", 0.3));

  Samples out = silence(seconds);
  for (int k = 0; k < count; ++k) {
    // Raising a 0..1 draw to the power 1.5 pulls it towards 0: a draw of 0.5 becomes 0.35, or 53
    // ms with the default spread.
    const double at = spread * std::pow(rng.uniform(), 1.5);  // most pieces fall early
    const double hz = glide(low, high, rng.uniform());
    mixInto(out, shard(hz, decay * rng.range(0.5f, 1.5f)), at, rng.range(0.3f, 1.0f));
  }
  Samples hiss = silence(std::min(seconds, 0.2));
  Filter hp;
  hp.set(3000, 0.7);
  for (std::size_t i = 0; i < hiss.size(); ++i) hiss[i] = hp.high(rng.bipolar()) * attackDecay(timeAt(i), 0.001, 0.04);
  mixInto(out, hiss, 0.0, noise * 2.0f);
  mixInto(out, thump(160, 0.05, std::min(seconds, 0.3)), 0.0, knock);
  return out;
}

Samples splat(const Options& o, double seconds, Rng& rng) {
  const double tone = o.num("tone", 140);
  const double bright = o.num("bright", 1800);
  const int drips = static_cast<int>(o.num("drips", 3));
  const double decay = o.num("decay", seconds / 4);

  Samples out = silence(seconds);
  Filter lp;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i);
    lp.set(glide(bright, 200, t / (decay * 3.0)), 1.2);
    out[i] = lp.low(rng.bipolar()) * attackDecay(t, 0.002, decay) * 1.6f;
  }
  mixInto(out, thump(tone, decay, seconds), 0.0, 0.9f);
  for (int d = 0; d < drips; ++d) {
    Samples drip = silence(0.03);
    Oscillator osc(Wave::Sine);
    const double hz = rng.range(700, 1500);
    for (std::size_t i = 0; i < drip.size(); ++i) {
      const double t = timeAt(i);
      drip[i] = osc.next(glide(hz, hz * 1.8, t / 0.03)) * attackDecay(t, 0.002, 0.008);
    }
    // The floor of 0.1 s keeps the upper bound above the lower one of 0.08 s in very short sounds;
    // a 0.5 s sound scatters its drips between 0.08 s and 0.4 s.
    mixInto(out, drip, rng.range(0.08f, static_cast<float>(std::max(0.1, seconds * 0.8))), rng.range(0.15f, 0.35f));
  }
  return out;
}

Samples crash(const Options& o, double seconds, Rng& rng) {
  const int count = static_cast<int>(o.num("count", 4));
  const float splinter = static_cast<float>(o.num("splinter", 0.5));
  const float splash = static_cast<float>(o.num("splash", 0.6));

  Samples out = silence(seconds);
  for (int k = 0; k < count; ++k) {
    // The first hit lands at once at full gain and anchors the sound; the later ones are scattered
    // and weaker.
    const double at = k == 0 ? 0.0 : rng.range(0.04f, 0.35f);
    const float gain = k == 0 ? 1.0f : rng.range(0.4f, 0.8f);
    mixInto(out, thump(rng.range(110, 190), 0.08, 0.4), at, gain);
    mixInto(out, noiseBurst(rng.range(1500, 3500), 0.04, 0.25, rng), at, gain * 0.8f);
  }
  for (int k = 0; k < 20; ++k) {
    mixInto(out, shard(glide(700, 2800, rng.uniform()), 0.03 * rng.range(0.5f, 1.5f)),
            0.4 * std::pow(rng.uniform(), 1.3), splinter * rng.range(0.2f, 0.6f));
  }
  Samples wash = silence(seconds);
  Filter lp;
  for (std::size_t i = 0; i < wash.size(); ++i) {
    const double t = timeAt(i);
    lp.set(glide(3000, 500, t / seconds), 0.9);
    // Subtracting 60 ms starts the splash after the first thud, and relies on attackDecay
    // accepting times below zero.
    wash[i] = lp.low(rng.bipolar()) * attackDecay(t - 0.06, 0.08, 0.3);
  }
  mixInto(out, wash, 0.0, splash);
  saturate(out, 1.3f);
  return out;
}

Samples thunder(const Options& o, double seconds, Rng& rng) {
  const float crackLevel = static_cast<float>(o.num("crack", 1));
  const float rumbleLevel = static_cast<float>(o.num("rumble", 1));
  const double decay = o.num("decay", seconds * 0.4);

  Samples out = silence(seconds);
  // A strike is a few flickers of bright noise in the first tenth of a second.
  for (int k = 0; k < 3; ++k) {
    Samples flicker = silence(0.12);
    Filter hp;
    hp.set(1200, 0.7);
    for (std::size_t i = 0; i < flicker.size(); ++i) flicker[i] = hp.high(rng.bipolar()) * attackDecay(timeAt(i), 0.0005, 0.025);
    mixInto(out, flicker, k == 0 ? 0.0 : rng.range(0.02f, 0.12f), crackLevel * (k == 0 ? 1.0f : 0.6f));
  }
  Filter lp;
  lp.set(180, 0.8);
  BrownNoise brown;
  float flutter = 1.0f, target = 1.0f;
  const std::size_t hold = sampleCount(0.03);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i % hold == 0) target = rng.range(0.4f, 1.0f);
    // Moves 0.2 % of the way to the target on each sample, covering about 63 % of the gap in 500
    // samples. Using the target directly would make the rumble's level jump every 30 ms.
    flutter += 0.002f * (target - flutter);
    out[i] += 5.0f * rumbleLevel * lp.low(brown.next(rng)) * flutter * attackDecay(timeAt(i), 0.05, decay);
  }
  saturate(out, 1.4f);
  return out;
}

Samples click(const Options& o, double seconds, Rng& rng) {
  const double tone = o.num("tone", 1800);
  const int count = static_cast<int>(o.num("count", 1));
  const double gap = o.num("gap", 0.05);
  const double decay = o.num("decay", 0.008);
  const double tone2 = o.num("tone2", tone * 0.75);
  const float noise = static_cast<float>(o.num("noise", 0.3));

  Samples out = silence(seconds);
  for (int k = 0; k < count; ++k) {
    // A click lasts eight decays, 64 ms by default, which is longer than the default gap of 50 ms,
    // so neighbouring clicks overlap and add up.
    Samples one = silence(decay * 8.0);
    Oscillator osc(Wave::Sine);
    Filter hp;
    hp.set(3000, 0.7);
    const double hz = k == 0 ? tone : tone2;
    for (std::size_t i = 0; i < one.size(); ++i) {
      const double t = timeAt(i);
      one[i] = (osc.next(hz) + noise * hp.high(rng.bipolar())) * attackDecay(t, 0.0003, decay);
    }
    mixInto(out, one, gap * k, k == 0 ? 1.0f : 0.8f);
  }
  return out;
}

}  // namespace soundgen
