// Menus, popups, buttons and the in-game HUD.
//
// Buttons are glossy discs or pills: a dark outline, the face colour with a lighter top half
// and a darker lip below; the pressed state is darker and sits a few pixels lower. Boards are
// wood and slime: the game's popups look like signboards dug up from the graveyard.
#include "art/effect_shapes.h"
#include "art/ui_icons.h"
#include "draw/registry.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

// Paints one interface picture per call onto the canvas held by the Pen, taking every size from
// the canvas or from fixed pixel margins. addUiRoutines at the end binds each draw function to a
// string id, and a call then arrives with the pen, the recipe's parameters and the frame's index
// and count. Shapes are painted back to front, so the order of statements decides what covers
// what. A path is built up by shape calls and used up by the next fill or stroke, which is why the
// same outline is often laid down twice. Layouts that use Rng take a fixed seed or one derived
// from the frame index, so repeated runs give the same picture.
const Color kWhite = Color::hex(0xffffff);
const Color kWood = Color::hex(0x8a5a34);
const Color kSlime = Color::hex(0x7ad03a);

// Half the shorter side, so round art sized from it fits a canvas that isn't square.
double half(const Pen& p) { return std::min(p.w(), p.h()) / 2; }

// Builds the disc from stacked layers: an ink disc shifted down by 0.08 r that shows as the lip, a
// darker rim, the face, then two highlights. The lip reaches 1.08 r below cy, so callers must
// leave that much room under the centre.
void glossyDisc(Pen& pen, double cx, double cy, double r, Color face, bool pressed) {
  Color c = pressed ? face.shade(-0.2) : face;
  pen.circle(cx, cy + r * 0.08, r);
  pen.fill(kInk);
  pen.circle(cx, cy, r);
  pen.fillOutlined(c.shade(-0.25), pen.line() * 1.2);
  pen.circle(cx, cy - r * 0.06, r * 0.86);
  pen.fill(c);
  {
    // The highlight ellipse is wider than the face is at that height, so it is clipped to the
    // face. The Saved scope lifts the clip again before the last glint is drawn.
    Pen::Saved s(pen);
    pen.circle(cx, cy - r * 0.06, r * 0.86);
    pen.clip();
    pen.ellipse(cx, cy - r * 0.5, r * 0.8, r * 0.45);
    pen.fill(c.shade(0.25).withAlpha(0.8));
  }
  pen.ellipse(cx - r * 0.35, cy - r * 0.55, r * 0.22, r * 0.12);
  pen.fill(Color::hex(0xffffff, 0.7));
}

// Same layering as glossyDisc for a rounded box. The side borders are fractions of h, not w, so a
// long pill keeps the same rim as a short one. The ink lip hangs 0.06 h below y + h, and the
// caller has to leave space for it.
void glossyPill(Pen& pen, double x, double y, double w, double h, double radius, Color face, bool pressed) {
  Color c = pressed ? face.shade(-0.2) : face;
  pen.roundRect(x, y + h * 0.06, w, h, radius);
  pen.fill(kInk);
  pen.roundRect(x, y, w, h, radius);
  pen.fillOutlined(c.shade(-0.25), pen.line() * 1.2);
  pen.roundRect(x + h * 0.08, y + h * 0.06, w - h * 0.16, h * 0.78, radius * 0.8);
  pen.fill(c);
  pen.roundRect(x + h * 0.14, y + h * 0.1, w - h * 0.28, h * 0.32, radius * 0.6);
  pen.fill(c.shade(0.3).withAlpha(0.8));
}

// Draws the face, then the icon, then an optional caption. The radius parameter is a fraction of
// the shorter canvas side, and a shape other than "square" gives a disc.
void drawButton(Pen& pen, const Params& p, const FrameSpec&) {
  const bool pressed = p.has("pressed");
  const Color face = Color::hex(p.hex("color", 0x5cc23a));
  const double frac = p.num("radius", 0.44);
  const double r = std::min(pen.w(), pen.h()) * frac;
  // Pressing lowers the centre while k shrinks the face, so the lower edge hardly moves. On a 100
  // px canvas r is 44: released, the lip ends at 48.24 + 44 * 1.08 = 95.8; pressed, at 50.88 +
  // 41.8 * 1.08 = 96.0.
  const double cx = pen.w() / 2, cy = pen.h() / 2 - r * 0.04 + (pressed ? r * 0.06 : 0);
  const double k = pressed ? 0.95 : 1.0;
  const std::string text = p.str("text");
  if (p.str("shape") == "square") {
    glossyPill(pen, cx - r * k, cy - r * k, 2 * r * k, 2 * r * k, r * 0.35, face, pressed);
  } else {
    glossyDisc(pen, cx, cy, r * k, face, pressed);
  }
  // With a caption the icon moves up by 0.2 r and shrinks from 1.05 to 0.85 of the face radius,
  // which frees the lower part of the face for the text.
  double iconY = text.empty() ? cy : cy - r * 0.2;
  drawIcon(pen, p.str("icon"), cx, iconY, r * k * (text.empty() ? 1.05 : 0.85));
  if (!text.empty()) {
    // Shrinks the caption in half-pixel steps until it fits 1.5 r. With r = 44 it starts at 18.48
    // and must get down to 66 px wide. The search ends once the size is 6 or less, so a very long
    // caption can still be wider than the limit.
    double size = r * 0.42;
    while (size > 6 && pen.textWidth(text, size) > r * 1.5) size -= 0.5;
    pen.text(text, cx, cy + r * 0.5, size, kWhite, kInk, std::max(1.5, size * 0.12));
  }
}

void drawWideButton(Pen& pen, const Params& p, const FrameSpec&) {
  const bool pressed = p.has("pressed");
  // The larger inset and the extra 2 px make a pressed button narrower and lower, with its bottom
  // nearly fixed. For a 60 px high canvas the released pill starts at 3 and is 49 high, its lip
  // ending at 54.9; the pressed one starts at 7, is 45 high and ends at 54.7.
  double inset = pressed ? 3 : 1;
  glossyPill(pen, 2 + inset, 2 + inset + (pressed ? 2 : 0), pen.w() - 4 - 2 * inset, pen.h() - 9 - 2 * inset,
             pen.h() * 0.35, Color::hex(p.hex("color", 0x5cc23a)), pressed);
}

void drawLogo(Pen& pen, const Params&, const FrameSpec&) {
  const double w = pen.w(), h = pen.h();
  // Slime drips under the letters, then the title in chunky outlined letters.
  Rng rng(9);
  // Nine drips spaced 0.09 w apart, from 0.12 w to 0.84 w, each nudged by up to 8 px. They are
  // painted before the title so that the letters cover their upper ends.
  for (int i = 0; i < 9; ++i) {
    double x = w * (0.12 + 0.09 * i) + rng.range(-8, 8), len = rng.range(18, 48);
    pen.roundRect(x - 5, h * 0.55, 10, len, 5);
    pen.fillOutlined(kSlime, 3);
    pen.circle(x, h * 0.55 + len, 7);
    pen.fillOutlined(kSlime, 3);
  }
  // Starts from the height and steps down until the title fits 90% of the width. All three text
  // passes below share this size; if one differed, the shadow and the highlight would no longer
  // line up with the letters.
  double size = h * 0.55;
  while (size > 10 && pen.textWidth("Gravetally", size) > w * 0.9) size -= 1;
  // The ink copy sits 5 px lower and goes first, so it shows only as a drop shadow under the green
  // letters.
  pen.text("Gravetally", w / 2, h * 0.45 + 5, size, kInk, kInk, size * 0.1);
  pen.text("Gravetally", w / 2, h * 0.45, size, kSlime, kInk, size * 0.08);
  {
    // Repaints the title in a lighter green through a clip covering the top 40% of the canvas,
    // which gives two-tone letters with a sharp horizontal split.
    Pen::Saved s(pen);
    pen.rect(0, 0, w, h * 0.4);
    pen.clip();
    pen.text("Gravetally", w / 2, h * 0.45, size, Color::hex(0xc8ff7a), kInk, 0);
  }
  // A tombstone dotting the i's neighbour: the beer barrel mark to the right.
  pen.circle(w * 0.94, h * 0.2, h * 0.07);
  pen.fillOutlined(Color::hex(0xf2b21e), 3);
}

void drawSpeedStreaks(Pen& pen, const Params&, const FrameSpec&) {
  // Streaks radiate from the bottom-left corner (the screen centre once mirrored).
  Rng rng(12);
  for (int i = 0; i < 40; ++i) {
    // With y pointing down, angles from -pi/2 to 0 run from straight up to straight right, into
    // the canvas. The 0.05 margin keeps streaks from lying along the left and bottom edges, where
    // the mirrored copies meet.
    double a = rng.range(-kPi / 2 + 0.05, -0.05);
    // No streak starts closer than 0.35 w, so the area round the corner stays clear. The far end
    // can reach 1.1 w, and whatever passes the edge is cut off by the canvas.
    double r0 = rng.range(0.35, 0.7) * pen.w(), r1 = r0 + rng.range(0.15, 0.4) * pen.w();
    double th = rng.range(1.5, 5);
    pen.moveTo(std::cos(a) * r0, pen.h() + std::sin(a) * r0);
    pen.lineTo(std::cos(a) * r1, pen.h() + std::sin(a) * r1);
    pen.stroke(Color::hex(0xe8ffc0, rng.range(0.4, 0.9)), th);
  }
}

void drawEyes(Pen& pen, const Params& p, const FrameSpec&) {
  // Variant 2 gives red eyes; any other value, or none, gives yellow ones.
  bool red = p.num("variant", 1) == 2;
  Color c = red ? Color::hex(0xff4a2a) : Color::hex(0xe8ff3a);
  for (int side = -1; side <= 1; side += 2) {
    double x = pen.w() / 2 + side * pen.w() * 0.25;
    // The right eye's glow is painted after the left eye is finished. It stays off that eye as
    // long as 0.5 h is no more than 0.39 w, the distance from the glow's centre to the left eye's
    // near edge.
    glowDisc(pen, x, pen.h() / 2, pen.h() * 0.5, c, 0.6);
    pen.ellipse(x, pen.h() / 2, pen.w() * 0.11, pen.h() * 0.18);
    pen.fill(c.shade(0.5));
    pen.circle(x, pen.h() / 2, pen.h() * 0.07);
    pen.fill(kInk);
  }
}

void drawBubble(Pen& pen, const Params& p, const FrameSpec&) {
  const double w = pen.w(), h = pen.h();
  const bool left = p.str("tail") == "left";
  const double bodyH = h * 0.8;
  // Body and tail go into one path and are filled and outlined together. The body ends at bodyH -
  // 4 and the tail's base lies at bodyH - 12 or bodyH - 10, so the two overlap without a gap.
  pen.roundRect(4, 4, w - 8, bodyH - 8, bodyH * 0.3);
  if (left) {
    pen.poly({{w * 0.12, bodyH - 12}, {4, h - 3}, {w * 0.3, bodyH - 10}});
  } else {
    pen.poly({{w * 0.42, bodyH - 12}, {w * 0.5, h - 3}, {w * 0.6, bodyH - 12}});
  }
  pen.fillOutlined(kWhite, 3.5);
  // Fills the body once more without an outline, to wipe out the tail's base line and the stretch
  // of body edge that crosses the tail's root.
  pen.roundRect(4, 4, w - 8, bodyH - 8, bodyH * 0.3);
  pen.fill(kWhite);
  pen.roundRect(12, 10, w - 24, bodyH * 0.2, bodyH * 0.1);
  pen.fill(Color::hex(0xe8eef8));
}

// Known moods are "dead", "happy" and "sad". Any other text gets the sad mouth, the open eyes and
// the tear, but not the sad brows. The cap comes last because it must cover the top of the head.
void drawFace(Pen& pen, const Params& p, const FrameSpec&) {
  // The old man from the front: cap, bushy brows, nose, big white beard.
  const std::string mood = p.str("mood");
  // The radius is only 0.62 of the half size because the beard hangs 1.5 r below the centre, which
  // is 0.93 of the half size, before its outline.
  const double cx = pen.w() / 2, cy = pen.h() * 0.5, r = half(pen) * 0.62;
  const bool dead = mood == "dead";
  const Color skin = dead ? Color::hex(0x8cc63f) : Color::hex(0xf2c9a0);
  pen.circle(cx, cy, r);
  pen.fillOutlined(skin, 3);
  for (int side = -1; side <= 1; side += 2) {
    pen.ellipse(cx + side * r * 1.0, cy + r * 0.05, r * 0.18, r * 0.26);
    pen.fillOutlined(skin, 3);
  }
  // Beard.
  pen.moveTo(cx - r * 0.95, cy);
  pen.curveTo(cx - r * 1.05, cy + r * 1.25, cx - r * 0.3, cy + r * 1.55, cx, cy + r * 1.5);
  pen.curveTo(cx + r * 0.3, cy + r * 1.55, cx + r * 1.05, cy + r * 1.25, cx + r * 0.95, cy);
  pen.curveTo(cx + r * 0.5, cy + r * 0.35, cx - r * 0.5, cy + r * 0.35, cx - r * 0.95, cy);
  pen.close();
  pen.fillOutlined(dead ? Color::hex(0xc8d0b8) : Color::hex(0xf4f2ec), 3);
  // Mouth.
  if (mood == "happy") {
    pen.moveTo(cx - r * 0.35, cy + r * 0.45);
    pen.curveTo(cx - r * 0.15, cy + r * 0.8, cx + r * 0.15, cy + r * 0.8, cx + r * 0.35, cy + r * 0.45);
    pen.close();
    pen.fillOutlined(Color::hex(0x8a2a2a), 3);
  } else {
    // The corners are at 0.7 r and the control points higher up at 0.45 r, so the middle rises to
    // about 0.51 r and the mouth turns down.
    pen.moveTo(cx - r * 0.3, cy + r * 0.7);
    pen.curveTo(cx - r * 0.1, cy + r * 0.45, cx + r * 0.1, cy + r * 0.45, cx + r * 0.3, cy + r * 0.7);
    pen.stroke(kInk, 3.5);
  }
  // Nose and eyes.
  pen.ellipse(cx, cy + r * 0.12, r * 0.2, r * 0.16);
  pen.fillOutlined(skin.shade(-0.1), 3);
  for (int side = -1; side <= 1; side += 2) {
    double ex = cx + side * r * 0.38, ey = cy - r * 0.18;
    if (dead) {
      pen.circle(ex, ey, r * 0.17);
      pen.fillOutlined(Color::hex(0xfff070), 3);
      pen.circle(ex, ey, r * 0.05);
      pen.fill(Color::hex(0xb01010));
    } else if (mood == "happy") {
      pen.moveTo(ex - r * 0.15, ey + r * 0.04);
      pen.curveTo(ex - r * 0.05, ey - r * 0.12, ex + r * 0.05, ey - r * 0.12, ex + r * 0.15, ey + r * 0.04);
      pen.stroke(kInk, 4);
    } else {
      pen.circle(ex, ey, r * 0.09);
      pen.fill(kInk);
      // A tear just outside and below the eye, drawn for each mood that is neither dead nor happy.
      pen.ellipse(ex + side * r * 0.05, ey + r * 0.22, r * 0.05, r * 0.08);
      pen.fillOutlined(Color::hex(0x6ac8ff), 2);
    }
    // Brows.
    double tilt = mood == "sad" ? -side * 0.12 : side * 0.06;
    // The tilt moves the two ends of a brow in opposite directions. For the left brow when sad it
    // is +0.12, so the outer end drops to 0.08 r above the eye and the inner end rises to 0.32 r.
    // In other moods it is -0.06, and the inner end is the lower one, 0.14 r against 0.26 r.
    pen.limb({ex - r * 0.18, ey - r * 0.2 + tilt * r}, {ex + r * 0.18, ey - r * 0.2 - tilt * r}, r * 0.1,
             Color::hex(0xe8e6e0), 2.5);
  }
  // Flat cap.
  pen.moveTo(cx - r * 1.05, cy - r * 0.35);
  pen.curveTo(cx - r * 1.1, cy - r * 1.3, cx + r * 1.1, cy - r * 1.3, cx + r * 1.05, cy - r * 0.35);
  pen.close();
  pen.fillOutlined(Color::hex(0x6a7480), 3);
  pen.ellipse(cx, cy - r * 0.38, r * 1.15, r * 0.2);
  pen.fillOutlined(Color::hex(0x4e5660), 3);
}

void drawFreeCoins(Pen& pen, const Params& p, const FrameSpec&) {
  const bool active = p.str("state") == "active";
  const double w = pen.w(), h = pen.h();
  // The pill starts 0.35 h in from the left so the coins can hang over its end. The 16 px taken
  // off the height leave room for the lip: at h = 80 it ends at 6 + 64 * 1.06 = 73.8.
  glossyPill(pen, h * 0.35, 6, w - h * 0.35 - 4, h - 16, h * 0.35, active ? Color::hex(0x3ab84a) : Color::hex(0x5a7a9a), false);
  // A little pile of coins on the left end.
  drawCoin(pen, h * 0.34, h * 0.62, h * 0.24);
  drawCoin(pen, h * 0.52, h * 0.48, h * 0.22);
  drawCoin(pen, h * 0.26, h * 0.36, h * 0.2);
  if (active) starBurst(pen, h * 0.65, h * 0.22, h * 0.12, h * 0.04, 4, 0, kWhite, 0.9);
}

void drawHeartIcon(Pen& pen, const Params& p, const FrameSpec&) {
  double cx = pen.w() / 2, cy = pen.h() / 2 + 1, r = half(pen) * 0.85;
  if (p.has("glow")) {
    glowDisc(pen, cx, cy, half(pen), Color::hex(0xff7a9a), 0.8);
    // The heart shrinks to make the burst visible round it. With a half size of 50 its radius
    // drops from 42.5 to 31.9, while the burst's points reach out to 47.5.
    r *= 0.75;
    starBurst(pen, cx, cy, half(pen) * 0.95, half(pen) * 0.6, 12, 0, Color::hex(0xffd0e0), 0.6);
  }
  drawHeart(pen, cx, cy, r, Color::hex(0xe8283a));
}

void drawZombieHead(Pen& pen, const Params&, const FrameSpec&) {
  double cx = pen.w() / 2, cy = pen.h() / 2, r = half(pen) * 0.8;
  pen.circle(cx, cy, r);
  pen.fillOutlined(Color::hex(0x8cc63f), 2.5);
  pen.circle(cx + r * 0.35, cy - r * 0.5, r * 0.3);
  pen.fill(Color::hex(0x6a9a2a));
  for (int side = -1; side <= 1; side += 2) {
    // The left eye is deliberately larger than the right, 0.24 r against 0.18 r; the pupils are
    // equal.
    pen.circle(cx + side * r * 0.38, cy - r * 0.05, r * (side < 0 ? 0.24 : 0.18));
    pen.fillOutlined(Color::hex(0xfff2a0), 2);
    pen.circle(cx + side * r * 0.38, cy - r * 0.05, r * 0.07);
    pen.fill(Color::hex(0xb01010));
  }
  pen.roundRect(cx - r * 0.45, cy + r * 0.35, r * 0.9, r * 0.3, r * 0.1);
  pen.fillOutlined(Color::hex(0x3a1a1a), 2);
  // Four teeth hang from the mouth's top edge, 0.2 r apart. The last ends at -0.38 + 0.6 + 0.12 =
  // 0.34 r, inside the mouth's right edge at 0.45 r.
  for (int i = 0; i < 4; ++i) {
    pen.rect(cx - r * 0.38 + i * r * 0.2, cy + r * 0.35, r * 0.12, r * 0.12);
    pen.fill(kWhite);
  }
}

void drawPlate(Pen& pen, const Params&, const FrameSpec&) {
  pen.roundRect(3, 3, pen.w() - 6, pen.h() - 6, pen.h() * 0.3);
  pen.fillOutlined(Color::hex(0x2a2420, 0.8), 3);
  pen.roundRect(8, 7, pen.w() - 16, pen.h() * 0.3, pen.h() * 0.15);
  pen.fill(Color::hex(0xffffff, 0.12));
}

void drawBadge(Pen& pen, const Params&, const FrameSpec&) {
  glossyDisc(pen, pen.w() / 2, pen.h() / 2, half(pen) * 0.85, Color::hex(0xe03030), false);
}

void drawContainer(Pen& pen, const Params&, const FrameSpec&) {
  // A frame with a see-through window: the energy bar lies behind it.
  const double w = pen.w(), h = pen.h();
  cairo_t* cr = pen.cr();
  pen.roundRect(2, 2, w - 4, h - 4, h * 0.45);
  pen.roundRect(9, 9, w - 18, h - 18, h * 0.3);
  // Under the even-odd rule the area inside both rectangles counts as crossed twice and is left
  // unpainted, which makes the window. The rule is part of the context's state, so it is set back
  // to winding before later shapes are filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  pen.fillOutlined(Color::hex(0x5a3a24), 2.5);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  pen.roundRect(9, 9, w - 18, h - 18, h * 0.3);
  pen.stroke(kInk, 2);
  pen.roundRect(5, 4, w - 10, 4, 2);
  pen.fill(Color::hex(0xffffff, 0.3));
}

void drawBar(Pen& pen, const Params& p, const FrameSpec&) {
  const Color c = Color::hex(p.hex("color", 0xffd83a));
  const double w = pen.w(), h = pen.h();
  // A canvas under 40 px wide gets a plain slice: square corners, no outline, colour from edge to
  // edge. Copies set side by side or stretched sideways therefore show no seam, which the rounded
  // bar below could not do.
  if (w < 40) {
    pen.rect(0, 0, w, h);
    pen.fill(c);
    pen.rect(0, 0, w, h * 0.4);
    pen.fill(c.shade(0.3));
    return;
  }
  pen.roundRect(1, 1, w - 2, h - 2, h * 0.45);
  pen.fillOutlined(c, 1.5, c.shade(-0.5));
  pen.roundRect(4, 3, w - 8, h * 0.32, h * 0.15);
  pen.fill(Color::hex(0xffffff, 0.6));
}

void drawRibbon(Pen& pen, const Params&, const FrameSpec&) {
  // A quarter disc unfolding from the bottom-left corner.
  const double w = pen.w(), h = pen.h();
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  // The arc runs from straight up to straight right round the bottom-left corner. Its radius comes
  // from the width alone, so the canvas must be about as tall as it is wide or the top is cut off.
  cairo_arc(cr, 0, h, w - 4, -kPi / 2, 0);
  cairo_close_path(cr);
  pen.fillOutlined(Color::hex(0x3a2a1e, 0.92), 4);
  // cairo_arc draws a line from the current point if there is one. Starting a new path keeps this
  // stripe an open curve.
  cairo_new_path(cr);
  cairo_arc(cr, 0, h, w - 16, -kPi / 2, 0);
  pen.stroke(Color::hex(0x7ad03a), 5);
  cairo_new_path(cr);
  cairo_arc(cr, 0, h, w * 0.5, -kPi / 2, 0);
  pen.stroke(Color::hex(0x5a4030), 3);
}

void drawPopup(Pen& pen, const Params&, const FrameSpec&) {
  const double w = pen.w(), h = pen.h();
  const double top = h * 0.22;
  // Wooden signboard with planks, slime oozing over its top edge and a title banner.
  pen.roundRect(12, top, w - 24, h - top - 8, 28);
  pen.fillOutlined(kWood, 5);
  {
    // The plank lines and light strips run straight across, so they are clipped to the board's
    // rounded outline. Without the clip they would stick out at the corners.
    Pen::Saved s(pen);
    pen.roundRect(12, top, w - 24, h - top - 8, 28);
    pen.clip();
    for (int i = 0; i < 6; ++i) {
      // Splits the board into six equal planks. At h = 600 the top is 132 and the planks are 78 px
      // high.
      double y = top + i * (h - top) / 6;
      pen.moveTo(12, y);
      pen.lineTo(w - 12, y);
      pen.stroke(kWood.shade(-0.35), 3);
      pen.rect(12, y + 4, w - 24, 8);
      pen.fill(kWood.shade(0.12));
    }
  }
  // The parchment starts at top + 90, exactly where the title banner ends, and stops 40 px above
  // the canvas bottom.
  pen.roundRect(40, top + 90, w - 80, h - top - 130, 18);
  pen.fillOutlined(Color::hex(0xf0dcb0), 4);
  pen.roundRect(40, top + 90, w - 80, 16, 8);
  pen.fill(Color::hex(0xd8c090));
  // Nails in the corners.
  for (double x : {34.0, w - 34}) {
    for (double y : {top + 24, h - 32}) {
      pen.circle(x, y, 7);
      pen.fillOutlined(Color::hex(0x9a9ca4), 2.5);
    }
  }
  // Slime over the top edge.
  Rng rng(4);
  pen.roundRect(12, top - 14, w - 24, 34, 17);
  pen.fillOutlined(kSlime, 4);
  for (int i = 0; i < 12; ++i) {
    // Twelve drips have eleven gaps, hence the division by 11: before the jitter the first is at
    // 50 and the last at w - 50.
    double x = 50 + i * (w - 100) / 11 + rng.range(-10, 10), len = rng.range(15, 55);
    pen.roundRect(x - 7, top + 8, 14, len, 7);
    pen.fill(kSlime);
    pen.circle(x, top + 8 + len, 9);
    pen.fillOutlined(kSlime, 3);
  }
  // Painting the band again without an outline hides the parts of drips that lie inside it. The
  // shortest drip, 15 px, has its drop centred at top + 23 with radius 9, so its outline would
  // otherwise show above the band's lower edge at top + 20.
  pen.roundRect(12, top - 14, w - 24, 34, 17);
  pen.fill(kSlime);
  pen.roundRect(30, top - 10, w - 60, 8, 4);
  pen.fill(Color::hex(0xc8ff8a));
  // Title banner across the header (the title text is the game's, in light colours, so the
  // banner is dark wine-red cloth).
  pen.poly({{70, top + 34}, {w - 70, top + 34}, {w - 50, top + 62}, {w - 70, top + 90}, {70, top + 90}, {50, top + 62}});
  // The banner has to follow the slime, since the longest drips reach about top + 72 and would run
  // across the title area.
  pen.fillOutlined(Color::hex(0x6a2a24), 4);
  pen.roundRect(80, top + 40, w - 160, 6, 3);
  pen.fill(Color::hex(0x8a423a));
}

void drawPiece(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  // Seeding from the frame index gives each frame its own shard, the same on every run. The order
  // of the rng calls matters too: swapping them changes all the shapes.
  Rng rng(static_cast<std::uint64_t>(frameSpec.index) * 11);
  Pen::Saved s(pen);
  pen.translate(pen.w() / 2, pen.h() / 2);
  pen.rotate(rng.range(0, kPi));
  // The farthest corner, (-l, -t), is at most sqrt(0.45^2 + 0.2^2) = 0.49 of the width from the
  // centre, so the shard fits a square canvas at any rotation.
  double l = pen.w() * rng.range(0.3, 0.45), t = pen.w() * rng.range(0.1, 0.2);
  pen.poly({{-l, -t}, {l * 0.7, -t * 1.2}, {l, t * 0.2}, {l * 0.4, t}, {-l * 0.8, t * 0.9}});
  pen.fillOutlined(frameSpec.index % 3 == 0 ? kSlime : kWood, 2);
}

void drawTimer(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  // A dial with eight segments; each frame one more has run out.
  const double cx = pen.w() / 2, cy = pen.h() / 2, r = half(pen) * 0.9;
  pen.circle(cx, cy, r);
  pen.fillOutlined(Color::hex(0x2a2420), 3);
  // Frames count from 1. With 8 frames, frame 1 lights all 8 segments and frame 8 still lights
  // one; no frame is fully dark.
  int left = frameSpec.count - frameSpec.index + 1;
  for (int i = 0; i < frameSpec.count; ++i) {
    // Segments run clockwise from twelve o'clock, and the highest-numbered goes dark first. Each
    // gives up 0.05 rad at both ends for the gaps: with 8 segments, 0.785 - 0.1 = 0.685 rad. Above
    // 62 segments the end would fall before the start, and cairo_arc would sweep almost a full
    // circle.
    double a0 = -kPi / 2 + i * 2 * kPi / frameSpec.count + 0.05, a1 = a0 + 2 * kPi / frameSpec.count - 0.1;
    cairo_new_path(pen.cr());
    cairo_move_to(pen.cr(), cx, cy);
    cairo_arc(pen.cr(), cx, cy, r * 0.8, a0, a1);
    cairo_close_path(pen.cr());
    pen.fill(i < left ? Color::hex(0x7ad03a) : Color::hex(0x4a4440));
  }
  pen.circle(cx, cy, r * 0.35);
  pen.fillOutlined(Color::hex(0x2a2420), 2);
}

void drawRing(Pen& pen, const Params&, const FrameSpec&) {
  const double cx = pen.w() / 2, cy = pen.h() / 2, r = half(pen) * 0.88;
  ringWave(pen, cx, cy, r, 8, Color::hex(0x7ad03a), 1);
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6;
    // The dot at angle 0, on the right, is larger and yellow, so a rotation of the ring can be
    // seen. It needs nearly 9 px outside r, which 0.12 of the half size provides from about 146 px
    // of canvas.
    pen.circle(cx + std::cos(a) * r, cy + std::sin(a) * r, i == 0 ? 8 : 3.5);
    pen.fillOutlined(i == 0 ? Color::hex(0xfff04a) : Color::hex(0xd8ffa0), 1.5);
  }
}

void drawPeekZombie(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  // A zombie from the front, head and shoulders, peeking round the board edge.
  static const std::uint32_t kSkins[] = {0x8cc63f, 0x7fb86a, 0x9ccf5a, 0x6fae5a};
  static const std::uint32_t kShirts[] = {0x8a5a3a, 0x3c6fb0, 0x6b4a8a, 0xe0782a};
  // Maps frames 1 to 4 onto the four looks and then repeats, so frame 5 looks like frame 1. The
  // index must be at least 1 for v to be a valid table position.
  const int v = (frameSpec.index - 1) % 4;
  const Color skin = Color::hex(kSkins[v]), shirt = Color::hex(kShirts[v]);
  const double w = pen.w(), h = pen.h(), cx = w / 2;
  pen.moveTo(w * 0.05, h);
  pen.curveTo(w * 0.05, h * 0.7, w * 0.25, h * 0.62, cx, h * 0.62);
  pen.curveTo(w * 0.75, h * 0.62, w * 0.95, h * 0.7, w * 0.95, h);
  pen.close();
  pen.fillOutlined(shirt, 4);
  pen.limb({w * 0.2, h * 0.75}, {w * 0.05, h * 0.38}, w * 0.12, skin, 4);
  pen.limb({w * 0.8, h * 0.75}, {w * 0.95, h * 0.42}, w * 0.12, skin, 4);
  double hr = w * 0.32, hy = h * 0.42;
  pen.ellipse(cx, hy, hr, hr * 1.1);
  pen.fillOutlined(skin, 4);
  pen.circle(cx + hr * 0.4, hy - hr * 0.6, hr * 0.25);
  pen.fill(skin.shade(-0.25));
  for (int side = -1; side <= 1; side += 2) {
    // Odd variants have the larger eye on the right, even ones on the left.
    double s = side == (v % 2 ? 1 : -1) ? 0.24 : 0.17;
    pen.circle(cx + side * hr * 0.42, hy - hr * 0.1, hr * s);
    pen.fillOutlined(Color::hex(0xfff2a0), 3);
    pen.circle(cx + side * hr * 0.42, hy - hr * 0.1, hr * 0.07);
    pen.fill(Color::hex(0xb01010));
  }
  pen.moveTo(cx - hr * 0.45, hy + hr * 0.5);
  // Only the left control point depends on v, going from 0.75 hr to 1.05 hr, so the mouth sags
  // further to one side with each variant.
  pen.curveTo(cx - hr * 0.2, hy + hr * (0.75 + 0.1 * v), cx + hr * 0.2, hy + hr * 0.75, cx + hr * 0.45, hy + hr * 0.45);
  pen.close();
  pen.fillOutlined(Color::hex(0x3a1a1a), 3);
  pen.rect(cx - hr * 0.2, hy + hr * 0.5, hr * 0.14, hr * 0.12);
  pen.rect(cx + hr * 0.08, hy + hr * 0.5, hr * 0.14, hr * 0.12);
  pen.fill(kWhite);
  if (v == 1) {
    pen.limb({cx - hr * 0.9, hy - hr * 0.55}, {cx + hr * 0.9, hy - hr * 0.7}, hr * 0.2, Color::hex(0xe8e0d0), 3);
  }
}

void drawSeparator(Pen& pen, const Params&, const FrameSpec&) {
  pen.roundRect(2, 3, pen.w() - 4, pen.h() - 6, (pen.h() - 6) / 2);
  // Both ends have the same colour, so this is a flat 20% base. It keeps the line's ends faintly
  // visible where the gradient below fades to nothing.
  pen.fillLinear(0, 0, pen.w(), 0, Color::hex(0xe8c070, 0.2), Color::hex(0xe8c070, 0.2));
  pen.roundRect(2, 3, pen.w() - 4, pen.h() - 6, (pen.h() - 6) / 2);
  cairo_pattern_t* pat = cairo_pattern_create_linear(0, 0, pen.w(), 0);
  // 0.91, 0.75, 0.44 is the base colour 0xe8c070 as fractions; change the two together.
  cairo_pattern_add_color_stop_rgba(pat, 0, 0.91, 0.75, 0.44, 0);
  cairo_pattern_add_color_stop_rgba(pat, 0.5, 0.91, 0.75, 0.44, 1);
  cairo_pattern_add_color_stop_rgba(pat, 1, 0.91, 0.75, 0.44, 0);
  cairo_set_source(pen.cr(), pat);
  cairo_fill(pen.cr());
  // The context holds its own reference to the source pattern, so this releases only the one made
  // here.
  cairo_pattern_destroy(pat);
}

void drawStamp(Pen& pen, const Params& p, const FrameSpec&) {
  std::string text = p.str("text", "BEST|SCORE");
  auto bar = text.find('|');
  // Splits at the first bar: "BEST|SCORE" gives two lines, and "A|B|C" gives "A" and "B|C".
  // Without a bar, a takes the whole text and b must be set empty explicitly, because npos + 1
  // wraps to 0 and would repeat the text on the second line.
  std::string a = text.substr(0, bar), b = bar == std::string::npos ? "" : text.substr(bar + 1);
  const Color red = Color::hex(0xd82020);
  Pen::Saved s(pen);
  pen.translate(pen.w() / 2, pen.h() / 2);
  pen.rotate(-0.12);
  pen.roundRect(-pen.w() * 0.44, -pen.h() * 0.4, pen.w() * 0.88, pen.h() * 0.8, 12);
  pen.stroke(red, 6);
  pen.roundRect(-pen.w() * 0.4, -pen.h() * 0.32, pen.w() * 0.8, pen.h() * 0.64, 8);
  pen.stroke(red, 2.5);
  pen.text(a, 0, -pen.h() * 0.13, pen.h() * 0.3, red, kInk, 0);
  pen.text(b, 0, pen.h() * 0.15, pen.h() * 0.3, red, kInk, 0);
}

void drawGift(Pen& pen, const Params&, const FrameSpec&) {
  const double w = pen.w(), h = pen.h();
  pen.rect(w * 0.15, h * 0.42, w * 0.7, h * 0.5);
  pen.fillOutlined(Color::hex(0x8a4ad0), 3);
  pen.rect(w * 0.1, h * 0.3, w * 0.8, h * 0.16);
  pen.fillOutlined(Color::hex(0xa06ae8), 3);
  // The ribbon spans from the lid's top at 0.3 h to the box's bottom at 0.92 h, so it must come
  // after both.
  pen.rect(w * 0.44, h * 0.3, w * 0.12, h * 0.62);
  pen.fillOutlined(Color::hex(0xffd23a), 3);
  for (int side = -1; side <= 1; side += 2) {
    pen.ellipse(w * 0.5 + side * w * 0.13, h * 0.22, w * 0.14, h * 0.09);
    pen.fillOutlined(Color::hex(0xffd23a), 3);
  }
  pen.circle(w * 0.5, h * 0.26, w * 0.06);
  pen.fillOutlined(Color::hex(0xe8b020), 3);
}

void drawPanel(Pen& pen, const Params& p, const FrameSpec&) {
  const Color c = Color::hex(p.hex("color", 0x8a5a34));
  const double w = pen.w(), h = pen.h();
  pen.roundRect(4, 4, w - 8, h - 8, 18);
  pen.fillOutlined(c, 4);
  pen.roundRect(12, 12, w - 24, h - 24, 12);
  pen.fillOutlined(c.shade(0.25), 2.5);
  pen.roundRect(16, 16, w - 32, (h - 32) * 0.2, 10);
  pen.fill(Color::hex(0xffffff, 0.15));
  if (p.has("lock")) {
    double cx = w / 2, cy = h * 0.5, s = w * 0.22;
    cairo_new_path(pen.cr());
    cairo_arc(pen.cr(), cx, cy - s * 0.2, s * 0.55, kPi, 2 * kPi);
    // The shackle is the same half circle stroked twice. The ink stroke is 5 px wider, which
    // leaves a 2.5 px outline on each side, and the lock's body then covers the area below its
    // ends.
    pen.stroke(kInk, s * 0.25 + 5);
    cairo_new_path(pen.cr());
    cairo_arc(pen.cr(), cx, cy - s * 0.2, s * 0.55, kPi, 2 * kPi);
    pen.stroke(Color::hex(0xc0c0c0), s * 0.25);
    pen.roundRect(cx - s * 0.85, cy - s * 0.2, s * 1.7, s * 1.3, s * 0.2);
    pen.fillOutlined(Color::hex(0xd8a830), 3);
    pen.circle(cx, cy + s * 0.35, s * 0.18);
    pen.fill(kInk);
  }
}

void drawScrollBar(Pen& pen, const Params&, const FrameSpec&) {
  pen.roundRect(1, 2, pen.w() - 2, pen.h() - 4, (pen.h() - 4) / 2);
  pen.fillOutlined(Color::hex(0x3a2a1e), 2);
  pen.roundRect(4, pen.h() / 2 - 1, pen.w() - 8, 2, 1);
  pen.fill(Color::hex(0x6a5040));
}

void drawGlowDot(Pen& pen, const Params&, const FrameSpec&) {
  glowDisc(pen, pen.w() / 2, pen.h() / 2, half(pen), Color::hex(0xc8ff7a), 0.8);
  pen.circle(pen.w() / 2, pen.h() / 2, half(pen) * 0.4);
  pen.fillOutlined(Color::hex(0xeaffc0), 2);
}

void drawStar(Pen& pen, const Params&, const FrameSpec&) {
  glowDisc(pen, pen.w() / 2, pen.h() / 2, half(pen), Color::hex(0xfff0a0), 0.6);
  starBurst(pen, pen.w() / 2, pen.h() / 2, half(pen) * 0.9, half(pen) * 0.3, 4, -kPi / 2, Color::hex(0xfff6c8), 1);
}

void drawPulse(Pen& pen, const Params&, const FrameSpec&) {
  glowDisc(pen, pen.w() / 2, pen.h() / 2, half(pen), Color::hex(0xfff4b0), 1);
}

void drawCheckBox(Pen& pen, const Params& p, const FrameSpec&) {
  bool pressed = p.has("pressed");
  // The pressed colour is already chosen here, so false is passed to stop glossyPill from
  // darkening it a second time.
  glossyPill(pen, 6, 6 + (pressed ? 2 : 0), pen.w() - 12, pen.h() - 16, 10, pressed ? Color::hex(0xb0a090) : Color::hex(0xf0e4c8), false);
}

void drawCheck(Pen& pen, const Params& p, const FrameSpec&) {
  Color c = p.has("pressed") ? Color::hex(0x3a9a2a) : Color::hex(0x5cc23a);
  const double w = pen.w(), h = pen.h();
  pen.moveTo(w * 0.18, h * 0.5);
  pen.lineTo(w * 0.42, h * 0.72);
  pen.lineTo(w * 0.84, h * 0.22);
  // The wide ink stroke under the narrower green one leaves a border of 0.04 w on each side, 2 px
  // on a 50 px canvas.
  pen.stroke(kInk, w * 0.2);
  pen.moveTo(w * 0.18, h * 0.5);
  pen.lineTo(w * 0.42, h * 0.72);
  pen.lineTo(w * 0.84, h * 0.22);
  pen.stroke(c, w * 0.12);
}

void drawAvatar(Pen& pen, const Params&, const FrameSpec&) {
  const double w = pen.w(), h = pen.h();
  pen.roundRect(2, 2, w - 4, h - 4, 8);
  pen.fillOutlined(Color::hex(0x9aa6b4), 2.5);
  pen.circle(w / 2, h * 0.4, w * 0.18);
  pen.fill(Color::hex(0xe8eef4));
  pen.ellipse(w / 2, h * 0.88, w * 0.32, h * 0.24);
  pen.fill(Color::hex(0xe8eef4));
  // The shoulders reach down to 1.12 h and paint over the frame's bottom edge, so the outline is
  // drawn again on top.
  pen.roundRect(2, 2, w - 4, h - 4, 8);
  pen.stroke(kInk, 2.5);
}

void drawTutorialHand(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  // Frames 1-7 press down (the hand shrinks as it nears the screen and a ripple spreads),
  // 8-16 hold, 17-23 lift off.
  const int i = frameSpec.index;
  // Press goes from 0 at frame 1 to 1 at frame 7, stays at 1 through frame 16 and is back at 0 at
  // frame 23. Frame 4 gives 0.5 and frame 17 gives 0.86.
  double press = i <= 7 ? (i - 1) / 6.0 : i <= 16 ? 1.0 : 1 - (i - 16) / 7.0;
  const double w = pen.w(), h = pen.h();
  const double tipX = w * 0.36, tipY = h * 0.22;
  if (press > 0.5) {
    // The ripple shows on frames 5 to 19, growing from 0.08 w towards 0.2 w. It is drawn before
    // the hand's transform so that it is neither shrunk nor turned.
    ringWave(pen, tipX, tipY, w * (0.08 + 0.12 * (press - 0.5) * 2), 2, Color::hex(0xffffff), press);
  }
  double s = 1 - 0.12 * press;
  Pen::Saved sv(pen);
  // The origin moves to the fingertip before scaling and turning, so the tip stays on its spot
  // while the hand shrinks to 0.88.
  pen.translate(tipX, tipY);
  pen.scale(s, s);
  pen.rotate(-0.35);
  const Color skin = Color::hex(0xf8dcc0);
  pen.roundRect(-w * 0.07, -h * 0.02, w * 0.14, h * 0.4, w * 0.07);  // pointing finger
  pen.fillOutlined(skin, 3);
  pen.roundRect(-w * 0.12, h * 0.26, w * 0.44, h * 0.42, w * 0.14);  // fist
  pen.fillOutlined(skin, 3);
  for (int k = 0; k < 3; ++k) {
    pen.moveTo(w * (0.04 + 0.09 * k), h * 0.3);
    pen.lineTo(w * (0.04 + 0.09 * k), h * 0.42);
    pen.stroke(skin.shade(-0.3), 2);
  }
  // The fist was painted over the finger's lower end. Filling and outlining the finger again puts
  // it in front and hides the fist's edge where they cross.
  pen.roundRect(-w * 0.07, -h * 0.02, w * 0.14, h * 0.4, w * 0.07);
  pen.fill(skin);
  pen.roundRect(-w * 0.07, -h * 0.02, w * 0.14, h * 0.4, w * 0.07);
  pen.stroke(kInk, 3);
  pen.roundRect(-w * 0.14, h * 0.62, w * 0.48, h * 0.16, w * 0.04);  // cuff
  pen.fillOutlined(Color::hex(0x3a6ac0), 3);
}

void drawCoinIcon(Pen& pen, const Params&, const FrameSpec&) { drawCoin(pen, pen.w() / 2, pen.h() / 2, half(pen) * 0.92); }

void drawEnergyIcon(Pen& pen, const Params&, const FrameSpec&) {
  // A frothy beer mug.
  const double w = pen.w(), h = pen.h();
  pen.roundRect(w * 0.12, h * 0.25, w * 0.58, h * 0.68, 5);
  pen.fillOutlined(Color::hex(0xf2b21e), 2.5);
  pen.rect(w * 0.22, h * 0.32, w * 0.08, h * 0.5);
  pen.fill(Color::hex(0xffe080));
  cairo_new_path(pen.cr());
  cairo_arc(pen.cr(), w * 0.72, h * 0.55, w * 0.17, -kPi / 2, kPi / 2);
  pen.stroke(kInk, w * 0.14);
  cairo_new_path(pen.cr());
  cairo_arc(pen.cr(), w * 0.72, h * 0.55, w * 0.17, -kPi / 2, kPi / 2);
  pen.stroke(Color::hex(0xe8e0d0), w * 0.07);
  // The foam comes last to cover the mug's rim at 0.25 h. Seed 3 fixes the layout of its five
  // lobes.
  puffCloud(pen, w * 0.41, h * 0.24, w * 0.34, Color::hex(0xfff8e8), 1, 3, 5, true);
}

}  // namespace

// The draw functions are local to this source file, so this table is how the rest of the program
// reaches them. The ids are looked up as text: a renamed id must be changed wherever it is
// requested, and the compiler won't notice a mismatch.
void addUiRoutines(Registry& r) {
  r.add("ui.button", drawButton);
  r.add("ui.wideButton", drawWideButton);
  r.add("ui.logo", drawLogo);
  r.add("ui.speedStreaks", drawSpeedStreaks);
  r.add("ui.eyes", drawEyes);
  r.add("ui.bubble", drawBubble);
  r.add("ui.face", drawFace);
  r.add("ui.freeCoins", drawFreeCoins);
  r.add("ui.heart", drawHeartIcon);
  r.add("ui.zombieHead", drawZombieHead);
  r.add("ui.plate", drawPlate);
  r.add("ui.badge", drawBadge);
  r.add("ui.container", drawContainer);
  r.add("ui.bar", drawBar);
  r.add("ui.ribbon", drawRibbon);
  r.add("ui.popup", drawPopup);
  r.add("ui.piece", drawPiece);
  r.add("ui.timer", drawTimer);
  r.add("ui.ring", drawRing);
  r.add("ui.peekZombie", drawPeekZombie);
  r.add("ui.separator", drawSeparator);
  r.add("ui.stamp", drawStamp);
  r.add("ui.gift", drawGift);
  r.add("ui.panel", drawPanel);
  r.add("ui.scrollBar", drawScrollBar);
  r.add("ui.glowDot", drawGlowDot);
  r.add("ui.star", drawStar);
  r.add("ui.pulse", drawPulse);
  r.add("ui.checkBox", drawCheckBox);
  r.add("ui.check", drawCheck);
  r.add("ui.avatar", drawAvatar);
  r.add("ui.tutorialHand", drawTutorialHand);
  r.add("ui.coin", drawCoinIcon);
  r.add("ui.energyIcon", drawEnergyIcon);
}

}  // namespace artgen
