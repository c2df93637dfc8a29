// Voices: a buzzing source (sawtooth plus breath) shaped by three vowel formants. Zombies groan
// with low, rasping, wobbling pitch; the old man mutters in short syllables.
#include <algorithm>
#include <cmath>
#include <string>

#include "recipes.h"

namespace soundgen {

namespace {

double timeAt(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

struct Formants {
  double f1, f2, f3;  // Hz, adult male voice
};

Formants formantsOf(char vowel) {
  switch (vowel) {
    case 'e': return {530, 1840, 2480};
    case 'i': return {270, 2290, 3010};
    case 'o': return {570, 840, 2410};
    case 'u': return {300, 870, 2240};
    default: return {730, 1090, 2440};  // 'a'
  }
}

// The defaults describe one steady 'a' lasting a second that slides down from 110 to 80 Hz; groan
// and mumble overwrite the fields before handing the plan to voice.
struct VoicePlan {
  double seconds = 1.0;
  double from = 110, to = 80;  // pitch Hz at start and end
  char vowel = 'a', vowel2 = 'a';
  double rasp = 0.4;    // 0 clean .. 1 all growl
  double wobble = 1.0;  // semitones of slow random pitch drift
  double rate = 5.0;    // Hz of that drift
  double attack = 0.08;
  double pulses = 0.0;  // syllable rate, 0 for one long sound
};

// Builds each sample in order: a pitch, a buzz at that pitch, three parallel band filters, then a
// loudness envelope. It draws from rng at every sample, so a longer plan or an added draw changes
// all the random values that follow. Zero seconds gives an empty buffer, and the loop that divides
// by plan.seconds never runs.
Samples voice(const VoicePlan& plan, Rng& rng) {
  Samples out = silence(plan.seconds);
  const Formants a = formantsOf(plan.vowel), b = formantsOf(plan.vowel2);
  Oscillator source(Wave::Saw), fry(Wave::Square);
  Filter f1, f2, f3, mouth;
  mouth.set(3200, 0.7);  // a throat is dark: keep the breath noise off the top octaves
  double drift = 0.0, driftTarget = 0.0, jitter = 0.0;
  // A new drift target is picked once per period: rate 5 gives 44100 / 5 = 8820 samples. The floor
  // of 0.1 Hz avoids dividing by zero.
  const std::size_t driftStep = std::max<std::size_t>(1, sampleCount(1.0 / std::max(plan.rate, 0.1)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = timeAt(i);
    const double u = t / plan.seconds;
    if (i % driftStep == 0) driftTarget = rng.bipolar();
    // Drift eases towards its target and covers about 98 % of the distance in one period, so the
    // pitch bends instead of stepping.
    drift += (driftTarget - drift) * (plan.rate * 4.0 / kSampleRate);
    // A random walk held within 2 % either way roughens the pitch from sample to sample.
    jitter = std::clamp(jitter + 0.002 * rng.bipolar(), -0.02, 0.02);
    const double hz = glide(plan.from, plan.to, u) * std::pow(2.0, plan.wobble * drift / 12) * (1.0 + jitter);

    const float saw = source.next(hz);
    // The saw scales the noise from nothing at -1 to full at +1, so the breath pulses in time with
    // the pitch.
    const float breath = rng.bipolar() * (0.5f + 0.5f * saw);
    const float rasp = static_cast<float>(plan.rasp);
    // Rasp trades clean buzz for breath plus a square wave an octave below.
    const float excitation = (1.0f - rasp) * saw + rasp * (1.6f * breath + 0.3f * fry.next(hz / 2));

    const double m = u;  // vowel morph
    const double q1 = 6, q2 = 9, q3 = 12;
    f1.set(a.f1 + (b.f1 - a.f1) * m, q1);
    f2.set(a.f2 + (b.f2 - a.f2) * m, q2);
    f3.set(a.f3 + (b.f3 - a.f3) * m, q3);
    // A band output peaks at about q at its centre, so dividing by q levels the three before the
    // weights 1, 0.5 and 0.25 apply.
    const float shaped = static_cast<float>(f1.band(excitation) / q1 + 0.5 * f2.band(excitation) / q2 +
                                            0.25 * f3.band(excitation) / q3);

    double level = std::min(1.0, t / std::max(plan.attack, 1e-3));
    // The last 35 % fades along a squared cosine: half level at u = 0.825, zero at u = 1.
    if (u > 0.65) level *= std::pow(std::cos((u - 0.65) / 0.35 * kPi / 2), 2.0);
    // Syllables swing the level between 0.3 and 1, starting from the low point.
    if (plan.pulses > 0) level *= 0.3 + 0.7 * (0.5 - 0.5 * std::cos(2 * kPi * plan.pulses * t));
    out[i] = mouth.low(shaped) * static_cast<float>(level);
  }
  return out;
}

// Only the first character counts, and formantsOf treats an unlisted letter as 'a'.
char vowelOption(const Options& o, const std::string& key, char fallback) {
  const std::string v = o.text(key, std::string(1, fallback));
  return v.empty() ? fallback : v[0];
}

}  // namespace

Samples groan(const Options& o, double seconds, Rng& rng) {
  VoicePlan plan;
  plan.seconds = seconds;
  // Both pitches must be above zero, because glide works on their ratio.
  plan.from = o.num("from", 110);
  plan.to = o.num("to", 80);
  plan.vowel = vowelOption(o, "vowel", 'a');
  // Falling back to the first vowel means no morph unless one is requested.
  plan.vowel2 = vowelOption(o, "vowel2", plan.vowel);
  plan.rasp = o.num("rasp", 0.4);
  plan.wobble = o.num("wobble", 1.0);
  plan.rate = o.num("rate", 5.0);
  plan.attack = o.num("attack", 0.08);
  plan.pulses = o.num("pulses", 0.0);
  return voice(plan, rng);
}

Samples mumble(const Options& o, double seconds, Rng& rng) {
  const int syllables = std::max(1, static_cast<int>(o.num("syllables", 4)));
  const double tone = o.num("tone", 130);
  const double rasp = o.num("rasp", 0.15);
  static constexpr char kVowels[] = "aeiou";

  Samples out = silence(seconds);
  const double slot = seconds / syllables;
  for (int k = 0; k < syllables; ++k) {
    VoicePlan plan;
    // A syllable is shorter than its slot, so neighbours never overlap: 2 s over 4 syllables gives
    // 0.5 s slots holding 0.3 to 0.475 s of voice.
    plan.seconds = slot * rng.range(0.6f, 0.95f);
    const double pitch = tone * rng.range(0.85f, 1.2f);
    plan.from = pitch;
    plan.to = pitch * rng.range(0.8f, 1.05f);
    plan.vowel = kVowels[rng.below(5)];
    plan.vowel2 = kVowels[rng.below(5)];
    plan.rasp = rasp;
    plan.wobble = 0.6;  // an old man's tremble
    plan.rate = 7;
    plan.attack = 0.02;
    mixInto(out, voice(plan, rng), slot * k, rng.range(0.7f, 1.0f));
  }
  return out;
}

}  // namespace soundgen
