/*
 * Holds the process seed and two generators, built on first use; each is seeded from a hash of
 * that seed and its own stream name.
 */
#include "engine/platform/random.h"

#include <random>

namespace engine {
namespace {

struct Sources {
  std::uint64_t seed = 1;
  std::mt19937 strong;
  Rand48 rand48;
};

std::uint64_t mix(std::uint64_t x) {
  // splitmix64's finaliser: spreads every input bit over the whole word.
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

void reseed(Sources& sources);

Sources& sources() {
  static Sources instance = [] {
    Sources s;
    // Passes the local object, since calling sources() here would re-enter its static's
    // initialisation.
    reseed(s);
    return s;
  }();
  return instance;
}

std::uint64_t streamSeed(std::uint64_t seed, std::string_view name) {
  std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a of the name
  // Without the cast, bytes above 0x7F would sign-extend where char is signed and change the hash.
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return mix(seed ^ mix(h));
}

void reseed(Sources& s) {
  s.strong.seed(static_cast<std::uint32_t>(streamSeed(s.seed, "strong")));
  s.rand48.seed(static_cast<std::uint32_t>(streamSeed(s.seed, "rand48")));
}

}  // namespace

void setRandomSeed(std::uint64_t seed) {
  Sources& s = sources();
  // Stored first because reseed() reads it.
  s.seed = seed;
  reseed(s);
}

std::uint64_t getRandomSeed() { return sources().seed; }

// Consumes no draw, so calls may come in any order between two setRandomSeed() calls.
std::uint64_t deriveSeed(std::string_view name) { return streamSeed(sources().seed, name); }

std::uint32_t random32() { return static_cast<std::uint32_t>(sources().strong()); }

double randomUnit() { return unitFromBits(random32()); }

Rand48& sharedRand48() { return sources().rand48; }

}  // namespace engine
