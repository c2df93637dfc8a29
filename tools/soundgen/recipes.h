#pragma once
// Recipes: one function per family of sounds. A recipe turns a manifest row's options into
// `seconds` of samples; options it does not name keep their defaults, so one recipe covers many
// sounds (a "blast" is a pistol pop with a short decay and a bomb with a long rumble). Frequencies
// are in Hz, times in seconds, levels 0..1. render() adds what every file gets: the level is
// normalised and the edges faded.

#include <string>

#include "manifest.h"
#include "synth.h"

namespace soundgen {

using Recipe = Samples (*)(const Options& options, double seconds, Rng& rng);

// Impacts and explosions.
// blast: filtered noise burst over a falling sine thump. tone (80) thump Hz, bright (5000) noise
//   cutoff, decay (seconds/4), crack (0.5) initial click, rumble (0) low tail, q (0.8).
Samples blast(const Options& o, double seconds, Rng& rng);
// shatter: many short high partials (glass, ice). count (14), low (2500), high (7000), spread (0.15)
//   time over which pieces fall, decay (0.06) per piece, noise (0.4), thump (0.3).
Samples shatter(const Options& o, double seconds, Rng& rng);
// splat: wet hit: low-passed noise, a falling thump and drips. tone (140), bright (1800), drips (3),
//   decay (seconds/4).
Samples splat(const Options& o, double seconds, Rng& rng);
// crash: wooden breakage: thuds, splinters and a liquid splash. count (4), splinter (0.5), splash (0.6).
Samples crash(const Options& o, double seconds, Rng& rng);
// thunder: crackling strike over a fluttering rumble. crack (1), rumble (1), decay (seconds*0.4).
Samples thunder(const Options& o, double seconds, Rng& rng);
// click: UI clicks. tone (1800), count (1), gap (0.05), decay (0.008), tone2 (tone*0.75) for the
//   later clicks, noise (0.3).
Samples click(const Options& o, double seconds, Rng& rng);

// Tones.
// sweep: one oscillator gliding from..to. wave (square), from (880), to (220), attack (0.003),
//   decay (seconds*0.4), hold (0: 1 keeps the level until the last 30 %), vib (0) semitones,
//   rate (6) vibrato Hz, fm (0) index, ratio (2), noise (0), echo (0) repeats, delay (0.08),
//   feedback (0.4).
Samples sweep(const Options& o, double seconds, Rng& rng);
// notes: a chiptune phrase. root (72) MIDI note, notes (0,4,7,12) semitones, step (0.1) s per note,
//   wave (square), decay (step*1.5), slide (0) semitones per note, vib (0), octave (0) level of an
//   octave above, chord (none) semitones struck after the last note, echo/delay/feedback as sweep.
Samples notes(const Options& o, double seconds, Rng& rng);
// charge: a rising swell that may end in a blast. from (150), to (1200), rise (seconds*0.7),
//   wave (saw), blast (0), fuse (0) crackle level.
Samples charge(const Options& o, double seconds, Rng& rng);
// bubbles: rising blips. rate (12) per s, low (300), high (900), rise (0) semitones over the sound,
//   decay (0.04).
Samples bubbles(const Options& o, double seconds, Rng& rng);
// shimmer: pentatonic sparkles over a soft rising pad. root (84), rate (25), spread (2) octaves,
//   rise (12) semitones, pad (0.3), decay (0.08).
Samples shimmer(const Options& o, double seconds, Rng& rng);
// crackle: electric buzz and sparks. tone (120), rate (60) sparks per s, bright (3000), buzz (0.6),
//   decay (seconds/2).
Samples crackle(const Options& o, double seconds, Rng& rng);
// pluck: plucked string (bowstring, twang). tone (220), damp (0.996), whoosh (0.3).
Samples pluck(const Options& o, double seconds, Rng& rng);

// Noises.
// whoosh: band-passed noise whose centre glides from..to. q (1.5), peak (0.5) where the swell is
//   loudest, thud (0) and pop (0) levels of a knock and a pop at `at` (seconds*peak).
Samples whoosh(const Options& o, double seconds, Rng& rng);
// scrape: rough rumbling slide. tone (300), q (1.2), rough (0.7), shape (even | in | out), thud (0)
//   level of a stop near the end.
Samples scrape(const Options& o, double seconds, Rng& rng);
// chew: repeated bites or licks. style (chomp | lick), rate (3) per s, tone (200).
Samples chew(const Options& o, double seconds, Rng& rng);

// Voices.
// groan: a formant voice. from (110), to (80) pitch Hz, vowel and vowel2 (a, e, i, o, u) it morphs
//   between, rasp (0.4), wobble (1) semitones, rate (5) wobble Hz, attack (0.08), pulses (0)
//   syllables per s.
Samples groan(const Options& o, double seconds, Rng& rng);
// mumble: an old man's muttering. syllables (4), tone (130), rasp (0.15).
Samples mumble(const Options& o, double seconds, Rng& rng);

// Music.
// song: a looping chiptune track (music.cpp): bass, arpeggio, pad, a generated lead and noise
//   drums over a chord progression, one chord per bar. root (57) MIDI tonic, mode (minor | major |
//   dorian | phrygian | harmonic), tempo (120) beats per minute, bars (16) of 4 beats, which must
//   fill `seconds` exactly, prog (0,5,3,4) scale degrees of the chords, style (drive | calm),
//   lead (square) wave of the melody.
Samples song(const Options& o, double seconds, Rng& rng);

// The recipe of that name, or nullptr.
Recipe findRecipe(const std::string& name);

// Renders a manifest row: its recipe, seeded from the row's name (and option seed), normalised
// to `peak` and faded at the edges. Throws std::runtime_error for an unknown recipe.
Samples render(const ManifestEntry& entry);

}  // namespace soundgen
