// The six themed play fields: a portrait ground (drawn light, because the game multiplies it
// with a theme tint) and an untinted circular track whose centre line lies at 67.5 % of the
// frame's half-width, where the old man runs. Also the fog sheets and the fade vignette.
#include "art/effect_shapes.h"
#include "draw/registry.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

// The ids are compared as strings again in drawGround and drawTrack. A theme added to the table
// without branches there gets the snow patches of the last ground branch and the dirt of the last
// track branch.
struct Theme {
  const char* id;
  std::uint32_t ground, detail;     // light ground colours
  std::uint32_t track, trackEdge;   // the running band
};

constexpr Theme kThemes[] = {
    {"asylum", 0xe8e6e0, 0xc8c6c0, 0xb8b0a4, 0x7a7064},
    {"abandoned", 0xe4dccc, 0xc0b49c, 0xa8906a, 0x6a5438},
    {"amazon", 0xd8ecc8, 0xa8cc90, 0x9a7448, 0x5a4024},
    {"graveyard", 0xdce4d4, 0xb4c0a8, 0x9a948a, 0x5a564e},
    {"parking", 0xdcdcdc, 0xb8b8b8, 0x5a5c60, 0x2a2c30},
    {"yetiland", 0xf4f8fc, 0xd0e0ee, 0xc0d8ec, 0x7a9ab8},
};

const Theme& themeOf(const Params& p) {
  std::string id = p.str("theme");
  for (const Theme& t : kThemes) {
    if (id == t.id) return t;
  }
  // An unknown theme name falls back to the first row, asylum. The result refers into the static
  // table, so it stays valid.
  return kThemes[0];
}

void drawGround(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  const Theme& th = themeOf(p);
  const Color base = Color::hex(th.ground), detail = Color::hex(th.detail);
  const double w = pen.w(), h = pen.h();
  pen.rect(0, 0, w, h);
  pen.fill(base);
  // The seed comes from the frame name, so the scatter differs between frames but repeats for the
  // same one. An extra draw inserted early in a branch shifts everything scattered after it.
  Rng rng(hashName(frameSpec.name));
  const std::string id = th.id;
  if (id == "asylum") {
    // Chequered hospital tiles with cracks.
    const double s = 50;
    // The loops run while a tile still starts inside the frame, so the last row and column may
    // overhang: a width of 320 takes seven tiles, ending at 350.
    for (int y = 0; y * s < h; ++y) {
      for (int x = 0; x * s < w; ++x) {
        pen.rect(x * s, y * s, s, s);
        pen.fill((x + y) % 2 ? detail : base);
      }
    }
    for (int i = 0; i < 8; ++i) {
      double x = rng.range(0, w), y = rng.range(0, h);
      pen.moveTo(x, y);
      // The += inside the call makes a random walk: each piece of the crack starts where the last
      // one ended.
      for (int k = 0; k < 5; ++k) pen.lineTo(x += rng.range(-15, 15), y += rng.range(-15, 15));
      pen.stroke(Color::hex(0x9a9890), 1.5);
    }
  } else if (id == "abandoned") {
    for (int i = 0; i < 40; ++i) {
      pen.ellipse(rng.range(0, w), rng.range(0, h), rng.range(10, 40), rng.range(6, 24));
      pen.fill(detail.withAlpha(0.6));
    }
    for (int i = 0; i < 30; ++i) {
      pen.rect(rng.range(0, w), rng.range(0, h), rng.range(4, 14), rng.range(3, 8));
      pen.fillOutlined(detail.shade(-0.15), 1, detail.shade(-0.35));
    }
  } else if (id == "amazon") {
    for (int i = 0; i < 220; ++i) {
      double x = rng.range(0, w), y = rng.range(0, h);
      pen.moveTo(x, y);
      pen.lineTo(x + rng.range(-4, 4), y - rng.range(6, 14));
      pen.stroke(detail, 2);
    }
    for (int i = 0; i < 18; ++i) {
      // Restores the transform after each leaf; otherwise the translations and rotations would add
      // up from leaf to leaf.
      Pen::Saved s(pen);
      pen.translate(rng.range(0, w), rng.range(0, h));
      pen.rotate(rng.range(0, 2 * kPi));
      pen.ellipse(0, 0, 18, 7);
      pen.fillOutlined(detail.shade(-0.1), 1.2, detail.shade(-0.35));
    }
  } else if (id == "graveyard") {
    for (int i = 0; i < 160; ++i) {
      double x = rng.range(0, w), y = rng.range(0, h);
      pen.moveTo(x, y);
      pen.lineTo(x + rng.range(-3, 3), y - rng.range(5, 10));
      pen.stroke(detail, 1.6);
    }
    for (int i = 0; i < 10; ++i) {
      // The margin of 20 keeps the whole headstone, 10 to each side and 14 up and down, in the
      // frame. The earth below it reaches y + 32 and may run off the bottom.
      double x = rng.range(20, w - 20), y = rng.range(20, h - 20);
      pen.roundRect(x - 10, y - 14, 20, 28, 8);
      pen.fillOutlined(detail.shade(-0.1), 1.5, detail.shade(-0.4));
      pen.rect(x - 12, y + 14, 24, 18);
      pen.fill(detail.shade(-0.05).withAlpha(0.7));
    }
  } else if (id == "parking") {
    for (int i = 0; i < 400; ++i) {
      pen.circle(rng.range(0, w), rng.range(0, h), rng.range(0.8, 2));
      pen.fill(detail);
    }
    for (int y = 40; y < h; y += 120) {
      for (int x = 0; x < w; x += 90) {
        pen.rect(x, y, 6, 80);
        pen.fill(Color::hex(0xffffff));
      }
    }
    for (int i = 0; i < 6; ++i) {
      pen.ellipse(rng.range(0, w), rng.range(0, h), rng.range(14, 30), rng.range(8, 16));
      pen.fill(Color::hex(0x9a9a9a, 0.5));
    }
  } else {
    for (int i = 0; i < 60; ++i) {
      pen.ellipse(rng.range(0, w), rng.range(0, h), rng.range(15, 45), rng.range(8, 20));
      pen.fill(Color::hex(0xffffff, 0.8));
    }
    for (int i = 0; i < 12; ++i) {
      double x = rng.range(0, w), y = rng.range(0, h);
      // Four footprints 22 apart going down; k % 2 moves every second one 10 to the right, for a
      // left and right step.
      for (int k = 0; k < 4; ++k) {
        pen.ellipse(x + (k % 2) * 10, y + k * 22, 5, 8);
        pen.fill(detail);
      }
    }
  }
}

void drawTrack(Pen& pen, const Params& p, const FrameSpec&) {
  const Theme& th = themeOf(p);
  const double cx = pen.w() / 2, cy = pen.h() / 2;
  // With a frame 400 wide, R is 0.675 * 200 = 135. The widths and offsets below are all derived
  // from `band`, so the ring keeps its proportions only if they change together.
  const double R = 0.675 * pen.w() / 2, band = 32;
  const Color track = Color::hex(th.track), edge = Color::hex(th.trackEdge);
  pen.circle(cx, cy, R);
  // The three strokes go from widest to narrowest, 38, 34 and 28, each covering the middle of the
  // one before. What stays visible is 2 of ink and 3 of edge colour on both sides of the track.
  pen.stroke(kInk, band + 6);
  pen.circle(cx, cy, R);
  pen.stroke(edge, band + 2);
  pen.circle(cx, cy, R);
  pen.stroke(track, band - 4);
  const std::string id = th.id;
  // Seeded by the theme, not the frame name, so each track frame of a theme gets the same
  // decoration.
  Rng rng(hashName(id));
  if (id == "parking") {
    // Each step is 10 degrees and every second one is skipped, giving 18 dashes with equal gaps.
    for (int i = 0; i < 36; i += 2) {
      // cairo_arc joins a line from the current point if there is one; starting a new path
      // prevents that.
      cairo_new_path(pen.cr());
      cairo_arc(pen.cr(), cx, cy, R, i * kPi / 18, (i + 1) * kPi / 18);
      pen.stroke(Color::hex(0xf2d02a), 3);
    }
  } else if (id == "asylum" || id == "graveyard") {
    // Paving slabs around the ring.
    for (int i = 0; i < 40; ++i) {
      double a = i * 2 * kPi / 40;
      // The joints run from R - 14 to R + 14, exactly the width of the innermost stroke.
      pen.moveTo(cx + std::cos(a) * (R - band / 2 + 2), cy + std::sin(a) * (R - band / 2 + 2));
      pen.lineTo(cx + std::cos(a) * (R + band / 2 - 2), cy + std::sin(a) * (R + band / 2 - 2));
      pen.stroke(edge, 1.5);
    }
  } else if (id == "yetiland") {
    for (int i = 0; i < 60; ++i) {
      // The offset stays within 12 of the centre line and the flakes are at most 3 in radius, so
      // none reaches past the band's nominal half-width of 16.
      double a = rng.range(0, 2 * kPi), d = R + rng.range(-band / 2 + 4, band / 2 - 4);
      pen.circle(cx + std::cos(a) * d, cy + std::sin(a) * d, rng.range(1.5, 3));
      pen.fill(Color::hex(0xffffff, 0.9));
    }
  } else {
    // Trodden dirt: pebbles and footprints.
    for (int i = 0; i < 70; ++i) {
      double a = rng.range(0, 2 * kPi), d = R + rng.range(-band / 2 + 3, band / 2 - 3);
      pen.circle(cx + std::cos(a) * d, cy + std::sin(a) * d, rng.range(1, 2.5));
      pen.fill(edge.withAlpha(0.8));
    }
  }
  // Inner and outer kerbs.
  for (double rr : {R - band / 2, R + band / 2}) {
    pen.circle(cx, cy, rr);
    pen.stroke(track.shade(0.35), 2);
  }
  if (id == "amazon" || id == "graveyard") {
    for (int i = 0; i < 48; ++i) {
      // The tufts sit 7.5 degrees, about 0.131 rad, apart. A jitter of at most 0.05 each way keeps
      // them in order and at least 0.03 rad apart.
      double a = i * 2 * kPi / 48 + rng.range(-0.05, 0.05);
      double d = R + band / 2 + 3;
      pen.circle(cx + std::cos(a) * d, cy + std::sin(a) * d, 4);
      pen.fill(Color::hex(0x5a9a3a));
    }
  }
}

void drawVignette(Pen& pen, const Params&, const FrameSpec&) {
  // White with alpha growing to the edges: the game tints it black for fades.
  const double cx = pen.w() / 2, cy = pen.h() / 2;
  Pen::Saved s(pen);
  pen.rect(0, 0, pen.w(), pen.h());
  // Clear over the field the zombies cross (the game scales it 2.6 times), darkening only the
  // far corners.
  cairo_pattern_t* pat = cairo_pattern_create_radial(cx, cy, pen.h() * 0.5, cx, cy, pen.w() * 0.62);
  cairo_pattern_add_color_stop_rgba(pat, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(pat, 1, 1, 1, 1, 0.8);
  cairo_set_source(pen.cr(), pat);
  cairo_fill(pen.cr());
  cairo_pattern_destroy(pat);
}

// The game lays two tinted sheets of this over the whole field, zombies and old man included, so
// it stays a thin haze: a few per cent on average, nowhere much above a tenth.
void drawFog(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  Rng rng(static_cast<std::uint64_t>(frameSpec.index) * 101);
  for (int i = 0; i < 16; ++i) {
    double x = rng.range(60, pen.w() - 60), y = rng.range(60, pen.h() - 60), r = rng.range(60, 120);
    glowDisc(pen, x, y, r, Color::hex(0xffffff), rng.range(0.05, 0.09));
  }
}

}  // namespace

// The draw functions have internal linkage, so these registrations are how code elsewhere reaches
// them. Renaming a key affects whoever asks for it by that string.
void addBackgroundRoutines(Registry& r) {
  r.add("bg.ground", drawGround);
  r.add("bg.track", drawTrack);
  r.add("bg.vignette", drawVignette);
  r.add("bg.fog", drawFog);
}

}  // namespace artgen
