// Tonal recipes: zaps and lasers, chiptune phrases, charge-ups, bubbles, sparkles, electric
// crackle and plucked strings.
#include <algorithm>
#include <cmath>
#include <vector>

#include "recipes.h"

namespace soundgen {

namespace {

// Builds pitched sounds by stepping oscillators, or a delay line for the string, and shaping their
// level over time. sweep, charge, crackle and pluck fill one buffer in a single loop, while notes,
// bubbles and shimmer mix in short pieces at their start times. charge can also append a blast
// from the impact recipes. Oscillators, filters and the delay line keep state between samples, so
// each loop has to run in order; echo is added last, over the finished sound.
double timeAt(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// Level over a whole sound: attack, then either an exponential fall or a hold with a release
// over the last 30 %.
float shapedLevel(double t, double seconds, double attack, double decay, bool hold) {
  if (!hold) return attackDecay(t, attack, decay);
  // The lower limit on attack avoids dividing by zero when attack is 0.
  const double rise = std::min(1.0, t / std::max(attack, 1e-4));
  const double u = t / seconds;
  const double release = u < 0.7 ? 1.0 : std::cos((u - 0.7) / 0.3 * kPi / 2);
  return static_cast<float>(rise * release);
}

// One plucked chip note with optional downward slide and vibrato.
Samples chipNote(Wave wave, double hz, double length, double decay, double slide, double vib) {
  Samples out = silence(length);
  Oscillator osc(wave);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i);
    // bend is in semitones: a slide of -12 ends the note an octave lower and a positive slide
    // rises. The vibrato fades in over the first 0.2 s, so the start of the note is in tune.
    const double bend = slide * t / length + vib * std::sin(2 * kPi * 6 * t) * std::min(1.0, t * 5);
    out[i] = osc.next(hz * std::pow(2.0, bend / 12)) * attackDecay(t, 0.004, decay);
  }
  // Notes can be cut while still sounding, so the end is faded; very short ones fade over a
  // quarter of their length instead of 6 ms.
  fadeEdges(out, 0.0, std::min(0.006, length / 4));
  return out;
}

}  // namespace

Samples sweep(const Options& o, double seconds, Rng& rng) {
  const Wave wave = waveFromName(o.text("wave", "square").c_str());
  const double from = o.num("from", 880);
  const double to = o.num("to", 220);
  const double attack = o.num("attack", 0.003);
  const double decay = o.num("decay", seconds * 0.4);
  const bool hold = o.num("hold", 0) != 0;
  const double vib = o.num("vib", 0);
  const double rate = o.num("rate", 6);
  const double fm = o.num("fm", 0);
  const double ratio = o.num("ratio", 2);
  const float noise = static_cast<float>(o.num("noise", 0));
  const int echo = static_cast<int>(o.num("echo", 0));

  Samples out = silence(seconds);
  Oscillator osc(wave), mod(Wave::Sine);
  Filter hp;
  hp.set(1500, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i);
    double hz = glide(from, to, t / seconds) * std::pow(2.0, vib * std::sin(2 * kPi * rate * t) / 12);
    // The modulator follows the carrier, so the timbre keeps its character as the pitch glides.
    // With fm above 1 the result can go negative, which is why the next line holds the
    // oscillator's frequency at 1 Hz or more.
    hz *= 1.0 + fm * mod.next(hz * ratio);
    const float s = osc.next(std::max(hz, 1.0)) + noise * hp.high(rng.bipolar());
    out[i] = s * shapedLevel(t, seconds, attack, decay, hold);
  }
  if (echo > 0) addEcho(out, o.num("delay", 0.08), static_cast<float>(o.num("feedback", 0.4)), echo);
  return out;
}

// Nothing here is random, so the phrase depends only on the options and the length.
Samples notes(const Options& o, double seconds, Rng&) {
  const double root = o.num("root", 72);
  std::vector<double> steps = o.list("notes");
  if (steps.empty()) steps = {0, 4, 7, 12};
  const double step = o.num("step", 0.1);
  const Wave wave = waveFromName(o.text("wave", "square").c_str());
  const double decay = o.num("decay", step * 1.5);
  const double slide = o.num("slide", 0);
  const double vib = o.num("vib", 0);
  const float octave = static_cast<float>(o.num("octave", 0));
  const std::vector<double> chord = o.list("chord");

  Samples out = silence(seconds);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const double at = step * static_cast<double>(k);
    if (at >= seconds) break;
    const bool last = k + 1 == steps.size() && chord.empty();
    // Inner notes last 1.2 steps and so overlap the next one: 0.12 s at a step of 0.1 s. The last
    // note rings to the end, unless a chord follows it.
    const double length = last ? seconds - at : std::min(seconds - at, step * 1.2);
    const double hz = midiToHz(root + steps[k]);
    mixInto(out, chipNote(wave, hz, length, last ? decay * 2 : decay, slide, vib), at, 0.6f);
    if (octave > 0) mixInto(out, chipNote(Wave::Pulse, hz * 2, length, decay, slide, vib), at, 0.6f * octave);
  }
  const double chordAt = step * static_cast<double>(steps.size());
  for (double c : chord) {
    // The chord notes share one start, so if it is past the end the whole chord is dropped.
    if (chordAt >= seconds) break;
    mixInto(out, chipNote(wave, midiToHz(root + c), seconds - chordAt, decay * 3, 0, vib), chordAt, 0.35f);
  }
  if (o.num("echo", 0) > 0) {
    addEcho(out, o.num("delay", 0.08), static_cast<float>(o.num("feedback", 0.4)), static_cast<int>(o.num("echo", 0)));
  }
  return out;
}

Samples charge(const Options& o, double seconds, Rng& rng) {
  const double from = o.num("from", 150);
  const double to = o.num("to", 1200);
  const double rise = std::min(o.num("rise", seconds * 0.7), seconds);
  const Wave wave = waveFromName(o.text("wave", "saw").c_str());
  const float blastLevel = static_cast<float>(o.num("blast", 0));
  const float fuse = static_cast<float>(o.num("fuse", 0));

  Samples out = silence(seconds);
  Oscillator osc(wave), sub(Wave::Sine);
  Filter lp, hp;
  hp.set(4000, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i);
    const double u = std::min(t / rise, 1.0);
    // The wobble speeds up as the charge builds.
    const double hz = glide(from, to, u) * (1.0 + 0.02 * std::sin(2 * kPi * (4 + 20 * u) * t));
    lp.set(600 + 5000 * u, 1.5);
    // The level grows with the square of the progress, 0.4 halfway and 1 at the end of the rise.
    // The fall after it starts from a factor of 1, so the level does not jump.
    double level = 0.2 + 0.8 * u * u;
    if (t > rise) level *= std::exp(-(t - rise) / 0.05);
    float s = 0.6f * lp.low(osc.next(hz)) + 0.4f * sub.next(hz / 2);
    // About 2 % of samples get a spark. With fuse 0 the check stops before drawing, so turning the
    // fuse on also changes the random numbers a following blast receives.
    if (fuse > 0 && rng.uniform() < 0.02f) s += fuse * hp.high(rng.bipolar()) * 4.0f;
    out[i] = s * static_cast<float>(level);
  }
  if (blastLevel > 0 && rise < seconds) {
    Options boom = Options::parse("tone=60 bright=3500 rumble=0.6 crack=0.8");
    // The blast gets only the time left, and its decay scales with that: 1 s with the default rise
    // leaves 0.3 s and a decay of 75 ms.
    mixInto(out, blast(boom, seconds - rise, rng), rise, blastLevel * 1.5f);
  }
  return out;
}

Samples bubbles(const Options& o, double seconds, Rng& rng) {
  const double rate = o.num("rate", 12);
  const double low = o.num("low", 300);
  const double high = o.num("high", 900);
  const double rise = o.num("rise", 0);
  const double decay = o.num("decay", 0.04);

  Samples out = silence(seconds);
  for (double at = 0.0; at < seconds - decay; at += rng.range(0.3f, 1.7f) / rate) {
    const double hz = glide(low, high, rng.uniform()) * std::pow(2.0, rise * at / seconds / 12);
    Samples blip = silence(decay * 3);
    Oscillator osc(Wave::Sine);
    for (std::size_t i = 0; i < blip.size(); ++i) {
      const double t = timeAt(i);
      blip[i] = osc.next(glide(hz, hz * 1.8, t / (decay * 3))) * attackDecay(t, 0.003, decay);
    }
    mixInto(out, blip, at, rng.range(0.4f, 1.0f));
  }
  return out;
}

Samples shimmer(const Options& o, double seconds, Rng& rng) {
  const double root = o.num("root", 84);
  const double rate = o.num("rate", 25);
  const double spread = o.num("spread", 2);
  const double rise = o.num("rise", 12);
  const float pad = static_cast<float>(o.num("pad", 0.3));
  const double decay = o.num("decay", 0.08);
  constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

  Samples out = silence(seconds);
  for (double at = 0.0; at < seconds * 0.9; at += rng.range(0.3f, 1.7f) / rate) {
    const int octave = rng.below(static_cast<int>(std::max(1.0, spread)));
    // Halfway through, root 84 with octave 1, scale step 7 and rise 12 gives 84 + 12 + 7 + 6 =
    // 109.
    const double note = root + 12 * octave + kPentatonic[rng.below(5)] + rise * at / seconds;
    Samples sparkle = silence(decay * 4);
    Oscillator osc(Wave::Sine);
    const double hz = midiToHz(note);
    for (std::size_t i = 0; i < sparkle.size(); ++i) sparkle[i] = osc.next(hz) * attackDecay(timeAt(i), 0.002, decay);
    mixInto(out, sparkle, at, rng.range(0.3f, 0.7f));
  }
  Oscillator a(Wave::Triangle), b(Wave::Triangle);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i);
    const double hz = midiToHz(root - 12 + rise * t / seconds);
    const double swell = std::sin(kPi * t / seconds);
    out[i] += pad * static_cast<float>(swell) * 0.5f * (a.next(hz) + b.next(hz * 1.5));
  }
  return out;
}

Samples crackle(const Options& o, double seconds, Rng& rng) {
  const double tone = o.num("tone", 120);
  const double rate = o.num("rate", 60);
  const double bright = o.num("bright", 3000);
  const float buzz = static_cast<float>(o.num("buzz", 0.6));
  const double decay = o.num("decay", seconds / 2);

  Samples out = silence(seconds);
  Oscillator osc(Wave::Saw);
  Filter spark;
  spark.set(bright, 2.0);
  bool gateOpen = true;
  std::size_t gateLeft = 0;
  double sparkLeft = 0.0, drift = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i);
    if (gateLeft == 0) {  // the arc flickers on and off every few milliseconds
      gateOpen = rng.uniform() < 0.7f;
      // At least 4 ms, so the unsigned counter is above 0 before the decrement below; 0 would wrap
      // round to a huge count.
      gateLeft = sampleCount(rng.range(0.004f, 0.02f));
      drift = rng.range(-0.25f, 0.25f);
    }
    --gateLeft;
    // A chance of rate / kSampleRate per sample averages rate new sparks a second, slightly fewer
    // because none can start while one is still sounding.
    if (sparkLeft <= 0.0 && rng.uniform() < rate / kSampleRate) sparkLeft = rng.range(0.002f, 0.006f);
    float s = gateOpen ? buzz * osc.next(tone * (1.0 + drift)) : 0.0f;
    if (sparkLeft > 0.0) {
      s += 2.0f * spark.band(rng.bipolar());
      sparkLeft -= 1.0 / kSampleRate;
    }
    out[i] = s * attackDecay(t, 0.002, decay);
  }
  return out;
}

Samples pluck(const Options& o, double seconds, Rng& rng) {
  const double tone = o.num("tone", 220);
  const float damp = static_cast<float>(o.num("damp", 0.996));
  const float swish = static_cast<float>(o.num("whoosh", 0.3));

  // Karplus-Strong: a noise-filled delay line one period long, averaged as it circulates.
  std::vector<float> line(std::max<std::size_t>(2, static_cast<std::size_t>(kSampleRate / tone)));
  for (float& s : line) s = rng.bipolar();
  Samples out = silence(seconds);
  Filter hp;
  hp.set(2500, 0.7);
  std::size_t pos = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t nextPos = (pos + 1) % line.size();
    const float s = line[pos];
    // Averaging neighbours wears away high partials first, and damp takes a further 0.4 % per lap
    // by default. s has to be read before this, since the slot is overwritten here. A higher tone
    // has a shorter line and more laps a second, so it dies sooner.
    line[pos] = damp * 0.5f * (line[pos] + line[nextPos]);
    pos = nextPos;
    const double t = timeAt(i);
    const float air = t < 0.12 ? swish * hp.high(rng.bipolar()) * static_cast<float>(std::sin(kPi * t / 0.12)) : 0.0f;
    out[i] = s + air;
  }
  return out;
}

}  // namespace soundgen
