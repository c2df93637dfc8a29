// Whole pictures: the splash screen behind the logo, and the toxic-fog quadrant that the
// menu-to-game transition mirrors four times round the screen centre (so it is clear at its
// bottom-left corner and thick towards the top and right edges).
#include "art/effect_shapes.h"
#include "art/props.h"
#include "draw/registry.h"

#include <cmath>

namespace artgen {

namespace {

void drawFogQuadrant(Pen& pen, const Params& p, const FrameSpec&) {
  const bool bright = p.has("bright");
  const Color fog = bright ? Color::hex(0xd8ff6a) : Color::hex(0x6ad02a);
  // The fog's look is laid out on a 512 x 384 quarter of the screen; the picture reaches beyond
  // it in thick fog so that, mirrored, scaled 1.2 times and turning, it covers the screen's corners
  // at every angle (half the screen's diagonal, 640 points, is 533 pixels at that scale).
  const double lookW = 512, lookH = 384, reach = std::hypot(lookW, lookH);
  const double h = pen.h();
  {
    pen.rect(0, 0, pen.w(), h);
    cairo_pattern_t* pat = cairo_pattern_create_radial(0, h, lookH * 0.45, 0, h, reach);
    cairo_pattern_add_color_stop_rgba(pat, 0, fog.r, fog.g, fog.b, 0);
    cairo_pattern_add_color_stop_rgba(pat, 0.55, fog.r, fog.g, fog.b, bright ? 0.55 : 0.7);
    cairo_pattern_add_color_stop_rgba(pat, 1, fog.r * 0.6, fog.g * 0.7, fog.b * 0.4, bright ? 0.8 : 0.95);
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
    cairo_set_source(pen.cr(), pat);
    cairo_fill(pen.cr());
    cairo_pattern_destroy(pat);
  }
  // Rolling puffs along the far edges.
  Rng rng(bright ? 2 : 1);
  for (int i = 0; i < 40; ++i) {
    double a = rng.range(-kPi / 2, 0);
    double d = rng.range(0.75, 1.15) * reach * 0.8;
    double x = std::cos(a) * d, y = h + std::sin(a) * d;
    glowDisc(pen, x, y, rng.range(50, 110), fog.shade(rng.range(-0.3, 0.2)), bright ? 0.45 : 0.6);
  }
}

// The origin is the middle of the foot, so the stone tilts about the ground. The round top is
// centred at -h + w / 2, which puts its peak at exactly -h: w = 50 and h = 80 give a centre at -55
// and a radius of 25. The height must be at least half the width.
void tombstone(Pen& pen, double x, double y, double w, double h, double tilt) {
  Pen::Saved s(pen);
  pen.translate(x, y);
  pen.rotate(tilt);
  pen.moveTo(-w / 2, 0);
  pen.lineTo(-w / 2, -h + w / 2);
  cairo_arc(pen.cr(), 0, -h + w / 2, w / 2, kPi, 2 * kPi);
  pen.lineTo(w / 2, 0);
  pen.close();
  pen.fillOutlined(Color::hex(0x3a3a52), 3);
  pen.rect(-w * 0.1, -h * 0.75, w * 0.2, h * 0.45);
  pen.rect(-w * 0.3, -h * 0.62, w * 0.6, h * 0.12);
  pen.fill(Color::hex(0x2a2a3e));
}

// The point (x, y) is on the ground between the feet, and s scales the body: the head tops out at
// 2.13 s, about 128 px for s = 60. The parts share one colour, so their overlaps vanish into a
// single shape.
void zombieSilhouette(Pen& pen, double x, double y, double s, double lean) {
  Pen::Saved sv(pen);
  pen.translate(x, y);
  pen.rotate(lean);
  const Color dark = Color::hex(0x1e2a22);
  pen.roundRect(-s * 0.3, -s * 1.6, s * 0.6, s * 1.0, s * 0.2);  // torso
  pen.fill(dark);
  pen.circle(0, -s * 1.85, s * 0.28);
  pen.fill(dark);
  pen.limb({-s * 0.2, -s * 1.4}, {-s * 0.9, -s * 1.5}, s * 0.16, dark, 0);
  pen.limb({s * 0.2, -s * 1.35}, {s * 0.95, -s * 1.45}, s * 0.16, dark, 0);
  pen.limb({-s * 0.15, -s * 0.7}, {-s * 0.3, 0}, s * 0.2, dark, 0);
  pen.limb({s * 0.15, -s * 0.7}, {s * 0.35, 0}, s * 0.2, dark, 0);
  for (int side = -1; side <= 1; side += 2) {
    pen.circle(side * s * 0.1, -s * 1.9, s * 0.05);
    pen.fill(Color::hex(0xe8ff5a));
  }
}

void drawSplash(Pen& pen, const Params&, const FrameSpec&) {
  const double w = pen.w(), h = pen.h();
  // The sky covers the whole canvas, so it has to come first.
  pen.rect(0, 0, w, h);
  pen.fillLinear(0, 0, 0, h, Color::hex(0x1a1030), Color::hex(0x3a5a48));
  // Moon with a glow.
  glowDisc(pen, w * 0.78, h * 0.3, h * 0.32, Color::hex(0xfff4c0), 0.35);
  pen.circle(w * 0.78, h * 0.3, h * 0.12);
  pen.fillOutlined(Color::hex(0xfff2c8), 4);
  pen.circle(w * 0.76, h * 0.28, h * 0.025);
  pen.circle(w * 0.81, h * 0.33, h * 0.018);
  pen.fill(Color::hex(0xe8d8a0));
  Rng rng(5);
  for (int i = 0; i < 70; ++i) {
    pen.circle(rng.range(0, w), rng.range(0, h * 0.5), rng.range(0.8, 2.2));
    pen.fill(Color::hex(0xffffff, rng.range(0.4, 0.9)));
  }
  // Hills.
  pen.moveTo(0, h * 0.72);
  pen.curveTo(w * 0.25, h * 0.58, w * 0.45, h * 0.7, w * 0.6, h * 0.64);
  pen.curveTo(w * 0.8, h * 0.56, w * 0.9, h * 0.66, w, h * 0.62);
  pen.lineTo(w, h);
  pen.lineTo(0, h);
  pen.close();
  pen.fill(Color::hex(0x24302e));
  // A dead tree on the left.
  pen.limb({w * 0.12, h * 0.72}, {w * 0.13, h * 0.42}, 18, Color::hex(0x1a1418), 0);
  pen.limb({w * 0.13, h * 0.5}, {w * 0.06, h * 0.38}, 8, Color::hex(0x1a1418), 0);
  pen.limb({w * 0.13, h * 0.46}, {w * 0.2, h * 0.36}, 8, Color::hex(0x1a1418), 0);
  pen.limb({w * 0.07, h * 0.4}, {w * 0.04, h * 0.34}, 4, Color::hex(0x1a1418), 0);
  // Graves and shambling silhouettes.
  for (int i = 0; i < 9; ++i) {
    // The nine stones run from 0.05 to 0.97 of the width, each moved by up to 20 px so the row
    // does not look ruled.
    tombstone(pen, w * (0.05 + i * 0.115) + rng.range(-20, 20), h * (0.82 + rng.range(-0.03, 0.05)),
              rng.range(40, 60), rng.range(60, 90), rng.range(-0.2, 0.2));
  }
  // Painted after the stones, so the zombies stand in front of them.
  zombieSilhouette(pen, w * 0.25, h * 0.88, 60, 0.1);
  zombieSilhouette(pen, w * 0.7, h * 0.9, 70, -0.12);
  zombieSilhouette(pen, w * 0.88, h * 0.86, 50, 0.08);
  // The old man's barrel in the middle, lit by the moon.
  {
    Pen::Saved s(pen);
    pen.translate(w * 0.5, h * 0.9);
    // The barrel stands on the translated origin and has a fixed size in pixels. Its hoops are 2
    // px wider on both sides, so they seem to wrap round it.
    pen.roundRect(-60, -170, 120, 170, 30);
    pen.fillOutlined(Color::hex(0x9a5a2a), 5);
    for (double y : {-150.0, -85.0, -20.0}) {
      pen.rect(-62, y - 6, 124, 12);
      pen.fillOutlined(Color::hex(0x4a4e56), 3);
    }
    pen.ellipse(0, -170, 58, 14);
    pen.fillOutlined(Color::hex(0xf2b21e), 4);
    pen.ellipse(-10, -172, 30, 6);
    pen.fill(Color::hex(0xfff6dc));
  }
  // Toxic mist along the ground.
  for (int i = 0; i < 24; ++i) {
    // The mist comes last to veil the feet of everything standing on the ground.
    glowDisc(pen, rng.range(0, w), h * rng.range(0.85, 1.0), rng.range(60, 140), Color::hex(0x8ae04a), 0.3);
  }
}

}  // namespace

void addPictureRoutines(Registry& r) {
  r.add("picture.splash", drawSplash);
  r.add("picture.fogQuadrant", drawFogQuadrant);
}

}  // namespace artgen
