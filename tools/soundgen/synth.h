#pragma once
// The synthesiser's building blocks. A sound is a mono buffer of float samples in -1..1 at
// kSampleRate; recipes fill it sample by sample from oscillators, a noise source, filters and
// envelopes, then the buffer helpers place, scale and fade it. Everything here is deterministic:
// the only randomness is Rng, seeded by the caller.

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;  // Hz, every file of the game
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

// xorshift64*: small, fast and identical on every machine for a given seed.
class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  std::uint64_t next();
  float uniform();                  // 0..1
  float bipolar();                  // -1..1
  float range(float lo, float hi);  // lo..hi
  int below(int n);                 // 0..n-1

 private:
  std::uint64_t state_;
};

// Seed derived from a text (a file name), so every file gets its own stable noise.
std::uint64_t seedFromText(const char* text, std::uint64_t salt);

enum class Wave { Sine, Triangle, Square, Pulse, Saw };

// Parses "sine", "triangle", "square", "pulse" (25 % duty) or "saw"; anything else is Square.
Wave waveFromName(const char* name);

// Band-limited (polyBLEP) oscillator: the phase accumulates so the pitch may change every sample.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
  float next(double hz);  // one sample at the given frequency

 private:
  Wave wave_;
  double phase_;  // 0..1
};

// Topology-preserving state-variable filter: all three outputs from one state, stable when the
// cutoff moves every sample.
class Filter {
 public:
  struct Out {
    float low, band, high;
  };
  void set(double cutoffHz, double q);  // q 0.5 (soft) .. 10 (ringing); 0.707 is flat
  Out process(float x);
  float low(float x) { return process(x).low; }
  float band(float x) { return process(x).band; }
  float high(float x) { return process(x).high; }

 private:
  double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1.414;
  double ic1_ = 0, ic2_ = 0;
};

// Brownish noise (integrated white noise with a leak): rumbles, scrapes, wind.
class BrownNoise {
 public:
  float next(Rng& rng);

 private:
  float state_ = 0.0f;
};

// Musical pitch: MIDI note number (69 = A4 = 440 Hz) to Hz.
double midiToHz(double note);
// Exponential glide from a to b as t runs 0..1 (a and b > 0): pitch sweeps sound even.
double glide(double a, double b, double t);
// Envelope: linear rise over `attack` s, then exponential fall with time constant `decay` s.
float attackDecay(double t, double attack, double decay);

// Buffer helpers.
Samples silence(double seconds);
std::size_t sampleCount(double seconds);
// Adds src into dst starting at `atSeconds`; samples past dst's end are dropped.
void mixInto(Samples& dst, const Samples& src, double atSeconds, float gain);
// Scales so the loudest sample is `peak` (a silent buffer stays silent).
void normalise(Samples& samples, float peak);
// Short linear fades at both ends, so no file starts or stops with a click.
void fadeEdges(Samples& samples, double inSeconds, double outSeconds);
// Feedback echo: `count` repeats `delay` s apart, each `feedback` times the previous.
void addEcho(Samples& samples, double delay, float feedback, int count);
// Soft saturation, used to glue loud layers together without hard clipping.
void saturate(Samples& samples, float drive);

}  // namespace soundgen
