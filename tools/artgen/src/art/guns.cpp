// The twelve guns: one shape drawn two ways (the side view for the UI, pointing left; the same
// gun turned to point down, gripped by a fist, for the old man's hands), plus each gun's
// bullet, muzzle spark, hit effect and kill explosion in its own colours.
#include "art/effect_shapes.h"
#include "draw/registry.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

// Paints guns and their shots from a table with one row per gun. Apart from the smoke, a routine
// fetches its row through gunOf, picks shapes by the row's muzzle, shot or bits value, and paints
// them back to front. Both gun views share gunShape, while the effects are coloured mainly by the
// bullet colour. Movement comes from the FrameSpec, and random details are seeded from the gun id,
// the frame number or a constant, so a redraw repeats them. addGunRoutines is the way in, since
// the rest has internal linkage.
enum class Muzzle { Flare, Bolt, Coils, Dish, Chili, Orb, Scope, Tank, Ice, Bow, Radiation, Gold };
enum class Shot { Drop, Bolt, Orb, Rings, Flame, Plasma, Streak, Blob, Shard, Arrow, Wave, Star };

// Colours are 0xRRGGBB. The id is both the lookup key for the "gun" parameter and the random seed
// for several effects, so renaming a gun also changes how its sparks and debris scatter.
struct Gun {
  const char* id;
  std::uint32_t body, accent, bullet;
  Muzzle muzzle;
  Shot shot;
  Bit bits;  // what flies out of its hits and explosions
};

// The first row doubles as the fallback in gunOf, so moving another gun to the top changes what an
// unknown id draws. Ids must stay unique, because the search stops at the first match.
constexpr Gun kGuns[] = {
    {"drunkard", 0x8a5a2e, 0xd8a848, 0xf2b21e, Muzzle::Flare, Shot::Drop, Bit::Drop},
    {"powerbolt", 0x3a3a42, 0xffd21e, 0xffe23a, Muzzle::Bolt, Shot::Bolt, Bit::Spark},
    {"electro", 0x2a5aa8, 0xd08a3a, 0x5ae0ff, Muzzle::Coils, Shot::Orb, Bit::Spark},
    {"sonar", 0x6a7480, 0xb070e0, 0xc08aff, Muzzle::Dish, Shot::Rings, Bit::Bubble},
    {"pepper", 0xd8281e, 0x3a9a2a, 0xff7a1e, Muzzle::Chili, Shot::Flame, Bit::Flame},
    {"plasma", 0x5a2a7a, 0xff4ac8, 0xff6ad8, Muzzle::Orb, Shot::Plasma, Bit::Bubble},
    {"sniper", 0x2a2e34, 0x6a7a4a, 0xf4f4ff, Muzzle::Scope, Shot::Streak, Bit::Spark},
    {"zombiespray", 0x3a6a2a, 0xa8e03a, 0x8aff2a, Muzzle::Tank, Shot::Blob, Bit::Drop},
    {"jumboice", 0x4a8ac0, 0xdaf4ff, 0xb8ecff, Muzzle::Ice, Shot::Shard, Bit::Shard},
    {"skullbow", 0x5a3a2a, 0xeee8d8, 0xeee8d8, Muzzle::Bow, Shot::Arrow, Bit::Bone},
    {"radical", 0x2a2a2a, 0xff8a1e, 0xff9a2a, Muzzle::Radiation, Shot::Wave, Bit::Star},
    {"ultimate", 0xd8a820, 0xe02a4a, 0xffe07a, Muzzle::Gold, Shot::Star, Bit::Star},
};

// Returns a reference into the constant table, so it stays valid for the whole run.
const Gun& gunOf(const Params& p) {
  std::string id = p.str("gun");
  for (const Gun& g : kGuns) {
    if (id == g.id) return g;
  }
  // An id that matches no row draws the drunkard gun instead of failing, so a misspelt parameter
  // shows up as the wrong picture and not as an error.
  return kGuns[0];
}

// The gun in side view, muzzle at x = 0, pointing left, length L, height H, centred on y = 0.
// `state` animates moving parts (bow string, rotating core) 0..1.
void gunShape(Pen& pen, const Gun& g, double L, double H, double state) {
  const Color body = Color::hex(g.body), accent = Color::hex(g.accent);
  const double t = H * 0.22;  // barrel thickness
  // Grip hanging down at the back.
  pen.poly({{L * 0.62, 0}, {L * 0.84, 0}, {L * 0.92, H * 0.48}, {L * 0.72, H * 0.5}});
  // The grip goes down before the body. Its top edge is at y = 0 and the body reaches down to 0.14
  // H, so the body hides the joint; in the other order the grip's outline would cut across the
  // body.
  pen.fillOutlined(g.muzzle == Muzzle::Flare ? Color::hex(0x6a3a1e) : body.shade(-0.25));
  // Main body.
  pen.roundRect(L * 0.3, -H * 0.28, L * 0.68, H * 0.42, H * 0.12);
  pen.fillOutlined(body);
  pen.roundRect(L * 0.34, -H * 0.24, L * 0.55, H * 0.1, H * 0.05);
  pen.fill(body.shade(0.3));
  // Barrel.
  double barrelStart = g.muzzle == Muzzle::Scope ? 0 : L * 0.08;
  // The barrel is centred on y = -0.05 H: with H = 100, t is 22 and it spans -16 to 6. It ends at
  // 0.32 L, slightly inside the body that starts at 0.3 L, so no gap shows. The scope gun's barrel
  // runs right to x = 0 because its case below adds no muzzle piece.
  pen.rect(barrelStart, -t / 2 - H * 0.05, L * 0.32 - barrelStart, t);
  pen.fillOutlined(g.muzzle == Muzzle::Flare ? accent : body.shade(-0.15));
  // These parts go over the finished grip, body and barrel, so they may cover them freely. A new
  // Muzzle value needs its own case here, or the gun is left with the plain shape.
  switch (g.muzzle) {
    case Muzzle::Flare:
      // The bell narrows from 0.58 H at the mouth to the barrel's own thickness at 0.12 L, and
      // shares the barrel's centre line, so the two edges meet.
      pen.poly({{0, -H * 0.34}, {L * 0.12, -t / 2 - H * 0.05}, {L * 0.12, t / 2 - H * 0.05}, {0, H * 0.24}});
      pen.fillOutlined(accent);
      pen.rect(L * 0.3, -H * 0.28, L * 0.3, H * 0.42);
      pen.fillOutlined(Color::hex(0xa86a34));
      break;
    case Muzzle::Bolt:
      pen.poly({{L * 0.52, -H * 0.26}, {L * 0.44, -H * 0.02}, {L * 0.52, -H * 0.04}, {L * 0.46, H * 0.14},
                {L * 0.6, -H * 0.1}, {L * 0.53, -H * 0.08}, {L * 0.6, -H * 0.26}});
      pen.fillOutlined(accent);
      pen.rect(0, -H * 0.2, L * 0.1, H * 0.3);
      pen.fillOutlined(accent);
      break;
    case Muzzle::Coils:
      // The coils start at 0.1, 0.155, 0.21 and 0.265 L and are 0.03 L wide, so the last one ends
      // at 0.295 L, just short of the body. A fifth would lie on top of the body.
      for (int i = 0; i < 4; ++i) {
        pen.roundRect(L * (0.1 + 0.055 * i), -H * 0.26, L * 0.03, H * 0.42, L * 0.015);
        pen.fillOutlined(accent);
      }
      pen.circle(L * 0.06, -H * 0.05, H * 0.14);
      pen.fillOutlined(Color::hex(g.bullet));
      break;
    case Muzzle::Dish:
      pen.ellipse(L * 0.06, -H * 0.05, L * 0.05, H * 0.42);
      pen.fillOutlined(body.shade(0.25));
      // The inner ellipse is shifted towards the muzzle, which makes the dish look hollow and
      // turned to the front.
      pen.ellipse(L * 0.045, -H * 0.05, L * 0.02, H * 0.28);
      pen.fill(accent);
      break;
    case Muzzle::Chili:
      // Both curves share the point at x = 0, which gives the pepper its sharp tip at the muzzle;
      // the accent triangle at the thick end is the stalk.
      pen.moveTo(0, -H * 0.02);
      pen.curveTo(L * 0.1, -H * 0.35, L * 0.45, -H * 0.45, L * 0.6, -H * 0.18);
      pen.curveTo(L * 0.45, H * 0.1, L * 0.15, H * 0.12, 0, -H * 0.02);
      pen.close();
      pen.fillOutlined(body);
      pen.poly({{L * 0.58, -H * 0.3}, {L * 0.7, -H * 0.42}, {L * 0.68, -H * 0.12}});
      pen.fillOutlined(accent);
      break;
    case Muzzle::Orb:
      pen.circle(L * 0.5, -H * 0.07, H * 0.2);
      pen.fillOutlined(accent);
      pen.circle(L * 0.47, -H * 0.12, H * 0.07);
      pen.fill(Color::hex(0xffffff, 0.8));
      pen.roundRect(0, -H * 0.16, L * 0.12, H * 0.22, H * 0.08);
      pen.fillOutlined(accent);
      break;
    case Muzzle::Scope:
      pen.roundRect(L * 0.35, -H * 0.5, L * 0.32, H * 0.18, H * 0.08);
      pen.fillOutlined(accent);
      pen.circle(L * 0.35, -H * 0.41, H * 0.08);
      pen.fill(Color::hex(0x8ad0ff));
      break;
    case Muzzle::Tank:
      pen.roundRect(L * 0.38, -H * 0.55, L * 0.38, H * 0.3, H * 0.15);
      pen.fillOutlined(accent);
      pen.rect(L * 0.45, -H * 0.5, L * 0.05, H * 0.2);
      pen.fill(accent.shade(0.4));
      pen.rect(0, -H * 0.15, L * 0.09, H * 0.2);
      pen.fillOutlined(Color::hex(0x8a8a8a));
      break;
    case Muzzle::Ice:
      pen.poly({{0, -H * 0.05}, {L * 0.14, -H * 0.32}, {L * 0.3, -H * 0.3}, {L * 0.3, H * 0.2}, {L * 0.14, H * 0.22}});
      pen.fillOutlined(accent.withAlpha(0.95));
      pen.poly({{L * 0.12, -H * 0.2}, {L * 0.2, -H * 0.25}, {L * 0.18, H * 0.05}});
      pen.fill(Color::hex(0xffffff, 0.8));
      break;
    case Muzzle::Bow: {
      // Bow arms across the front; the string is drawn back by `state` (1 = loaded).
      double pull = L * (0.12 + 0.2 * state);
      // The string is drawn before the bow arms so that they cover its ends. Its middle moves from
      // 0.28 L at state 0 to 0.48 L at state 1.
      pen.moveTo(L * 0.16, -H * 0.5);
      pen.lineTo(L * 0.16 + pull, -H * 0.05);
      pen.lineTo(L * 0.16, H * 0.4);
      pen.stroke(Color::hex(0xf4f0e8), 1.2);
      pen.moveTo(L * 0.16, -H * 0.5);
      pen.curveTo(L * 0.02, -H * 0.3, L * 0.02, H * 0.2, L * 0.16, H * 0.4);
      // The same curve is stroked twice, first wide and dark, then narrower and brown, which
      // leaves a rim of pen.line() on both sides. The two curves must stay identical or the rim
      // becomes uneven.
      pen.stroke(kInk, H * 0.14 + pen.line() * 2);
      pen.moveTo(L * 0.16, -H * 0.5);
      pen.curveTo(L * 0.02, -H * 0.3, L * 0.02, H * 0.2, L * 0.16, H * 0.4);
      pen.stroke(Color::hex(0x8a5a2a), H * 0.14);
      // The arrow appears once the string is more than half drawn, so a bow that has just fired
      // looks empty.
      if (state > 0.5) {
        pen.limb({L * 0.02, -H * 0.05}, {L * 0.16 + pull, -H * 0.05}, H * 0.06, accent);
      }
      pen.circle(L * 0.6, -H * 0.07, H * 0.17);
      pen.fillOutlined(accent);
      pen.circle(L * 0.56, -H * 0.1, H * 0.04);
      pen.circle(L * 0.64, -H * 0.1, H * 0.04);
      pen.fill(kInk);
      break;
    }
    case Muzzle::Radiation: {
      double cx = L * 0.55, cy = -H * 0.07, rr = H * 0.22;
      pen.circle(cx, cy, rr);
      pen.fillOutlined(accent);
      for (int i = 0; i < 3; ++i) {
        // The three wedges are 120 degrees apart, so a third of a turn maps the sign onto itself.
        // State 1 therefore looks like state 0, and a loop from 0 to 1 has no visible jump.
        double a = state * 2 * kPi / 3 + i * 2 * kPi / 3;
        cairo_t* cr = pen.cr();
        // Clearing the path and starting at the centre makes cairo join the centre to the start of
        // the arc, giving a wedge; without the move the fill would be just the sliver between arc
        // and chord.
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, rr * 0.85, a, a + kPi / 3);
        cairo_close_path(cr);
        pen.fill(kInk);
      }
      pen.circle(cx, cy, rr * 0.18);
      pen.fillOutlined(accent, pen.line() * 0.6);
      pen.rect(0, -H * 0.2, L * 0.1, H * 0.26);
      pen.fillOutlined(accent);
      break;
    }
    case Muzzle::Gold:
      for (int i = 0; i < 3; ++i) {
        pen.circle(L * (0.4 + 0.14 * i), -H * 0.07, H * 0.08);
        pen.fillOutlined(accent);
      }
      pen.poly({{0, -H * 0.3}, {L * 0.12, -H * 0.16}, {L * 0.12, H * 0.06}, {0, H * 0.2}});
      pen.fillOutlined(body.shade(0.2));
      break;
  }
}

void drawSideGun(Pen& pen, const Params& p, const FrameSpec&) {
  const Gun& g = gunOf(p);
  Pen::Saved s(pen);
  // The offset leaves room for the parts that stick out. On a canvas 100 high H is 80, so the
  // spray tank's top at -0.55 H lands at 45 - 44 = 1 and the grip's foot at 45 + 40 = 85.
  pen.translate(pen.w() * 0.04, pen.h() * 0.45);
  gunShape(pen, g, pen.w() * 0.92, pen.h() * 0.8, 1);
}

// In the hand: the gun turned to point down, its grip in a fist near the top edge.
void drawHandGun(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  const Gun& g = gunOf(p);
  double state = 1;
  // Frames count from 1. Frame 1 shows the bow loaded, frame 2 restarts the draw at 0, and frame 6
  // reaches the full draw; frame 4, for example, passes (4 - 2) / 4 = 0.5 to smooth.
  if (g.muzzle == Muzzle::Bow) state = frameSpec.index == 1 ? 1 : smooth((frameSpec.index - 2.0) / 4.0);
  // This comes last, so "rotate" overrides the bow's own timing. Its presence is enough; the value
  // is not read.
  if (p.has("rotate")) state = frameSpec.loop();
  // Length is taken from the canvas height and height from its width, because the gun is turned by
  // a quarter below.
  const double L = pen.h() * 0.92, H = pen.w() * 0.95;
  {
    // The quarter turn sends the gun's back upwards and its grip to the right, with the muzzle at
    // 0.96 of the canvas height. The scope ends before the fist, which is placed in plain canvas
    // coordinates.
    Pen::Saved s(pen);
    pen.translate(pen.w() * 0.5, pen.h() * 0.96);
    pen.rotate(-kPi / 2);
    gunShape(pen, g, L, H, state);
  }
  // The fist round the grip (the grip sits at 0.62-0.9 of the length from the muzzle).
  double fy = pen.h() * 0.96 - L * 0.8, fx = pen.w() * 0.5 + H * 0.18;
  // The fist centre lies 0.8 L from the muzzle. On a canvas 100 high that is 96 - 73.6 = 22.4 from
  // the top, and the shift of 0.18 H to the right follows the turned grip.
  pen.circle(fx, fy, pen.w() * 0.2);
  pen.fillOutlined(Color::hex(0xf2c9a0));
  pen.moveTo(fx - pen.w() * 0.12, fy + 1);
  pen.lineTo(fx + pen.w() * 0.12, fy + 1);
  pen.stroke(Color::hex(0xc89870), pen.line() * 0.6);
}

void drawBullet(Pen& pen, const Params& p, const FrameSpec&) {
  const Gun& g = gunOf(p);
  const Color c = Color::hex(g.bullet);
  const double w = pen.w(), h = pen.h(), x = w / 2;
  // The frame number is left out of the seed, so the arc on the electro bullet stays still from
  // frame to frame.
  Rng rng(hashName(g.id));
  // Every bullet flies towards the bottom of its canvas; a trail fades out behind it.
  auto trail = [&](double width) {
    // The strong end of the trail stops at 0.75 of the height, where the solid head is painted
    // over it. Cases that use the trail must call it before drawing the head.
    pen.roundRect(x - width / 2, h * 0.05, width, h * 0.7, width / 2);
    pen.fillLinear(0, h * 0.05, 0, h * 0.75, c.withAlpha(0), c.withAlpha(0.7));
  };
  switch (g.shot) {
    case Shot::Drop:
      trail(w * 0.35);
      pen.moveTo(x, h * 0.45);
      pen.curveTo(x + w * 0.35, h * 0.65, x + w * 0.35, h * 0.95, x, h * 0.95);
      pen.curveTo(x - w * 0.35, h * 0.95, x - w * 0.35, h * 0.65, x, h * 0.45);
      pen.close();
      pen.fillOutlined(c);
      pen.circle(x - w * 0.1, h * 0.8, w * 0.08);
      pen.fill(Color::hex(0xffffff, 0.8));
      break;
    case Shot::Bolt:
      trail(w * 0.3);
      pen.poly({{x + w * 0.1, h * 0.3}, {x - w * 0.3, h * 0.68}, {x, h * 0.68}, {x - w * 0.12, h * 0.98},
                {x + w * 0.32, h * 0.58}, {x + w * 0.02, h * 0.58}});
      pen.fillOutlined(c);
      break;
    // Both shots share the glowing ball; the lightning across it is what tells an Orb from a
    // Plasma.
    case Shot::Orb:
    case Shot::Plasma:
      trail(w * 0.45);
      glowDisc(pen, x, h * 0.75, w * 0.5, c, 0.8);
      pen.circle(x, h * 0.75, w * 0.3);
      pen.fillOutlined(c);
      pen.circle(x - w * 0.08, h * 0.72, w * 0.12);
      pen.fill(Color::hex(0xffffff, 0.9));
      if (g.shot == Shot::Orb) {
        lightning(pen, {x - w * 0.4, h * 0.6}, {x + w * 0.4, h * 0.9}, 4, 3, c, 1.2, 0.9, rng);
      }
      break;
    case Shot::Rings:
      for (int i = 0; i < 3; ++i) {
        double y = h * (0.5 + 0.16 * i), rw = w * (0.22 + 0.12 * i);
        cairo_new_path(pen.cr());
        // The squash applies while the arc is being added and is undone before the stroke. The
        // path keeps its flattened shape, but the line stays 3 px wide all round; stroking inside
        // the scale would thin it at the bottom.
        cairo_save(pen.cr());
        cairo_translate(pen.cr(), x, y - rw * 0.6);
        cairo_scale(pen.cr(), 1, 0.6);
        cairo_arc(pen.cr(), 0, 0, rw, 0.3, kPi - 0.3);
        cairo_restore(pen.cr());
        pen.stroke(c, 3);
      }
      break;
    case Shot::Flame:
      trail(w * 0.4);
      pen.moveTo(x, h * 0.98);
      pen.curveTo(x + w * 0.45, h * 0.85, x + w * 0.2, h * 0.55, x + w * 0.05, h * 0.35);
      pen.curveTo(x - w * 0.05, h * 0.55, x - w * 0.45, h * 0.7, x, h * 0.98);
      pen.close();
      pen.fillOutlined(c);
      pen.ellipse(x, h * 0.82, w * 0.14, h * 0.1);
      pen.fill(Color::hex(0xfff07a));
      break;
    case Shot::Streak:
      // This shot has its own thin trail, running to full opacity so that it joins the casing at
      // the bottom.
      pen.roundRect(x - w * 0.08, h * 0.05, w * 0.16, h * 0.9, w * 0.08);
      pen.fillLinear(0, h * 0.05, 0, h * 0.95, c.withAlpha(0), c);
      pen.roundRect(x - w * 0.12, h * 0.72, w * 0.24, h * 0.26, w * 0.1);
      pen.fillOutlined(Color::hex(0xc8a040));
      break;
    case Shot::Blob:
      trail(w * 0.4);
      pen.circle(x, h * 0.75, w * 0.3);
      pen.fillOutlined(c);
      pen.circle(x - w * 0.25, h * 0.58, w * 0.1);
      pen.circle(x + w * 0.2, h * 0.52, w * 0.08);
      pen.fillOutlined(c);
      break;
    case Shot::Shard:
      trail(w * 0.35);
      pen.poly({{x, h * 0.98}, {x + w * 0.3, h * 0.6}, {x + w * 0.1, h * 0.35}, {x - w * 0.15, h * 0.4}, {x - w * 0.3, h * 0.65}});
      pen.fillOutlined(c);
      pen.poly({{x, h * 0.9}, {x + w * 0.12, h * 0.6}, {x - w * 0.05, h * 0.5}});
      pen.fill(Color::hex(0xffffff, 0.85));
      break;
    case Shot::Arrow:
      pen.limb({x, h * 0.08}, {x, h * 0.8}, w * 0.14, c);
      pen.poly({{x, h * 0.98}, {x + w * 0.25, h * 0.75}, {x - w * 0.25, h * 0.75}});
      pen.fillOutlined(Color::hex(0xb070e0));
      pen.poly({{x, h * 0.15}, {x + w * 0.3, h * 0.02}, {x + w * 0.3, h * 0.2}});
      pen.poly({{x, h * 0.15}, {x - w * 0.3, h * 0.02}, {x - w * 0.3, h * 0.2}});
      pen.fillOutlined(Color::hex(0x8a4ab0));
      break;
    case Shot::Wave: {
      // A widening arc of energy bulging towards the bottom.
      for (int k = 0; k < 2; ++k) {
        // The first pass is wider, darker and bulges further, so it shows as a dark leading edge
        // below the second. On a canvas 100 high the middles of the two curves lie at about 76 and
        // 69.
        pen.moveTo(w * 0.04, h * 0.2);
        pen.curveTo(w * 0.3, h * (0.95 - 0.1 * k), w * 0.7, h * (0.95 - 0.1 * k), w * 0.96, h * 0.2);
        pen.stroke(k == 0 ? c.shade(-0.4) : c, k == 0 ? 10 : 6);
      }
      pen.moveTo(w * 0.08, h * 0.22);
      pen.curveTo(w * 0.3, h * 0.82, w * 0.7, h * 0.82, w * 0.92, h * 0.22);
      pen.stroke(Color::hex(0xfff0c0), 2);
      break;
    }
    case Shot::Star:
      starBurst(pen, x, h * 0.7, w * 0.45, w * 0.2, 5, 0, c, 1);
      break;
  }
}

// Taking the shorter side keeps effects sized to fit a canvas that is not square.
double half(const Pen& p) { return std::min(p.w(), p.h()) / 2; }

void drawSpark(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  const Gun& g = gunOf(p);
  // Mid-frame times, so the first frame already flashes and the last has not quite gone.
  double t = (frameSpec.index - 0.5) / frameSpec.count;
  double k = pulse(t, 0.25);
  Color c = Color::hex(g.bullet);
  glowDisc(pen, pen.w() / 2, pen.h() / 2, half(pen), c, 0.8 * k);
  // The two radii grow together, from 0.3 and 0.1 of the half size at k = 0 to 0.9 and 0.3 at k =
  // 1, so the star keeps its proportions. The white one on top is turned by half a radian to fill
  // the gaps between its rays.
  starBurst(pen, pen.w() / 2, pen.h() / 2, half(pen) * (0.3 + 0.6 * k), half(pen) * 0.2 * (0.5 + k), 6, t * 1.5, c, k);
  starBurst(pen, pen.w() / 2, pen.h() / 2, half(pen) * 0.35 * k, half(pen) * 0.12 * k, 6, t * 1.5 + 0.5, Color::hex(0xffffff), k);
}

void drawHit(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  const Gun& g = gunOf(p);
  double t = frameSpec.progress();
  Color c = Color::hex(g.bullet);
  double cx = pen.w() / 2, cy = pen.h() / 2, r = half(pen);
  // The fade begins halfway: the argument is 0 at t = 0.5, 0.5 at t = 0.75 and 1 at the end.
  double alpha = 1 - smooth((t - 0.5) / 0.5);
  glowDisc(pen, cx, cy, r * (0.5 + 0.5 * t), c, 0.7 * alpha);
  // The impact follows the kind of shot: waves for the ring and wave guns, lightning for the bolt
  // and orb guns, and a star burst for the others.
  if (g.shot == Shot::Rings || g.shot == Shot::Wave) {
    ringWave(pen, cx, cy, r * (0.2 + 0.7 * t), 3, c, alpha);
    ringWave(pen, cx, cy, r * (0.1 + 0.45 * t), 2, c, alpha);
  } else if (g.shot == Shot::Bolt || g.shot == Shot::Orb) {
    // Here the frame number is part of the seed, so the lightning jumps to new directions from one
    // frame to the next.
    Rng rng(static_cast<std::uint64_t>(frameSpec.index) * 7 + hashName(g.id));
    for (int i = 0; i < 4; ++i) {
      double a = rng.range(0, 2 * kPi);
      lightning(pen, {cx, cy}, {cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9}, 5, 4, c, 2, alpha, rng);
    }
  } else {
    // The added 1 keeps the outer radius above zero when alpha has fallen to 0.
    starBurst(pen, cx, cy, r * (0.3 + 0.4 * t) * alpha + 1, r * 0.15, 7, 0.4, c, alpha);
  }
  // The seed leaves out the frame number, so the same pieces carry on outwards as t grows. The
  // offset of 1 here and 2 in drawExplosion gives a gun's hit and explosion different scatters.
  flyingBits(pen, cx, cy, t, 9, r * 0.95, r * 0.13, c, g.bits, hashName(g.id) + 1);
}

void drawExplosion(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  const Gun& g = gunOf(p);
  double t = frameSpec.progress();
  Color c = Color::hex(g.bullet), body = Color::hex(g.body);
  double cx = pen.w() / 2, cy = pen.h() / 2, r = half(pen);
  double alpha = 1 - smooth((t - 0.45) / 0.55);
  glowDisc(pen, cx, cy, r, c, 0.85 * pulse(t, 0.15));
  if (g.shot == Shot::Shard) {
    // Jumbo-ice: a frozen block that cracks and melts away.
    double s = r * 0.55 * (1 - 0.5 * smooth(t));
    // The block shrinks from 0.55 r towards half of that while alpha fades it; its uneven corners
    // are fractions of s, so the shape holds as it melts.
    pen.poly({{cx - s, cy - s * 0.7}, {cx - s * 0.2, cy - s}, {cx + s, cy - s * 0.6}, {cx + s * 0.8, cy + s * 0.9}, {cx - s * 0.9, cy + s * 0.8}});
    pen.fillOutlined(c.withAlpha(0.85 * alpha), -1, Color::hex(0x2a6aa0, alpha));
  } else {
    // A cloud tinted a quarter of the way to the gun's body colour goes first, then a paler,
    // smaller one as the hot middle. Separate seeds keep their puffs from lining up.
    puffCloud(pen, cx, cy, r * (0.25 + 0.55 * smooth(t)), mix(c, body, 0.25), alpha, hashName(g.id), 9, true);
    puffCloud(pen, cx, cy, r * (0.15 + 0.3 * smooth(t)), c.shade(0.4), alpha, hashName(g.id) + 3, 7, false);
  }
  // The ring thins from 6 to 1 as it spreads, so it still has some width on the last frame.
  ringWave(pen, cx, cy, r * (0.2 + 0.75 * t), 5 * (1 - t) + 1, c, alpha);
  flyingBits(pen, cx, cy, t, 14, r * 0.95, r * 0.1, c, g.bits, hashName(g.id) + 2);
}

void drawMuzzle(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  const Gun& g = gunOf(p);
  double t = frameSpec.progress();
  Color c = Color::hex(g.bullet);
  double k = pulse(t, 0.2);
  double cx = pen.w() / 2, cy = pen.h() / 2, r = half(pen);
  // The smoke uses a constant seed and grey, so it is alike for all guns; the star painted over it
  // carries the gun's colour.
  puffCloud(pen, cx, cy + r * 0.2 * t, r * (0.3 + 0.4 * t), Color::hex(0xd8d4cc), 0.7 * (1 - t), 3, 6, false);
  starBurst(pen, cx, cy, r * 0.9 * k, r * 0.3 * k, 5, 0.3, c, k);
}

void drawSmoke(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  double cx = pen.w() / 2, r = half(pen);
  // The parameters are ignored, so one puff serves every gun. It climbs from 0.7 to 0.35 of the
  // height while growing from 0.3 r to 0.75 r.
  puffCloud(pen, cx, pen.h() * (0.7 - 0.35 * t), r * (0.3 + 0.45 * t), Color::hex(0xe0a088), 0.85 * (1 - smooth(t)), 21, 6, false);
  flyingBits(pen, cx, pen.h() * 0.6, t, 5, r * 0.8, r * 0.1, Color::hex(0xff6a1e), Bit::Flame, 22);
}

void drawCore(Pen& pen, const Params& p, const FrameSpec&) {
  const Gun& g = gunOf(p);
  double cx = pen.w() / 2, cy = pen.h() / 2, r = half(pen);
  glowDisc(pen, cx, cy, r, Color::hex(g.accent), 0.8);
  pen.circle(cx, cy, r * 0.55);
  pen.fillOutlined(Color::hex(g.accent));
  for (int i = 0; i < 3; ++i) {
    // Taking off half a wedge centres the first one on straight up: it runs from -120 to -60
    // degrees.
    double a = -kPi / 2 + i * 2 * kPi / 3 - kPi / 6;
    cairo_new_path(pen.cr());
    cairo_move_to(pen.cr(), cx, cy);
    cairo_arc(pen.cr(), cx, cy, r * 0.48, a, a + kPi / 3);
    cairo_close_path(pen.cr());
    pen.fill(kInk);
  }
  pen.circle(cx, cy, r * 0.1);
  pen.fill(Color::hex(g.accent));
}

}  // namespace

// These names are the keys by which the routines are found, so changing one breaks whatever asks
// for it.
void addGunRoutines(Registry& r) {
  r.add("gun.side", drawSideGun);
  r.add("gun.hand", drawHandGun);
  r.add("gun.bullet", drawBullet);
  r.add("gun.spark", drawSpark);
  r.add("gun.hit", drawHit);
  r.add("gun.explosion", drawExplosion);
  r.add("gun.muzzle", drawMuzzle);
  r.add("gun.smoke", drawSmoke);
  r.add("gun.core", drawCore);
}

}  // namespace artgen
