#pragma once
// What the old man says at the start of a stage (the speech bubble of the play layer).
//
// Stage 1 picks one of 9 lines by random32() mod 9; later stages one of 22 by random32() mod 22.
// "\n" breaks a line. The texts are the writers' own, spelling and spacing included: line 6 of
// the later stages has a typographic apostrophe (U+2019) and line 7 soft hyphens (U+00AD)
// around "go-round", which the label draws as nothing.

#include <string_view>

inline constexpr int kFirstStageBubbleCount = 9;
inline constexpr int kLaterStageBubbleCount = 22;

// Line `index` (0..8) for stage 1; "" outside the range.
std::string_view getFirstStageBubbleText(int index);
// Line `index` (0..21) for later stages; "" outside the range.
std::string_view getLaterStageBubbleText(int index);
// The line for `stage` drawn from the 32-bit random number `random`.
std::string_view pickBubbleText(int stage, unsigned random);
