#pragma once
// Random numbers: one seed for every random source of the game.
//
// The program's `--seed N` sets the seed before the game starts (headless runs default to a fixed
// seed so that two runs are alike; the window run defaults to a seed from the system's random
// device). Every source below is reseeded from it by `setRandomSeed`, each with its own stream
// derived from the seed and a name, so adding a source never shifts the numbers of another.
//
// What the game uses:
//   - `random32()`: the "strong" 32-bit source (the phone read the system's random device; here
//     it is a Mersenne Twister on the "strong" stream, so seeded runs repeat).
//   - `randomUnit()`: a uniform draw in [0, 1), random32() x 2^-32, the one way every module
//     turns a 32-bit draw into a fraction (`unitFromBits` for a draw made elsewhere).
//   - `sharedRand48()`: the C library's 48-bit generator, re-implemented so that it is part of
//     the seeded state (its `seed(value)` is srand48's, `next31()` lrand48's, `nextUnit()`
//     drand48's). Code that seeds it itself (with the time) gets the same numbers whenever the
//     clock reads the same, which the headless virtual clock guarantees.
//   - `deriveSeed(name)`: a seed for a generator of a module's own.

#include <cstdint>
#include <string_view>

namespace engine {

// Reseeds every source. Until the first call the seed is 1.
void setRandomSeed(std::uint64_t seed);
std::uint64_t getRandomSeed();
// A 64-bit seed for the stream `name`, fixed by the process seed and the name.
std::uint64_t deriveSeed(std::string_view name);

// Uniform 32-bit integers from the "strong" stream.
std::uint32_t random32();

// `bits` x 2^-32: a fraction in [0, 1), exact in a double, so every caller draws the same number.
constexpr double unitFromBits(std::uint32_t bits) { return static_cast<double>(bits) * 0x1p-32; }
// A uniform fraction in [0, 1) from the "strong" stream: unitFromBits(random32()).
double randomUnit();

// The rand48 family: x' = (0x5DEECE66D * x + 0xB) mod 2^48.
class Rand48 {
public:
  explicit Rand48(std::uint32_t seedValue = 0) { seed(seedValue); }
  // srand48: the high 32 bits of the state are the value, the low 16 bits 0x330E.
  void seed(std::uint32_t value) { state_ = (static_cast<std::uint64_t>(value) << 16) | 0x330Eu; }
  // lrand48: the top 31 bits of the next state, 0 .. 2^31 - 1.
  std::int32_t next31() { return static_cast<std::int32_t>(step() >> 17); }
  // drand48: the next state as a fraction in [0, 1).
  double nextUnit() { return static_cast<double>(step()) / 281474976710656.0; }

private:
  std::uint64_t step() {
    state_ = (0x5DEECE66Dull * state_ + 0xBu) & 0xFFFFFFFFFFFFull;
    return state_;
  }
  std::uint64_t state_ = 0;
};

// The game's shared 48-bit generator; `setRandomSeed` seeds it from the "rand48" stream.
Rand48& sharedRand48();

}  // namespace engine
