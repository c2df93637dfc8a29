/*
 * Generates and shapes sound one sample at a time, then edits whole buffers in place. Oscillator,
 * Filter and BrownNoise carry state between calls, so each sounding voice needs its own instances,
 * called once per sample in time order. Rng is passed in by the caller, and its sequence depends
 * on how many draws came before. Times in seconds become buffer positions through sampleCount, so
 * the buffer helpers round alike.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace soundgen {

// A zero state would stay zero through every shift and xor, so seed 0 is replaced.
Rng::Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

std::uint64_t Rng::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545F4914F6CDD1Dull;
}

// The top 24 bits fit a float exactly, so the result can reach 0 but never 1.
float Rng::uniform() { return static_cast<float>(next() >> 40) / static_cast<float>(1u << 24); }
float Rng::bipolar() { return uniform() * 2.0f - 1.0f; }
float Rng::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
// With n of 1 or less the generator does not advance, so such a call leaves later draws unchanged.
int Rng::below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

std::uint64_t seedFromText(const char* text, std::uint64_t salt) {
  // FNV-1a, then one splitmix64 round so that similar names give unrelated seeds.
  std::uint64_t h = 0xcbf29ce484222325ull ^ salt;
  for (const char* c = text; *c; ++c) {
    // The cast keeps bytes above 127 from being sign-extended, which would make the hash depend on
    // the platform's char.
    h ^= static_cast<unsigned char>(*c);
    h *= 0x100000001b3ull;
  }
  h += 0x9E3779B97F4A7C15ull;
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

Wave waveFromName(const char* name) {
  if (std::strcmp(name, "sine") == 0) return Wave::Sine;
  if (std::strcmp(name, "triangle") == 0) return Wave::Triangle;
  if (std::strcmp(name, "pulse") == 0) return Wave::Pulse;
  if (std::strcmp(name, "saw") == 0) return Wave::Saw;
  return Wave::Square;
}

namespace {

// Correction that removes most of the aliasing of a hard edge at phase 0 (t in 0..1, dt = step).
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::next(double hz) {
  // Keeping the step below half a cycle lets one subtraction wrap the phase. Zero or negative hz
  // freezes it, and polyBlep then returns 0 without dividing by dt.
  const double dt = std::clamp(hz / kSampleRate, 0.0, 0.49);
  double v = 0.0;
  switch (wave_) {
    case Wave::Sine:
      v = std::sin(2.0 * kPi * phase_);
      break;
    case Wave::Triangle:
      v = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
      break;
    case Wave::Square:
    case Wave::Pulse: {
      const double duty = wave_ == Wave::Square ? 0.5 : 0.25;
      v = phase_ < duty ? 1.0 : -1.0;
      v += polyBlep(phase_, dt);
      // The falling edge sits at phase duty, so the phase is shifted to bring that point to 0:
      // with duty 0.25, 0.25 + 0.75 wraps to 0.
      v -= polyBlep(std::fmod(phase_ + 1.0 - duty, 1.0), dt);
      break;
    }
    case Wave::Saw:
      // The saw drops at the wrap where the square rises, hence the opposite sign.
      v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(v);
}

// Only coefficients change here; the state in ic1_ and ic2_ survives, so a moving cutoff causes no
// restart. The upper clamp keeps tan away from its pole at half the sample rate. Call this before
// process, since the initial coefficients pass nothing to low or band.
void Filter::set(double cutoffHz, double q) {
  const double fc = std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
  const double g = std::tan(kPi * fc / kSampleRate);
  k_ = 1.0 / std::max(q, 0.1);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

// Each call advances the state, so low, band and high on one filter must not be combined for the
// same sample; take the outputs from a single call instead.
Filter::Out Filter::process(float x) {
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

float BrownNoise::next(Rng& rng) {
  // The leak bounds the state at 0.15 / 0.015 = 10, so output can exceed 1 and may need scaling.
  state_ = 0.985f * state_ + 0.15f * rng.bipolar();
  return state_;
}

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Equal times give equal pitch ratios: 110 to 80 passes 93.8 at the midpoint, not 95.
double glide(double a, double b, double t) { return a * std::pow(b / a, std::clamp(t, 0.0, 1.0)); }

float attackDecay(double t, double attack, double decay) {
  if (t < 0.0) return 0.0f;
  // A zero attack never gets here, so the division is skipped and the sound starts at full level.
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / std::max(decay, 1e-4)));
}

std::size_t sampleCount(double seconds) {
  return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

Samples silence(double seconds) { return Samples(sampleCount(seconds), 0.0f); }

void mixInto(Samples& dst, const Samples& src, double atSeconds, float gain) {
  const std::size_t start = sampleCount(atSeconds);
  for (std::size_t i = 0; i < src.size() && start + i < dst.size(); ++i) dst[start + i] += gain * src[i];
}

void normalise(Samples& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Near-silent buffers are left alone, as the gain would be enormous or infinite.
  if (loudest < 1e-9f) return;
  const float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

void fadeEdges(Samples& samples, double inSeconds, double outSeconds) {
  const std::size_t n = samples.size();
  const std::size_t in = std::min(n, sampleCount(inSeconds));
  const std::size_t out = std::min(n, sampleCount(outSeconds));
  for (std::size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  // Counting back from the end makes the very last sample zero. Where the fades overlap in a short
  // buffer, both apply.
  for (std::size_t i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void addEcho(Samples& samples, double delay, float feedback, int count) {
  const std::size_t step = sampleCount(delay);
  if (step == 0) return;
  // Repeats read from an untouched copy, otherwise each would echo the earlier ones again. Delay
  // 0.25 s with feedback 0.5 adds copies at 11025 and 22050 samples with gains 0.5 and 0.25.
  const Samples dry = samples;
  float gain = feedback;
  for (int r = 1; r <= count; ++r, gain *= feedback) {
    const std::size_t offset = step * static_cast<std::size_t>(r);
    for (std::size_t i = 0; i + offset < samples.size(); ++i) samples[i + offset] += gain * dry[i];
  }
}

void saturate(Samples& samples, float drive) {
  // Dividing by tanh(drive) keeps an input of 1 at 1 while lifting quieter ones: at drive 2, 0.5
  // becomes about 0.79.
  const float norm = 1.0f / std::tanh(drive);
  for (float& s : samples) s = std::tanh(drive * s) * norm;
}

}  // namespace soundgen
