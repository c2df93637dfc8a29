// The song recipe: a small chiptune sequencer. It first writes the whole track as a list of
// notes (composition), then renders every note into one buffer whose end wraps round to its
// start, so release tails spill into the first beat and the loop has no seam.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "recipes.h"

namespace soundgen {

namespace {

enum class Instrument { Bass, Arp, Pad, Lead, Kick, Snare, Hat, OpenHat };

struct Note {
  double start;   // s from the top of the loop
  double length;  // s until release
  double hz;      // pitch (unused by drums)
  Instrument instrument;
  float gain;
};

struct Song {
  std::vector<int> scale;  // semitones of the mode's seven degrees
  double root;             // MIDI tonic
  double beat;             // s
  int bars;
  std::vector<int> prog;   // chord degree of each bar, cycled
  bool calm;
  Wave lead;
};

std::vector<int> scaleOf(const std::string& mode) {
  if (mode == "major") return {0, 2, 4, 5, 7, 9, 11};
  if (mode == "dorian") return {0, 2, 3, 5, 7, 9, 10};
  if (mode == "phrygian") return {0, 1, 3, 5, 7, 8, 10};
  if (mode == "harmonic") return {0, 2, 3, 5, 7, 8, 11};
  if (mode == "minor") return {0, 2, 3, 5, 7, 8, 10};
  throw std::runtime_error("unknown mode " + mode);
}

// Semitones above the tonic of a scale degree (degree 7 is the octave; negatives go below).
int semitones(const Song& song, int degree) {
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  return 12 * octave + song.scale[static_cast<std::size_t>(degree - 7 * octave)];
}

double pitchOf(const Song& song, int degree, int octaveShift) {
  return midiToHz(song.root + semitones(song, degree) + 12 * octaveShift);
}

int chordOf(const Song& song, int bar) { return song.prog[static_cast<std::size_t>(bar) % song.prog.size()]; }

// The chord tone (root, third or fifth of `chord`) nearest to a melody degree.
int nearestChordTone(int chord, int degree) {
  int best = degree, bestDistance = 99;
  for (int octave = -1; octave <= 2; ++octave) {
    for (int step : {0, 2, 4}) {
      const int candidate = chord + step + 7 * octave;
      if (std::abs(candidate - degree) < bestDistance) {
        best = candidate;
        bestDistance = std::abs(candidate - degree);
      }
    }
  }
  return best;
}

// A 4-bar melody as degrees per eighth-note slot; -1 continues the previous note, -2 rests.
using Motif = std::vector<int>;

Motif makeMotif(bool calm, Rng& rng) {
  // Rhythms in eighths: 1 starts a note, 0 holds it, 2 rests.
  static const char* const kDrive[] = {"10101110", "11101010", "10111010", "10101011", "11011010"};
  static const char* const kCalm[] = {"10001000", "10002010", "10101000", "10000010"};
  Motif motif;
  int degree = 2 + rng.below(3);
  for (int bar = 0; bar < 4; ++bar) {
    const char* rhythm = calm ? kCalm[rng.below(4)] : kDrive[rng.below(5)];
    if (bar == 3) rhythm = calm ? "10000000" : "10101000";  // phrases end on a long note
    for (int slot = 0; slot < 8; ++slot) {
      if (rhythm[slot] == '0') {
        motif.push_back(-1);
      } else if (rhythm[slot] == '2') {
        motif.push_back(-2);
      } else {
        const int move = rng.below(5) - 2;  // stepwise, now and then a leap of a third
        degree = std::clamp(degree + (move == 0 ? 1 : move), 0, 9);
        motif.push_back(degree);
      }
    }
  }
  return motif;
}

std::vector<Note> compose(const Song& song, Rng& rng) {
  std::vector<Note> notes;
  const double beat = song.beat, eighth = beat / 2, sixteenth = beat / 4, bar = 4 * beat;

  // Phrase form: A A' B A' ... with A' = A with its last bar made anew.
  const int phrases = song.bars / 4;
  const Motif a = makeMotif(song.calm, rng);
  Motif aVariant = a;
  {
    const Motif fresh = makeMotif(song.calm, rng);
    std::copy(fresh.begin() + 16, fresh.begin() + 24, aVariant.begin() + 16);
  }
  const Motif b = makeMotif(song.calm, rng);
  static const char kForm[] = "AaBaBa";

  for (int barIndex = 0; barIndex < song.bars; ++barIndex) {
    const double t0 = bar * barIndex;
    const int chord = chordOf(song, barIndex);
    const int phrase = barIndex / 4;
    const bool phraseEnd = barIndex % 4 == 3;
    const bool lastPhrase = phrase == phrases - 1;

    // Bass: eighths with octave jumps (drive) or root and fifth in halves (calm).
    if (song.calm) {
      notes.push_back({t0, 2 * beat * 0.95, pitchOf(song, chord, -2), Instrument::Bass, 0.9f});
      notes.push_back({t0 + 2 * beat, 2 * beat * 0.95, pitchOf(song, chord + 4, -2), Instrument::Bass, 0.8f});
    } else {
      static constexpr int kPattern[] = {0, 0, 7, 0, 0, 0, 7, 4};
      for (int e = 0; e < 8; ++e) {
        const double hz = pitchOf(song, chord + kPattern[e], -2);
        notes.push_back({t0 + e * eighth, eighth * 0.85, hz, Instrument::Bass, e % 2 ? 0.75f : 1.0f});
      }
    }

    // Arpeggio over the chord, and a pad under a calm track.
    const int steps = song.calm ? 8 : 16;
    const double step = song.calm ? eighth : sixteenth;
    static constexpr int kArp[] = {0, 2, 4, 7, 4, 2};
    for (int s = 0; s < steps; ++s) {
      const double hz = pitchOf(song, chord + kArp[s % 6], 0);
      notes.push_back({t0 + s * step, step * 0.8, hz, Instrument::Arp, s % 4 == 0 ? 1.0f : 0.7f});
    }
    if (song.calm) {
      for (int tone : {0, 2, 4, 6}) notes.push_back({t0, bar, pitchOf(song, chord + tone, -1), Instrument::Pad, 0.5f});
    }

    // Lead: the phrase's motif, strong beats bent onto the bar's chord.
    const char form = kForm[phrase % 6];
    const Motif& motif = form == 'A' ? a : form == 'a' ? aVariant : b;
    if (!(song.calm && phrase == 0)) {  // a calm track lets the chords speak first
      for (int slot = 0; slot < 8; ++slot) {
        int degree = motif[static_cast<std::size_t>((barIndex % 4) * 8 + slot)];
        if (degree < 0) continue;
        if (slot % 4 == 0) degree = nearestChordTone(chord, degree);
        int held = 1;
        while (slot + held < 8 && motif[static_cast<std::size_t>((barIndex % 4) * 8 + slot + held)] == -1) ++held;
        notes.push_back({t0 + slot * eighth, held * eighth * 0.9, pitchOf(song, degree, 1), Instrument::Lead, 1.0f});
      }
    }

    // Drums.
    if (song.calm) {
      notes.push_back({t0, 0.3, 0, Instrument::Kick, 0.6f});
      if (barIndex % 2 == 1) notes.push_back({t0 + 2.5 * beat, 0.3, 0, Instrument::Kick, 0.4f});
      for (int e = 1; e < 8; e += 2) notes.push_back({t0 + e * eighth, 0.05, 0, Instrument::Hat, 0.5f});
      notes.push_back({t0 + 3 * beat, 0.1, 0, Instrument::Snare, 0.35f});
    } else {
      notes.push_back({t0, 0.3, 0, Instrument::Kick, 1.0f});
      notes.push_back({t0 + 2 * beat, 0.3, 0, Instrument::Kick, 1.0f});
      if (barIndex % 2 == 1) notes.push_back({t0 + 2.5 * beat, 0.3, 0, Instrument::Kick, 0.7f});
      notes.push_back({t0 + beat, 0.15, 0, Instrument::Snare, 1.0f});
      notes.push_back({t0 + 3 * beat, 0.15, 0, Instrument::Snare, 1.0f});
      for (int e = 0; e < 8; ++e) {
        const Instrument hat = e % 2 ? Instrument::OpenHat : Instrument::Hat;
        notes.push_back({t0 + e * eighth, 0.05, 0, hat, e % 2 ? 0.6f : 0.9f});
      }
      if (phraseEnd && !lastPhrase) {  // a fill into the next phrase
        for (int s = 13; s < 16; ++s) notes.push_back({t0 + s * sixteenth, 0.1, 0, Instrument::Snare, 0.5f + 0.15f * (s - 13)});
      }
    }
  }
  return notes;
}

double timeAt(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// Plays one note; the buffer also holds its release tail.
Samples play(const Note& note, Wave leadWave, Rng& rng) {
  const double release = note.instrument == Instrument::Pad ? 0.4 : 0.05;
  Samples out = silence(note.length + release);
  const auto gate = [&](double t, double attack) {
    const double rise = std::min(1.0, t / attack);
    const double fall = t < note.length ? 1.0 : std::max(0.0, 1.0 - (t - note.length) / release);
    return rise * fall;
  };
  switch (note.instrument) {
    case Instrument::Bass: {
      Oscillator osc(Wave::Pulse);
      Filter lp;
      lp.set(900, 0.9);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        out[i] = 0.5f * lp.low(osc.next(note.hz)) * static_cast<float>(gate(t, 0.004) * (0.55 + 0.45 * std::exp(-t / 0.15)));
      }
      break;
    }
    case Instrument::Arp: {
      Oscillator osc(Wave::Pulse);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        out[i] = 0.18f * osc.next(note.hz) * static_cast<float>(gate(t, 0.003) * std::exp(-t / 0.07));
      }
      break;
    }
    case Instrument::Pad: {
      Oscillator a(Wave::Saw), b(Wave::Saw, 0.37);
      Filter lp;
      lp.set(1100, 0.7);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        out[i] = 0.1f * lp.low(a.next(note.hz * 0.997) + b.next(note.hz * 1.003)) * static_cast<float>(gate(t, 0.35));
      }
      break;
    }
    case Instrument::Lead: {
      Oscillator osc(leadWave);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        const double vibrato = 0.15 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, std::max(0.0, t - 0.15) * 4);
        const double level = gate(t, 0.008) * (0.65 + 0.35 * std::exp(-t / 0.12));
        out[i] = 0.32f * osc.next(note.hz * std::pow(2.0, vibrato / 12)) * static_cast<float>(level);
      }
      break;
    }
    case Instrument::Kick: {
      Oscillator osc(Wave::Sine);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        out[i] = 0.9f * osc.next(glide(160, 45, t / 0.12)) * attackDecay(t, 0.001, 0.12);
      }
      break;
    }
    case Instrument::Snare: {
      Oscillator body(Wave::Triangle);
      Filter band;
      band.set(1800, 0.8);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeAt(i);
        out[i] = 0.45f * band.band(rng.bipolar()) * attackDecay(t, 0.001, 0.07) +
                 0.25f * body.next(190) * attackDecay(t, 0.001, 0.04);
      }
      break;
    }
    case Instrument::Hat:
    case Instrument::OpenHat: {
      Filter hp;
      hp.set(7000, 0.7);
      const double decay = note.instrument == Instrument::Hat ? 0.015 : 0.05;
      for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.18f * hp.high(rng.bipolar()) * attackDecay(timeAt(i), 0.0005, decay);
      break;
    }
  }
  for (float& s : out) s *= note.gain;
  return out;
}

}  // namespace

Samples song(const Options& o, double seconds, Rng& rng) {
  Song plan;
  plan.scale = scaleOf(o.text("mode", "minor"));
  plan.root = o.num("root", 57);
  const double tempo = o.num("tempo", 120);
  plan.beat = 60.0 / tempo;
  plan.bars = static_cast<int>(o.num("bars", 16));
  for (double d : o.list("prog")) plan.prog.push_back(static_cast<int>(d));
  if (plan.prog.empty()) plan.prog = {0, 5, 3, 4};
  plan.calm = o.text("style", "drive") == "calm";
  plan.lead = waveFromName(o.text("lead", "square").c_str());
  if (plan.bars < 4 || plan.bars % 4 != 0) throw std::runtime_error("bars must be a multiple of 4");
  if (std::fabs(plan.bars * 4 * plan.beat - seconds) > 0.01) {
    throw std::runtime_error("bars x tempo gives " + std::to_string(plan.bars * 4 * plan.beat) + " s, not the row's seconds");
  }

  Samples out = silence(seconds);
  const std::size_t n = out.size();
  for (const Note& note : compose(plan, rng)) {
    const Samples sound = play(note, plan.lead, rng);
    const std::size_t start = sampleCount(note.start);
    for (std::size_t i = 0; i < sound.size(); ++i) out[(start + i) % n] += sound[i];
  }
  saturate(out, 1.2f);
  return out;
}

}  // namespace soundgen
