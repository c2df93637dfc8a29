#pragma once
// MP3 encoding with LAME: mono, constant bit rate, at the synthesiser's sample rate. The first
// frame carries LAME's "Info" tag (encoder delay and padding, no dates), which lets decoders
// trim the encoder's silence so effects start at once and music loops without a gap. No ID3
// tag is written, so the same samples always give the same bytes.

#include <cstdint>
#include <vector>

#include "synth.h"

namespace soundgen {

// Encodes at `kbps` (e.g. 64 for effects, 96 for music); throws std::runtime_error on failure.
std::vector<std::uint8_t> encodeMp3(const Samples& samples, int kbps);

}  // namespace soundgen
