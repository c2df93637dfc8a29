// Building blocks of the effects: bursts, glows, rings, puffs, bolts and flying bits.
//
// Effects share the characters' flat style: solid shapes with an outline in a darker shade of
// their own colour rather than black, and a soft glow behind the bright ones. Animations move
// these shapes with the frame's progress t (0..1).
#pragma once

#include "draw/toolkit.h"

namespace artgen {

enum class Bit { Dot, Shard, Drop, Bone, Star, Flame, Bubble, Spark };

// A pointed star (points >= 3) between radii inner and outer, rotated by `rot`.
void starBurst(Pen& pen, double cx, double cy, double outer, double inner, int points, double rot,
               Color fill, double alpha);
// A soft round glow fading to nothing at r.
void glowDisc(Pen& pen, double cx, double cy, double r, Color c, double alpha);
// A ring of radius r and the given width.
void ringWave(Pen& pen, double cx, double cy, double r, double width, Color c, double alpha);
// A cloud of overlapping round puffs; `seed` decides their layout.
void puffCloud(Pen& pen, double cx, double cy, double r, Color c, double alpha, std::uint64_t seed,
               int lobes = 7, bool outline = true);
// A jagged bolt from a to b with a white core.
void lightning(Pen& pen, Point a, Point b, int segments, double jitter, Color c, double width,
               double alpha, Rng& rng);
// `count` bits flying out from the centre: at t they have gone `reach` x t and shrink/fade.
void flyingBits(Pen& pen, double cx, double cy, double t, int count, double reach, double size,
                Color c, Bit shape, std::uint64_t seed);

}  // namespace artgen
