/*
 * Draws small symbols as vector paths whose coordinates are fractions of one size value, so the
 * same code serves any button size. drawIcon compares the name with each known glyph in turn,
 * builds the matching one and reports whether there was a match. White parts go through
 * outlinedFill, which sets the outline width from the icon size, while drawHeart and drawCoin
 * stand apart and take their colours and radius directly. Shapes are painted back to front, so the
 * order of the fills decides what stays visible. Nothing is kept between calls.
 */
#include "art/ui_icons.h"

#include "art/effect_shapes.h"

#include <cmath>

namespace artgen {

namespace {

const Color kWhite = Color::hex(0xffffff);

// The outline is 6% of the icon size but at least 1.5, so small icons keep a visible edge: s = 50
// gives 3, while s = 20 would give 1.2 and is raised to 1.5.
void outlinedFill(Pen& pen, double s) { pen.fillOutlined(kWhite, std::max(1.5, s * 0.06)); }

// Here cx is the flat mouth of the cone, not the middle of the shape: the speaker reaches from cx
// - 0.4 s to cx, which leaves the right side free for waves or a cross.
void speaker(Pen& pen, double cx, double cy, double s) {
  pen.poly({{cx - s * 0.4, cy - s * 0.12}, {cx - s * 0.22, cy - s * 0.12}, {cx, cy - s * 0.34},
            {cx, cy + s * 0.34}, {cx - s * 0.22, cy + s * 0.12}, {cx - s * 0.4, cy + s * 0.12}});
  outlinedFill(pen, s);
}

}  // namespace

void drawHeart(Pen& pen, double cx, double cy, double r, Color c) {
  // The path starts at the bottom tip, climbs the left lobe to the notch at cy - 0.45 r and comes
  // back down the mirrored right lobe, so the second curve must end at the starting point.
  pen.moveTo(cx, cy + r * 0.9);
  pen.curveTo(cx - r * 1.3, cy, cx - r * 0.9, cy - r * 1.0, cx, cy - r * 0.45);
  pen.curveTo(cx + r * 0.9, cy - r * 1.0, cx + r * 1.3, cy, cx, cy + r * 0.9);
  pen.close();
  pen.fillOutlined(c);
  pen.ellipse(cx - r * 0.45, cy - r * 0.35, r * 0.2, r * 0.13);
  pen.fill(Color::hex(0xffffff, 0.7));
}

void drawCoin(Pen& pen, double cx, double cy, double r) {
  pen.circle(cx, cy, r);
  pen.fillOutlined(Color::hex(0xe8a818));
  pen.circle(cx, cy, r * 0.8);
  pen.fillOutlined(Color::hex(0xffd23a), pen.line() * 0.6, Color::hex(0xb07810));
  pen.text("RIP", cx, cy, r * 0.62, Color::hex(0xc08410), kInk, 0);
  // The highlight goes on last so that it lies over the rim, the face and the lettering.
  pen.ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.22, r * 0.12);
  pen.fill(Color::hex(0xffffff, 0.7));
}

bool drawIcon(Pen& pen, const std::string& name, double cx, double cy, double s) {
  // Same formula as in outlinedFill, needed here for text, limbs and strokes, which take their
  // outline width as an argument. Change both together or the glyphs stop matching.
  const double lw = std::max(1.5, s * 0.06);
  if (name == "play") {
    pen.poly({{cx - s * 0.28, cy - s * 0.38}, {cx + s * 0.42, cy}, {cx - s * 0.28, cy + s * 0.38}});
    outlinedFill(pen, s);
  } else if (name == "f") {
    pen.text("f", cx, cy, s * 0.95, kWhite, kInk, lw);
  } else if (name == "stats") {
    for (int i = 0; i < 3; ++i) {
      // Bar heights are 0.3, 0.5 and 0.7 of s. Subtracting the height from the fixed base line
      // keeps the bottoms level: for s = 100 the tops lie 5 above, 15 above and 35 above cy.
      double bh = s * (0.3 + 0.2 * i);
      pen.rect(cx - s * 0.38 + i * s * 0.27, cy + s * 0.35 - bh, s * 0.2, bh);
      outlinedFill(pen, s);
    }
  } else if (name == "gear") {
    starBurst(pen, cx, cy, s * 0.46, s * 0.36, 8, 0, kWhite, 1);
    // The disc has the same radius as the inner radius passed to the star, so it covers the star's
    // middle and leaves the points standing out as teeth.
    pen.circle(cx, cy, s * 0.36);
    outlinedFill(pen, s);
    pen.circle(cx, cy, s * 0.14);
    pen.fillOutlined(Color::hex(0x6a6e76), lw);
  } else if (name == "cart") {
    pen.poly({{cx - s * 0.45, cy - s * 0.3}, {cx - s * 0.3, cy - s * 0.3}, {cx - s * 0.2, cy + s * 0.12},
              {cx + s * 0.35, cy + s * 0.12}, {cx + s * 0.45, cy - s * 0.2}, {cx - s * 0.25, cy - s * 0.2}});
    outlinedFill(pen, s);
    pen.circle(cx - s * 0.12, cy + s * 0.3, s * 0.08);
    pen.circle(cx + s * 0.28, cy + s * 0.3, s * 0.08);
    outlinedFill(pen, s);
  } else if (name == "video") {
    pen.roundRect(cx - s * 0.42, cy - s * 0.25, s * 0.56, s * 0.5, s * 0.08);
    outlinedFill(pen, s);
    pen.poly({{cx + s * 0.14, cy}, {cx + s * 0.44, cy - s * 0.22}, {cx + s * 0.44, cy + s * 0.22}});
    outlinedFill(pen, s);
    pen.poly({{cx - s * 0.22, cy - s * 0.12}, {cx - s * 0.02, cy}, {cx - s * 0.22, cy + s * 0.12}});
    pen.fill(Color::hex(0xe04848));
  } else if (name == "shock") {
    for (int i = 0; i < 3; ++i) {
      pen.circle(cx, cy, s * (0.14 + 0.14 * i));
      // Each ring is stroked twice, ink first and 2 lw wider, so that a border of lw shows on both
      // sides of the white stroke.
      pen.stroke(kInk, s * 0.1 + lw * 2);
      pen.circle(cx, cy, s * (0.14 + 0.14 * i));
      pen.stroke(kWhite, s * 0.1);
    }
  } else if (name == "thunder") {
    pen.poly({{cx + s * 0.08, cy - s * 0.45}, {cx - s * 0.28, cy + s * 0.06}, {cx - s * 0.02, cy + s * 0.06},
              {cx - s * 0.12, cy + s * 0.45}, {cx + s * 0.3, cy - s * 0.08}, {cx + s * 0.04, cy - s * 0.08}});
    pen.fillOutlined(Color::hex(0xfff04a), lw);
  } else if (name == "nuke") {
    pen.circle(cx, cy, s * 0.42);
    pen.fillOutlined(Color::hex(0xffd23a), lw);
    for (int i = 0; i < 3; ++i) {
      // Each blade spans 60 degrees and the blades are 120 degrees apart. The first runs from -120
      // to -60 degrees, which centres it straight up because y grows downward.
      double a = -kPi / 2 + i * 2 * kPi / 3 - kPi / 6;
      cairo_new_path(pen.cr());
      cairo_move_to(pen.cr(), cx, cy);
      cairo_arc(pen.cr(), cx, cy, s * 0.36, a, a + kPi / 3);
      cairo_close_path(pen.cr());
      pen.fill(kInk);
    }
    pen.circle(cx, cy, s * 0.08);
    pen.fillOutlined(Color::hex(0xffd23a), lw * 0.7);
  } else if (name == "plus") {
    const double a = s * 0.12, b = s * 0.38;
    pen.poly({{cx - a, cy - b}, {cx + a, cy - b}, {cx + a, cy - a}, {cx + b, cy - a}, {cx + b, cy + a}, {cx + a, cy + a},
              {cx + a, cy + b}, {cx - a, cy + b}, {cx - a, cy + a}, {cx - b, cy + a}, {cx - b, cy - a}, {cx - a, cy - a}});
    outlinedFill(pen, s);
  } else if (name == "soundOn" || name == "soundOff") {
    speaker(pen, cx - s * 0.05, cy, s);
    if (name == "soundOn") {
      for (int i = 0; i < 2; ++i) {
        // cairo_arc joins the new arc to an existing current point with a straight line, so each
        // pass has to begin with an empty path.
        cairo_new_path(pen.cr());
        cairo_arc(pen.cr(), cx, cy, s * (0.2 + 0.14 * i), -0.8, 0.8);
        pen.stroke(kInk, s * 0.07 + lw * 2);
        cairo_new_path(pen.cr());
        cairo_arc(pen.cr(), cx, cy, s * (0.2 + 0.14 * i), -0.8, 0.8);
        pen.stroke(kWhite, s * 0.07);
      }
    } else {
      pen.limb({cx + s * 0.1, cy - s * 0.16}, {cx + s * 0.42, cy + s * 0.16}, s * 0.08, Color::hex(0xff4040), lw);
      pen.limb({cx + s * 0.1, cy + s * 0.16}, {cx + s * 0.42, cy - s * 0.16}, s * 0.08, Color::hex(0xff4040), lw);
    }
  } else if (name == "trophy") {
    pen.moveTo(cx - s * 0.3, cy - s * 0.38);
    pen.lineTo(cx + s * 0.3, cy - s * 0.38);
    pen.curveTo(cx + s * 0.3, cy, cx + s * 0.15, cy + s * 0.1, cx, cy + s * 0.1);
    pen.curveTo(cx - s * 0.15, cy + s * 0.1, cx - s * 0.3, cy, cx - s * 0.3, cy - s * 0.38);
    pen.close();
    outlinedFill(pen, s);
    pen.rect(cx - s * 0.06, cy + s * 0.1, s * 0.12, s * 0.18);
    outlinedFill(pen, s);
    pen.roundRect(cx - s * 0.24, cy + s * 0.26, s * 0.48, s * 0.14, s * 0.04);
    outlinedFill(pen, s);
    for (int side = -1; side <= 1; side += 2) {
      cairo_new_path(pen.cr());
      // Each handle is the outer half circle: the left one sweeps through 180 degrees and the
      // right one through 0, with their ends on the cup's rim side.
      cairo_arc(pen.cr(), cx + side * s * 0.3, cy - s * 0.22, s * 0.12, side < 0 ? kPi / 2 : -kPi / 2, side < 0 ? 1.5 * kPi : kPi / 2);
      pen.stroke(kInk, s * 0.06 + lw * 2);
      cairo_new_path(pen.cr());
      cairo_arc(pen.cr(), cx + side * s * 0.3, cy - s * 0.22, s * 0.12, side < 0 ? kPi / 2 : -kPi / 2, side < 0 ? 1.5 * kPi : kPi / 2);
      pen.stroke(kWhite, s * 0.06);
    }
  } else if (name == "info") {
    pen.text("i", cx, cy, s * 0.9, kWhite, kInk, lw);
  } else if (name == "help") {
    pen.text("?", cx, cy, s * 0.9, kWhite, kInk, lw);
  } else if (name == "x") {
    pen.limb({cx - s * 0.28, cy - s * 0.28}, {cx + s * 0.28, cy + s * 0.28}, s * 0.16, kWhite, lw);
    pen.limb({cx - s * 0.28, cy + s * 0.28}, {cx + s * 0.28, cy - s * 0.28}, s * 0.16, kWhite, lw);
    // The first stroke is repeated without an outline, because the outline of the second one cuts
    // across it at the crossing.
    pen.limb({cx - s * 0.28, cy - s * 0.28}, {cx + s * 0.28, cy + s * 0.28}, s * 0.16, kWhite, 0);
  } else if (name == "share") {
    Point a{cx + s * 0.28, cy - s * 0.28}, b{cx - s * 0.28, cy}, c{cx + s * 0.28, cy + s * 0.28};
    pen.limb(a, b, s * 0.07, kWhite, lw);
    pen.limb(b, c, s * 0.07, kWhite, lw);
    // The dots come after the connecting limbs so that they cover the limb ends.
    for (Point q : {a, b, c}) {
      pen.circle(q.x, q.y, s * 0.13);
      outlinedFill(pen, s);
    }
  } else if (name == "thumb") {
    pen.roundRect(cx - s * 0.4, cy - s * 0.05, s * 0.18, s * 0.42, s * 0.04);
    outlinedFill(pen, s);
    pen.moveTo(cx - s * 0.18, cy - s * 0.05);
    pen.lineTo(cx - s * 0.02, cy - s * 0.42);
    pen.curveTo(cx + s * 0.1, cy - s * 0.42, cx + s * 0.12, cy - s * 0.2, cx + s * 0.05, cy - s * 0.08);
    pen.lineTo(cx + s * 0.36, cy - s * 0.08);
    pen.curveTo(cx + s * 0.46, cy, cx + s * 0.4, cy + s * 0.3, cx + s * 0.3, cy + s * 0.37);
    pen.lineTo(cx - s * 0.18, cy + s * 0.37);
    pen.close();
    outlinedFill(pen, s);
  } else if (name == "home") {
    pen.poly({{cx, cy - s * 0.42}, {cx + s * 0.44, cy}, {cx + s * 0.3, cy}, {cx + s * 0.3, cy + s * 0.38},
              {cx - s * 0.3, cy + s * 0.38}, {cx - s * 0.3, cy}, {cx - s * 0.44, cy}});
    outlinedFill(pen, s);
    pen.rect(cx - s * 0.09, cy + s * 0.1, s * 0.18, s * 0.28);
    pen.fillOutlined(Color::hex(0xd8743a), lw * 0.7);
  } else {
    // Reached before anything has been drawn, so the caller can still put something else in this
    // place.
    return false;
  }
  return true;
}

}  // namespace artgen
