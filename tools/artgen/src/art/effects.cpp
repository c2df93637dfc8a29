// Effects of the old man, the barrel, the zombies and the three power-ups: puffs, splats,
// glows, rings, streaks, the nuke and the thunder strike. Colours come from the manifest
// ("color=rrggbb") where one routine serves several effects.
#include "art/effect_shapes.h"
#include "draw/registry.h"

#include <cmath>

namespace artgen {

namespace {

Color colorOf(const Params& p, std::uint32_t fallback) { return Color::hex(p.hex("color", fallback)); }

double cx(const Pen& p) { return p.w() / 2; }
double cy(const Pen& p) { return p.h() / 2; }
// The smaller side decides, so a circle of this radius around the centre fits the frame: 100 x 60
// gives 30.
double half(const Pen& p) { return std::min(p.w(), p.h()) / 2; }

// The seed is the hash of the frame's name, so differently named frames get their own layout.
// Lobes reach at most 1.1 times the radius, here 0.88 of half, which keeps the puff inside the
// frame.
void drawPuff(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  puffCloud(pen, cx(pen), cy(pen), half(pen) * 0.8, colorOf(p, 0xc8c2b4), 0.9, hashName(frameSpec.name), 6, false);
}

void drawImpact(Pen& pen, const Params& p, const FrameSpec&) {
  Color c = colorOf(p, 0xfff1b0);
  glowDisc(pen, cx(pen), cy(pen), half(pen), c, 0.8);
  starBurst(pen, cx(pen), cy(pen), half(pen) * 0.9, half(pen) * 0.4, 8, 0.2, c, 1);
  starBurst(pen, cx(pen), cy(pen), half(pen) * 0.5, half(pen) * 0.25, 6, 0.5, Color::hex(0xffffff), 1);
}

// A dark blot of overlapping circles grows under a brighter centre, with drops thrown over both.
// The blot's seed depends on the "seed" parameter and not on the frame, so its lobes keep their
// directions while r and d grow.
void drawBlood(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  Color red = Color::hex(0xc81818);
  Rng rng(static_cast<std::uint64_t>(p.num("seed", 1)) * 977);
  double r = half(pen) * (0.35 + 0.45 * smooth(t));
  pen.circle(cx(pen), cy(pen), r * 0.7);
  for (int i = 0; i < 7; ++i) {
    double a = rng.range(0, 2 * kPi), d = r * rng.range(0.5, 1.0) * (0.5 + 0.5 * t);
    pen.circle(cx(pen) + std::cos(a) * d, cy(pen) + std::sin(a) * d, r * rng.range(0.15, 0.32));
  }
  pen.fill(red.shade(-0.3));
  pen.circle(cx(pen) - r * 0.15, cy(pen) - r * 0.15, r * 0.5);
  pen.fill(red);
  // Time starts at 0.3, so the drops are already clear of the centre in the first frame. Frames
  // whose names share their first 11 characters share the drop paths; a shorter name is hashed
  // whole.
  flyingBits(pen, cx(pen), cy(pen), 0.3 + 0.7 * t, 6, half(pen) * 0.95, half(pen) * 0.1, red, Bit::Drop, hashName(frameSpec.name.substr(0, 11)));
}

// The ring widens from 0.3 to 0.9 of half while its stroke thins from 8 to 4. Glow and ring share
// one alpha, whose fade is timed over the second half of the animation; the stars fade by
// flyingBits' own rule.
void drawRing(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  Color c = colorOf(p, 0xffd23a);
  double alpha = 1 - smooth((t - 0.5) / 0.5);
  glowDisc(pen, cx(pen), cy(pen), half(pen) * (0.5 + 0.45 * t), c, 0.6 * alpha);
  ringWave(pen, cx(pen), cy(pen), half(pen) * (0.3 + 0.6 * t), 4 + 4 * (1 - t), c, alpha);
  flyingBits(pen, cx(pen), cy(pen), t, 10, half(pen) * 0.9, half(pen) * 0.08, c, Bit::Star, 99);
}

void drawPuffBurst(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  Color c = colorOf(p, 0x8fcf4f);
  double alpha = 1 - smooth((t - 0.45) / 0.55);
  // The fixed seed makes this one cloud that swells from 0.35 to 0.9 of half. A new seed per frame
  // would make the lobes jump about.
  puffCloud(pen, cx(pen), cy(pen), half(pen) * (0.35 + 0.55 * smooth(t)), c, alpha, 5, 8, true);
  flyingBits(pen, cx(pen), cy(pen), t, 8, half(pen), half(pen) * 0.12, c.shade(0.3), Bit::Bubble, 6);
}

void drawWisp(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  // A smoke curl rising and thinning, looping.
  double t = frameSpec.loop();
  Color c = colorOf(p, 0xa4b894);
  for (int i = 0; i < 3; ++i) {
    // Three puffs run a third of a cycle apart: at t = 0.5 they stand at u = 0.5, 0.83 and 0.17.
    double u = std::fmod(t + i / 3.0, 1.0);
    double y = pen.h() * (0.85 - 0.7 * u);
    double x = cx(pen) + std::sin(u * 2 * kPi + i) * pen.w() * 0.2;
    double r = pen.w() * (0.16 + 0.18 * u);
    pen.circle(x, y, r);
    // The sine is zero at both ends of u, so a puff is invisible at the moment it wraps from the
    // top back to the bottom.
    pen.fill(c.withAlpha(0.75 * std::sin(u * kPi)));
  }
}

void drawSparkles(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  Color c = colorOf(p, 0x8affd8);
  glowDisc(pen, cx(pen), cy(pen), half(pen) * (0.4 + 0.6 * t), c, 0.55 * (1 - t));
  ringWave(pen, cx(pen), cy(pen), half(pen) * 0.85 * smooth(t), 3 * (1 - t) + 1, c, 1 - t);
  flyingBits(pen, cx(pen), cy(pen), t, 14, half(pen) * 0.95, half(pen) * 0.12, c, Bit::Star, 17);
  // The white stars run at 0.8 of the time and to a shorter reach, so they trail the coloured ones
  // and have not finished fading when t reaches 1.
  flyingBits(pen, cx(pen), cy(pen), t * 0.8, 8, half(pen) * 0.6, half(pen) * 0.08, Color::hex(0xffffff), Bit::Star, 18);
}

void drawEnergyBurst(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  Color beer = Color::hex(0xffc82a);
  glowDisc(pen, cx(pen), cy(pen), half(pen) * (0.5 + 0.5 * t), beer, 0.8 * (1 - 0.6 * t));
  for (int i = 0; i < 12; ++i) {
    // Twelve rays 30 degrees apart, all turning together by 0.6 radians over the animation. Their
    // inner ends move from 0.15 to 0.45 of half and their outer ends from 0.45 to 0.95, so the
    // rays lengthen as they leave.
    double a = i * kPi / 6 + t * 0.6;
    double r0 = half(pen) * (0.15 + 0.3 * t), r1 = half(pen) * (0.45 + 0.5 * t);
    pen.limb({cx(pen) + std::cos(a) * r0, cy(pen) + std::sin(a) * r0},
             {cx(pen) + std::cos(a) * r1, cy(pen) + std::sin(a) * r1}, 5 * (1 - t) + 1, beer.withAlpha(1 - t), 0);
  }
  flyingBits(pen, cx(pen), cy(pen), t, 12, half(pen), half(pen) * 0.09, beer, Bit::Drop, 3);
}

void drawGather(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  // Sparks spiralling into the barrel, brighter as they gather; the last frames flash.
  double t = frameSpec.progress();
  Color c = Color::hex(0xffd23a);
  glowDisc(pen, cx(pen), cy(pen), half(pen) * (0.3 + 0.3 * t), c, 0.4 + 0.5 * t);
  Rng rng(41);
  for (int i = 0; i < 16; ++i) {
    double a0 = rng.range(0, 2 * kPi), speed = rng.range(0.7, 1.2);
    // Each spark repeats its inward trip at its own speed and phase. With t = 0.5, speed 1 and
    // phase 0.3 the sum is 1.55, so u = 0.55 and the spark sits at 0.51 of half. The fixed seed
    // keeps those values the same in every frame.
    double u = std::fmod(t * 2.5 * speed + rng.unit(), 1.0);
    double d = half(pen) * (0.95 - 0.8 * u);
    double a = a0 + u * 2.5;
    Pen::Saved s(pen);
    pen.translate(cx(pen) + std::cos(a) * d, cy(pen) + std::sin(a) * d);
    // The streak is drawn along y, so the extra quarter turn lays it along the radius, pointing at
    // the centre.
    pen.rotate(a + kPi / 2);
    pen.limb({0, -6}, {0, 6}, 3, c.withAlpha(0.3 + 0.7 * u), 0);
  }
  // With a count of 8 the flash shows from index 6 on; the index also turns the star a little from
  // frame to frame.
  if (frameSpec.index >= frameSpec.count - 2) {
    starBurst(pen, cx(pen), cy(pen), half(pen) * 0.7, half(pen) * 0.3, 10, 0.1 * frameSpec.index, Color::hex(0xfff6c0), 0.9);
  }
}

void drawShockRing(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  Color c = Color::hex(0xff9a2a);
  double alpha = 1 - smooth((t - 0.4) / 0.6);
  glowDisc(pen, cx(pen), cy(pen), half(pen) * (0.2 + 0.8 * t), Color::hex(0xffe0a0), 0.5 * alpha);
  // Both rings use the same easing, but this one travels to 0.95 of half and the paler one below
  // to 0.7, so the gap between them opens as they spread.
  ringWave(pen, cx(pen), cy(pen), half(pen) * (0.15 + 0.8 * smooth(t)), 10 * (1 - t) + 2, c, alpha);
  ringWave(pen, cx(pen), cy(pen), half(pen) * (0.1 + 0.6 * smooth(t)), 4 * (1 - t) + 1, Color::hex(0xfff0b0), alpha * 0.8);
}

void drawDustRing(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  Color dust = Color::hex(0xcbb894);
  double alpha = 1 - smooth((t - 0.3) / 0.7);
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4 + 0.3;
    double d = half(pen) * (0.2 + 0.55 * smooth(t));
    // The vertical offset is squashed to 0.7, which makes the ring an ellipse, as if lying on the
    // ground. Using i as the seed gives each puff its own shape and keeps it through the
    // animation.
    puffCloud(pen, cx(pen) + std::cos(a) * d, cy(pen) + std::sin(a) * d * 0.7, half(pen) * (0.18 + 0.1 * t), dust, alpha,
              static_cast<std::uint64_t>(i), 5, false);
  }
}

// The picture is the same for every frame; style alone picks the variant. It seeds the layout,
// cuts the count to 4 for style 2 and lowers the thickest line from a seventh to a tenth of the
// height for style 3.
void drawStreak(Pen& pen, const Params& p, const FrameSpec&) {
  int style = static_cast<int>(p.num("style", 1));
  Rng rng(static_cast<std::uint64_t>(style) * 13);
  int lines = style == 2 ? 4 : 9;
  for (int i = 0; i < lines; ++i) {
    double y = pen.h() * rng.range(0.1, 0.9), len = pen.w() * rng.range(0.4, 1.0);
    // len is at most the frame width, so the start range is never negative and the line ends
    // inside the frame. The thickness range needs a height above 10.5, or 15 for style 3, to stay
    // in order.
    double x = rng.range(0, pen.w() - len), th = rng.range(1.5, pen.h() / (style == 3 ? 10.0 : 7.0));
    pen.roundRect(x, y - th / 2, len, th, th / 2);
    pen.fillLinear(x, 0, x + len, 0, Color::hex(0xffffff, 0), Color::hex(0xffffff, 0.9));
  }
}

void drawAbsorb(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  Color c = colorOf(p, 0xffd23a);
  glowDisc(pen, cx(pen), cy(pen), half(pen) * (0.9 - 0.5 * t), c, 0.7 * (1 - 0.5 * t));
  // Passing 1 - t plays the burst backwards: drops start far out, small and faint, then grow and
  // brighten on their way to the centre.
  flyingBits(pen, cx(pen), cy(pen), 1 - t, 10, half(pen) * 0.9, half(pen) * 0.1, c, Bit::Drop, 23);
}

void drawPaperBits(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  // Samples the middle of each frame's time slot: a count of 4 gives 0.125, 0.375, 0.625 and 0.875
  // for indexes 1 to 4, so no frame falls on the very start or end. Index 0 would give a negative
  // t, which flyingBits cannot take.
  double t = (frameSpec.index - 0.5) / frameSpec.count;
  flyingBits(pen, cx(pen), cy(pen), t, 9, half(pen) * 0.9, half(pen) * 0.25, Color::hex(0xf0ece0), Bit::Shard, 5);
}

void drawSplat(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  double t = (frameSpec.index - 0.5) / frameSpec.count;
  Color c = colorOf(p, 0xd8321e);
  // Frames whose names agree in their first 6 characters share one blot. Every offset and radius
  // in it is a multiple of r, so it grows without changing shape.
  Rng rng(hashName(frameSpec.name.substr(0, 6)));
  double r = half(pen) * (0.35 + 0.4 * t);
  pen.circle(cx(pen), cy(pen), r * 0.75);
  for (int i = 0; i < 8; ++i) {
    double a = rng.range(0, 2 * kPi), d = r * rng.range(0.6, 1.1);
    pen.circle(cx(pen) + std::cos(a) * d, cy(pen) + std::sin(a) * d, r * rng.range(0.14, 0.3));
  }
  pen.fillOutlined(c, pen.line() * 0.7, c.shade(-0.5));
  pen.circle(cx(pen) - r * 0.2, cy(pen) - r * 0.2, r * 0.3);
  pen.fill(c.shade(0.35));
  flyingBits(pen, cx(pen), cy(pen), t, 5, half(pen), half(pen) * 0.1, c, Bit::Drop, 8);
}

void drawBlast(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  Color c = colorOf(p, 0x9be05a);
  double alpha = 1 - smooth((t - 0.5) / 0.5);
  glowDisc(pen, cx(pen), cy(pen), half(pen), Color::hex(0xfff4a0), 0.8 * alpha);
  // The star grows and turns by t radians behind the pale puff drawn next, while the glow beneath
  // keeps its size and just fades.
  starBurst(pen, cx(pen), cy(pen), half(pen) * (0.4 + 0.5 * t), half(pen) * (0.2 + 0.3 * t), 9, t, c, alpha);
  puffCloud(pen, cx(pen), cy(pen), half(pen) * (0.2 + 0.4 * t), Color::hex(0xfff4c0), alpha, 2, 6, false);
}

void drawSplash(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  Color c = colorOf(p, 0x4f8fe0);
  double alpha = 1 - smooth((t - 0.55) / 0.45);
  ringWave(pen, cx(pen), cy(pen), half(pen) * (0.2 + 0.7 * t), 3 + 3 * (1 - t), c.shade(0.3), alpha);
  flyingBits(pen, cx(pen), cy(pen), t, 12, half(pen) * 0.9, half(pen) * 0.12, c, Bit::Drop, 77);
  // The central disc shrinks to nothing as the ring and drops move out, so the water seems to
  // leave the middle.
  pen.circle(cx(pen), cy(pen), half(pen) * 0.3 * (1 - t));
  pen.fill(c.shade(0.4).withAlpha(alpha));
}

void drawShatter(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  Color c = colorOf(p, 0x4e9a3c);
  flyingBits(pen, cx(pen), cy(pen), t, 10, half(pen) * 0.95, half(pen) * 0.2, c, Bit::Shard, 31);
  // A different seed from the large shards matters: with the same one the first six chips would
  // fly along the same angles. Their shorter reach keeps them nearer the centre.
  flyingBits(pen, cx(pen), cy(pen), t, 6, half(pen) * 0.7, half(pen) * 0.1, Color::hex(0xd8f0c8), Bit::Shard, 32);
}

void drawGlint(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  double k = std::sin(frameSpec.loop() * kPi);
  // k rises from 0 to 1 and back within one loop, and frames near either end are left blank. That
  // also hides the jump in the star's angle when the loop restarts.
  if (k < 0.05) return;
  starBurst(pen, cx(pen), cy(pen), half(pen) * 0.95 * k, half(pen) * 0.2 * k, 4, frameSpec.loop(), Color::hex(0xffffff), 0.9);
}

// --- power-ups --------------------------------------------------------------------------------

void drawMissile(Pen& pen, const Params&, const FrameSpec&) {
  // Nose down: it falls from the top of the screen.
  double w = pen.w(), h = pen.h();
  // Painted from the tail down: the body covers the lower edge of the fins, and the nose covers
  // the lower end of the body. All points are fractions of the frame, so the missile stretches
  // with it.
  pen.poly({{w * 0.1, h * 0.02}, {w * 0.9, h * 0.02}, {w * 0.75, h * 0.2}, {w * 0.25, h * 0.2}});
  pen.fillOutlined(Color::hex(0x8a3a2a));
  pen.roundRect(w * 0.22, h * 0.15, w * 0.56, h * 0.6, w * 0.2);
  pen.fillOutlined(Color::hex(0x6a7a3a));
  pen.moveTo(w * 0.5, h * 0.98);
  pen.curveTo(w * 0.8, h * 0.85, w * 0.78, h * 0.72, w * 0.78, h * 0.62);
  // The nose spans 0.22 to 0.78 of the width, the same as the body (0.22 + 0.56), so their sides
  // line up. Change both together.
  pen.lineTo(w * 0.22, h * 0.62);
  pen.curveTo(w * 0.22, h * 0.72, w * 0.2, h * 0.85, w * 0.5, h * 0.98);
  pen.fillOutlined(Color::hex(0xd8c030));
  starBurst(pen, w * 0.5, h * 0.45, w * 0.2, w * 0.08, 3, 0.5, Color::hex(0x202020), 1);
}

void drawNuke(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  double alpha = 1 - smooth((t - 0.6) / 0.4);
  glowDisc(pen, cx(pen), cy(pen), half(pen), Color::hex(0xffe070), 0.9 * alpha);
  // The orange cloud grows to 0.9 of half and the yellow one over it to 0.55, which leaves an
  // orange border around a hot middle. Their seeds differ, so the lobes do not line up.
  puffCloud(pen, cx(pen), cy(pen), half(pen) * (0.3 + 0.6 * smooth(t)), Color::hex(0xff7a1e), alpha, 4, 9, true);
  puffCloud(pen, cx(pen), cy(pen), half(pen) * (0.2 + 0.35 * smooth(t)), Color::hex(0xffd23a), alpha, 5, 7, false);
  ringWave(pen, cx(pen), cy(pen), half(pen) * (0.3 + 0.65 * t), 6 * (1 - t) + 1, Color::hex(0xfff0c0), alpha);
  pen.circle(cx(pen), cy(pen), half(pen) * 0.18 * (1 - t));
  pen.fill(Color::hex(0xffffff, alpha));
}

void drawCloud(Pen& pen, const Params&, const FrameSpec&) {
  // Three opaque clouds overlap, the wide one at the back and a smaller one to each side. Fixed
  // seeds make the result the same for every frame.
  puffCloud(pen, cx(pen), cy(pen), half(pen) * 0.85, Color::hex(0x5a6070), 1, 12, 9, true);
  puffCloud(pen, cx(pen) + pen.w() * 0.2, cy(pen), half(pen) * 0.6, Color::hex(0x6a7080), 1, 13, 7, true);
  puffCloud(pen, cx(pen) - pen.w() * 0.22, cy(pen) + 4, half(pen) * 0.55, Color::hex(0x4e5464), 1, 14, 7, true);
}

void drawCloudGlow(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  // Seeding by frame index moves the glow to a new spot in each frame, so it flickers inside the
  // cloud instead of drifting.
  Rng rng(static_cast<std::uint64_t>(frameSpec.index) * 5);
  glowDisc(pen, pen.w() * rng.range(0.35, 0.65), pen.h() * rng.range(0.4, 0.6), half(pen) * 0.9, Color::hex(0xc8e4ff), 0.9);
}

void drawBolt(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  // Full strength for the first two frames, then a linear fade: t = 0.5 gives 0.65 and t = 1
  // leaves 0.15.
  double alpha = frameSpec.index <= 2 ? 1.0 : 1 - (t - 0.15);
  Rng rng(static_cast<std::uint64_t>(frameSpec.index) * 3 + 1);
  // In frame 1 the bolt stops a little above 0.55 of the height; from the next frame on it runs to
  // 4 units above the bottom edge.
  double reach = frameSpec.index == 1 ? 0.55 : 1.0;
  lightning(pen, {cx(pen), 2}, {cx(pen) + rng.range(-4, 4), pen.h() * reach - 4}, 9, pen.w() * 0.3,
            Color::hex(0x7ac8ff), 4, alpha, rng);
  if (frameSpec.index > 1) {
    // The side branch draws from the same rng after the main bolt, so changing the main bolt's
    // segment count also changes the branch.
    lightning(pen, {cx(pen), pen.h() * 0.35}, {cx(pen) + rng.range(-20, 20), pen.h() * 0.65}, 5, 6,
              Color::hex(0x7ac8ff), 2, alpha * 0.8, rng);
  }
}

void drawFlash(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  // Frames 3, 4 and 5 get 0.55, 0.35 and 0.15. A sixth would come out negative, so the formula
  // suits at most five frames.
  double k = frameSpec.index <= 2 ? 1.0 : 0.55 - 0.2 * (frameSpec.index - 3);
  glowDisc(pen, cx(pen), cy(pen), half(pen), Color::hex(0xdaf0ff), k);
  // Just the outer radius follows k. At frame 4 it is 0.28 of half against a fixed 0.25 inside, so
  // the star has nearly become a disc.
  starBurst(pen, cx(pen), cy(pen), half(pen) * 0.8 * k, half(pen) * 0.25, 6, frameSpec.index * 0.4, Color::hex(0xffffff), k);
}

void drawShock(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  Rng rng(static_cast<std::uint64_t>(frameSpec.index) * 17);
  for (int i = 0; i < 5; ++i) {
    // The ends of an arc lie 1 to 2.5 radians apart around the centre, so no arc collapses to a
    // point. The index seeds the layout, which makes the arcs jump between frames.
    double a = rng.range(0, 2 * kPi), b = a + rng.range(1.0, 2.5);
    double r0 = half(pen) * rng.range(0.5, 0.9), r1 = half(pen) * rng.range(0.5, 0.9);
    lightning(pen, {cx(pen) + std::cos(a) * r0, cy(pen) + std::sin(a) * r0},
              {cx(pen) + std::cos(b) * r1, cy(pen) + std::sin(b) * r1}, 6, 5, Color::hex(0x8ad0ff), 2, 0.95, rng);
  }
}

}  // namespace

// Ties each drawing routine to the string it is registered under. The routines have internal
// linkage, so this function is how the rest of the program reaches them; a new effect needs a line
// here, and a changed key must change wherever it is used.
void addEffectRoutines(Registry& r) {
  r.add("fx.puff", drawPuff);
  r.add("fx.impact", drawImpact);
  r.add("fx.blood", drawBlood);
  r.add("fx.ring", drawRing);
  r.add("fx.puffBurst", drawPuffBurst);
  r.add("fx.wisp", drawWisp);
  r.add("fx.sparkles", drawSparkles);
  r.add("fx.energyBurst", drawEnergyBurst);
  r.add("fx.gather", drawGather);
  r.add("fx.shockRing", drawShockRing);
  r.add("fx.dustRing", drawDustRing);
  r.add("fx.streak", drawStreak);
  r.add("fx.absorb", drawAbsorb);
  r.add("fx.paperBits", drawPaperBits);
  r.add("fx.splat", drawSplat);
  r.add("fx.blast", drawBlast);
  r.add("fx.splash", drawSplash);
  r.add("fx.shatter", drawShatter);
  r.add("fx.glint", drawGlint);
  r.add("power.missile", drawMissile);
  r.add("power.nuke", drawNuke);
  r.add("power.cloud", drawCloud);
  r.add("power.cloudGlow", drawCloudGlow);
  r.add("power.bolt", drawBolt);
  r.add("power.flash", drawFlash);
  r.add("power.shock", drawShock);
}

}  // namespace artgen
