// The old man, his beer barrel and the things that drop on the field.
//
// The old man is seen from above and faces the bottom of his canvas (the game turns his body
// by -90 degrees): flat cap with the brim forward, a white beard poking out under it, checked
// shirt, and both hands at the bottom edge where the gun images hang. The barrel is an upright
// oak barrel seen from a high three-quarter view, its physics ellipse (0.49 w x 0.735 h, centred
// at 0.575 h from the bottom) covering the staves.
#include "art/figure.h"
#include "draw/registry.h"

#include <cmath>

namespace artgen {

namespace {

const Color kSkin = Color::hex(0xf2c9a0);
const Color kShirt = Color::hex(0x9a3a2a);
const Color kCap = Color::hex(0x6a7480);
const Color kBeard = Color::hex(0xf4f2ec);
const Color kZombieSkin = Color::hex(0x8cc63f);

// The part of the man's look that the pose does not carry; drawMan reads it while choosing colours
// and inside the head hook.
struct ManStyle {
  bool zombie = false;
  double capTurn = 0;  // head turn when looking around, radians
};

// `c` is the body's centre on the canvas, and `r` is the unit for the pose and for the lengths in
// the hooks. The hooks capture locals by reference, so they must not be kept beyond the drawFigure
// call.
void drawMan(Pen& pen, Point c, double r, Pose pose, const ManStyle& style) {
  Look look;
  look.skin = style.zombie ? kZombieSkin : kSkin;
  look.shirt = style.zombie ? Color::hex(0x6a5a4a) : kShirt;
  look.shoe = Color::hex(0x4a3020);
  look.headR = 0.46;
  look.shoulderRx = 0.92;
  FigureHooks hooks;
  hooks.overTorso = [&](Pen& p) {
    // Braces over the checked shirt.
    for (int side = -1; side <= 1; side += 2) {
      p.moveTo(side * 0.35 * r, -0.45 * r);
      p.lineTo(side * 0.3 * r, 0.45 * r);
      p.stroke(Color::hex(0x2a3a6a, pose.fade), 0.12 * r);
    }
    p.moveTo(-0.8 * r, 0.05 * r);
    p.lineTo(0.8 * r, 0.05 * r);
    p.stroke(look.shirt.shade(-0.3).withAlpha(0.6), 0.06 * r);
  };
  hooks.overHead = [&](Pen& p) {
    // The head position is given in units of r, and its radius is 0.46 r: for r = 30, hr is 13.8.
    // Everything below is measured in hr so that the cap and beard scale with the head.
    double hx = pose.head.x * r, hy = pose.head.y * r, hr = look.headR * r;
    Pen::Saved s(p);
    // The origin moves to the head's centre before rotating, so beard, cap and eyes turn together
    // around the head and not around the body. From here on negative y is forward.
    p.translate(hx, hy);
    p.rotate(style.capTurn);
    // Beard sticking out in front of the face, with side whiskers.
    p.moveTo(-hr * 0.95, -hr * 0.3);
    // The tip lies 2.1 hr forward while the brim ends at 0.9 + 0.42 = 1.32 hr, so about 0.78 hr of
    // beard shows. It is drawn first because the brim and crown must cover its root.
    p.curveTo(-hr * 1.15, -hr * 1.5, -hr * 0.35, -hr * 2.15, 0, -hr * 2.1);
    p.curveTo(hr * 0.35, -hr * 2.15, hr * 1.15, -hr * 1.5, hr * 0.95, -hr * 0.3);
    p.close();
    p.fillOutlined(style.zombie ? Color::hex(0xc8d0b8) : kBeard);
    p.moveTo(-hr * 0.4, -hr * 1.3);
    p.lineTo(-hr * 0.2, -hr * 1.8);
    p.moveTo(hr * 0.4, -hr * 1.3);
    p.lineTo(hr * 0.2, -hr * 1.8);
    p.moveTo(0, -hr * 1.35);
    p.lineTo(0, -hr * 1.9);
    p.stroke(Color::hex(0xb8b4ac), p.line() * 0.6);
    // Flat cap: crown over the head, brim to the front.
    p.ellipse(0, -hr * 0.9, hr * 0.85, hr * 0.42);
    p.fillOutlined(kCap.shade(-0.2));
    // The crown is painted over the back of the brim. It reaches 0.95 hr forward, leaving 0.37 hr
    // of brim visible in front.
    p.circle(0, 0, hr * 0.95);
    p.fillOutlined(kCap);
    p.moveTo(-hr * 0.6, -hr * 0.2);
    p.curveTo(-hr * 0.2, hr * 0.3, hr * 0.2, hr * 0.3, hr * 0.6, -hr * 0.2);
    p.stroke(kCap.shade(-0.3), p.line() * 0.7);
    p.circle(-hr * 0.3, -hr * 0.35, hr * 0.22);
    p.fill(kCap.shade(0.25).withAlpha(0.7));
    if (style.zombie) {
      for (int side = -1; side <= 1; side += 2) {
        p.circle(side * hr * 0.4, -hr * 1.05, hr * 0.14);
        p.fillOutlined(Color::hex(0xfff070), p.line() * 0.5);
      }
    }
  };
  // The man faces down: draw the forward-facing figure turned half a turn.
  Pen::Saved s(pen);
  // The half turn makes negative y in a pose point to the bottom of the canvas and also swaps left
  // and right. With r = 30, a hand at (-0.78, -1.45) lands 23.4 right of and 43.5 below `c`.
  pen.translate(c.x, c.y);
  pen.rotate(kPi);
  drawFigure(pen, {0, 0}, r, look, pose, hooks);
}

// Sets up a resting pose, lets one branch change it according to the "pose" parameter, and hands
// the result to drawMan. A name that matches no branch draws the resting pose. Cyclic poses are
// driven by loop(), the others by progress().
void drawManPose(Pen& pen, const Params& params, const FrameSpec& frameSpec) {
  const std::string what = params.str("pose");
  const double r = pen.w() * 0.3;
  // The centre sits above the middle to leave room below: the resting hands reach 1.45 r, or 0.435
  // of the canvas width, further down.
  Point c{pen.w() / 2, pen.h() * 0.42};
  const double ph = frameSpec.loop() * 2 * kPi, p = frameSpec.progress();
  Pose pose;
  pose.handL = {-0.78, -1.45};
  pose.handR = {0.78, -1.45};
  pose.head = {0, -0.18};
  ManStyle style;
  if (what == "idle") {
    // A full sine over the cycle comes back to its starting value, so the last frame leads into
    // the first without a jump.
    pose.breathe = 1 + 0.025 * std::sin(ph);
    pose.handL.y += 0.04 * std::sin(ph);
    pose.handR.y += 0.04 * std::sin(ph);
  } else if (what == "look") {
    // The head turns to one side, passes the middle halfway through, turns to the other side and
    // ends straight. The largest turn is 0.55 rad, about 31 degrees.
    style.capTurn = 0.55 * std::sin(p * 2 * kPi);
    pose.head.x = -0.08 * std::sin(p * 2 * kPi);
  } else if (what == "breath") {
    pose.breathe = 1 + 0.07 * std::sin(ph);
    pose.head.y = -0.18 - 0.05 * std::sin(ph);
  } else if (what == "walk") {
    // The feet move in opposite phase, and so do the hands: at ph = pi / 2 the feet are at 0.85
    // and -0.85, and the hands' y is -1.35 and -1.55.
    pose.footL = 0.85 * std::sin(ph);
    pose.footR = -0.85 * std::sin(ph);
    pose.twist = 0.06 * std::sin(ph);
    pose.handL.y += 0.1 * std::sin(ph);
    pose.handR.y -= 0.1 * std::sin(ph);
  } else if (what == "attack") {
    double k = pulse(p, 0.2);
    // Adding to y draws the hands back towards the body: at k = 1 they go from -1.45 to -1.15, as
    // in a recoil. At k = 0 the resting pose is unchanged.
    pose.handL.y += 0.3 * k;
    pose.handR.y += 0.3 * k;
    pose.head.y += 0.08 * k;
    pose.breathe = 1 - 0.03 * k;
  } else if (what == "hurt") {
    double k = pulse(p, 0.3);
    pose.tint = Color::hex(0xff2010, 0.55 * k);
    // Moves the whole man on the canvas, before the half turn. The sine makes four and a half
    // swings over the sequence and k scales them, so the shaking is at most 2.5 to each side.
    c.x += 2.5 * std::sin(p * 9 * kPi) * k;
    pose.head.y += 0.15 * k;
    // This replaces the resting hands, so they are spread to 0.95 even where k is 0; only their
    // reach follows the pulse.
    pose.handL = {-0.95, -1.1 + 0.2 * k};
    pose.handR = {0.95, -1.1 + 0.2 * k};
  } else if (what == "kick") {
    double k = pulse(p, 0.4);
    pose.footR = 1.3 * k;
    pose.footL = -0.2 * k;
    pose.head.y += 0.12 * k;
    pose.twist = -0.12 * k;
    // He faces the bottom of the canvas, so moving `c` up pushes the body backwards against the
    // kick.
    c.y -= 2 * k;
  } else if (what == "zombie") {
    style.zombie = true;
    pose.handL = {-0.85, -1.25};
    pose.handR = {0.85, -1.35};
  }
  drawMan(pen, c, r, pose, style);
}

void drawManShadow(Pen& pen, const Params&, const FrameSpec&) {
  // The radii stop one unit short of the canvas edge.
  softShadow(pen, pen.w() / 2, pen.h() / 2, pen.w() / 2 - 1, pen.h() / 2 - 1, 0.6);
}

// The intro jump, drawn in screen orientation: crouch, rise towards the camera, land.
void drawManJump(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  const int i = frameSpec.index;
  double lift = 0, squash = 0;
  // Frames count from 1. Frames 1 to 3 crouch, with squash 0, 0.5 and 1; frames 4 to 13 rise and
  // fall, with lift at 1 in frame 8; from frame 14 a landing squash of up to 0.8 swells and is
  // back to about 0 in frame 18. Lift and squash are never both set.
  if (i <= 3) {
    squash = (i - 1) / 2.0;
  } else if (i <= 13) {
    lift = std::sin((i - 3) / 10.0 * kPi);
  } else {
    squash = std::sin((i - 13) / 5.0 * kPi) * 0.8;
  }
  // Growing the figure stands in for coming nearer to the camera: r goes from 16 to 23.2 at the
  // top, while the centre moves up by 8.
  double r = 16 * (1 + 0.45 * lift);
  Point c{pen.w() / 2, pen.h() * 0.45 - lift * 8};
  // The shadow stays at its place on the ground and shrinks by 40 % at the top, from 22 by 9 to
  // 13.2 by 5.4, which is what makes the man look airborne.
  softShadow(pen, pen.w() / 2, pen.h() * 0.78, 22 * (1 - 0.4 * lift), 9 * (1 - 0.4 * lift), 0.55);
  Pose pose;
  pose.head = {0, -0.18};
  pose.breathe = 1 - 0.12 * squash;
  // In the air the arms are thrown out sideways and the feet part; on the ground the hands stay in
  // front and are pulled in as he crouches.
  if (lift > 0) {
    pose.handL = {-1.2, -0.3 - 0.5 * lift};
    pose.handR = {1.2, -0.3 - 0.5 * lift};
    pose.footL = -0.4 * lift;
    pose.footR = 0.5 * lift;
  } else {
    pose.handL = {-0.85, -1.3 + 0.3 * squash};
    pose.handR = {0.85, -1.3 + 0.3 * squash};
  }
  drawMan(pen, c, r, pose, ManStyle{});
}

// --- the barrel -----------------------------------------------------------------------------

const Color kOak = Color::hex(0xb0703a);
const Color kHoop = Color::hex(0x5a5e66);
const Color kBeer = Color::hex(0xf2b21e);
const Color kFoam = Color::hex(0xfff6dc);

// The measurements shared by the whole barrel and by its collapse, so that both stand in the same
// place with the same size.
struct BarrelGeom {
  double cx, top, bottom, rx, ry;  // top/bottom: centres of the end ellipses
};

BarrelGeom barrelGeom(const Pen& pen) {
  // The values follow the order of the fields. A 100 by 100 canvas gives cx 50, top 13, bottom 80,
  // rx 26 and ry 8.5.
  return {pen.w() / 2, pen.h() * 0.13, pen.h() * 0.8, pen.w() * 0.26, pen.w() * 0.085};
}

// Traces the left side down, the rounded underside and the right side up; close() adds a straight
// top edge, which drawBarrel hides under the rim ellipse. `bulge` shifts the control points, so
// the side itself swells by three quarters of it: a bulge of 5.72 widens it by 4.29.
void barrelBodyPath(Pen& pen, const BarrelGeom& g, double bulge) {
  pen.moveTo(g.cx - g.rx, g.top);
  pen.curveTo(g.cx - g.rx - bulge, g.top + (g.bottom - g.top) * 0.33, g.cx - g.rx - bulge,
              g.top + (g.bottom - g.top) * 0.66, g.cx - g.rx, g.bottom);
  pen.curveTo(g.cx - g.rx * 0.5, g.bottom + g.ry * 1.3, g.cx + g.rx * 0.5, g.bottom + g.ry * 1.3, g.cx + g.rx, g.bottom);
  pen.curveTo(g.cx + g.rx + bulge, g.top + (g.bottom - g.top) * 0.66, g.cx + g.rx + bulge,
              g.top + (g.bottom - g.top) * 0.33, g.cx + g.rx, g.top);
  pen.close();
}

// damage 0..1 adds cracks, holes and drips and lowers the beer; seed picks where they are.
void drawBarrel(Pen& pen, double damage, double shakeX, double squashY, std::uint64_t seed) {
  BarrelGeom g = barrelGeom(pen);
  // Drawn before the transform below, so the shadow keeps still while the barrel shakes and
  // stretches.
  softShadow(pen, g.cx, g.bottom + g.ry, g.rx * 1.6, g.ry * 2.2, 0.55);
  Pen::Saved s(pen);
  pen.translate(shakeX, 0);
  // Moving the foot to the origin, scaling and moving back keeps g.bottom fixed, so squashY
  // changes the height without lifting the barrel off the ground.
  pen.translate(g.cx, g.bottom);
  pen.scale(1, squashY);
  pen.translate(-g.cx, -g.bottom);
  const double bulge = g.rx * 0.22;
  barrelBodyPath(pen, g, bulge);
  pen.fillOutlined(kOak);
  {
    // Staves with a lit left side and a shaded right side.
    Pen::Saved clip(pen);
    // The body becomes the clip, so staves, hoops, cracks and holes may be drawn too wide and are
    // still cut at the outline. The clip ends with this block, and the rim and tap are drawn
    // without it.
    barrelBodyPath(pen, g, bulge);
    pen.clip();
    pen.rect(g.cx + g.rx * 0.35, 0, g.rx * 2, pen.h());
    pen.fill(kOak.shade(-0.2));
    pen.rect(g.cx - g.rx * 0.75, 0, g.rx * 0.3, pen.h());
    pen.fill(kOak.shade(0.2));
    for (int i = -3; i <= 3; ++i) {
      // Seven joints from -0.9 to 0.9 of rx. Their bend is proportional to i, so the middle one is
      // straight and the outer ones follow the bulge.
      double x = g.cx + i * g.rx * 0.3;
      pen.moveTo(x, g.top);
      pen.curveTo(x + i * bulge * 0.15, g.top + 30, x + i * bulge * 0.15, g.bottom - 30, x, g.bottom + g.ry);
      pen.stroke(kOak.shade(-0.45), pen.line() * 0.6);
    }
    // Hoops.
    for (double f : {0.1, 0.5, 0.9}) {
      double y = g.top + (g.bottom - g.top) * f;
      // Comparing with == works here because f takes the very same literal. In the damage frames,
      // where damage is index / 8, the hoop is gone from frame 5 on (0.625).
      if (damage > 0.6 && f == 0.5) continue;  // the middle hoop has burst
      pen.ellipse(g.cx, y, g.rx + bulge * 1.2, g.ry * 1.1);
      // The wider ink stroke goes first; the 5.5 hoop over it leaves an outline of 1.75 on each
      // side.
      pen.stroke(kInk, 9);
      pen.ellipse(g.cx, y, g.rx + bulge * 1.2, g.ry * 1.1);
      pen.stroke(kHoop, 5.5);
    }
    // Damage: cracks, splinter holes with beer seeping out.
    Rng rng(seed);
    // The cast rounds down, here and for the holes: damage 0.125 gives one crack and no hole, 0.5
    // gives four and two, 1 gives nine and five. Cracks take the first random numbers, so with the
    // same seed an earlier crack keeps its place as damage grows.
    int cracks = static_cast<int>(damage * 9);
    for (int i = 0; i < cracks; ++i) {
      double x = g.cx + rng.range(-0.8, 0.8) * g.rx, y = rng.range(g.top + 10, g.bottom - 8);
      pen.moveTo(x, y);
      for (int k = 0; k < 4; ++k) {
        x += rng.range(-5, 5);
        y += rng.range(3, 8);
        pen.lineTo(x, y);
      }
      pen.stroke(Color::hex(0x2a1608), pen.line() * 0.9);
    }
    int holes = static_cast<int>(damage * 5);
    for (int i = 0; i < holes; ++i) {
      double x = g.cx + rng.range(-0.6, 0.6) * g.rx, y = rng.range(g.top + 20, g.bottom - 15);
      double hr = rng.range(3, 6);
      pen.poly({{x - hr, y}, {x - hr * 0.3, y - hr}, {x + hr, y - hr * 0.4}, {x + hr * 0.6, y + hr}, {x - hr * 0.5, y + hr * 0.7}});
      pen.fillOutlined(Color::hex(0x2a1608));
      // The seeping beer starts at the middle of the hole and lengthens with damage, up to 22.
      pen.roundRect(x - 1.5, y, 3, 10 + damage * 12, 1.5);
      pen.fill(kBeer.withAlpha(0.9));
    }
  }
  // The outline is stroked again because the details inside the clip have painted over its inner
  // half.
  barrelBodyPath(pen, g, bulge);
  pen.stroke(kInk, pen.line());
  // Open top: rim, beer and foam.
  pen.ellipse(g.cx, g.top, g.rx, g.ry);
  pen.fillOutlined(kOak.shade(-0.3));
  // Falls from 1 to 0.5 at full damage. The surface ellipse does not move; the level shows only in
  // slightly darker beer and in smaller foam bubbles.
  double level = 1 - damage * 0.5;
  pen.ellipse(g.cx, g.top + 1.5, g.rx * 0.86, g.ry * 0.78);
  pen.fill(kBeer.shade(-0.15 * (1 - level)));
  // A fixed seed, apart from the caller's, keeps the foam pattern the same in all barrel frames;
  // only its size follows the level.
  Rng foam(7);
  for (int i = 0; i < 9; ++i) {
    double a = i / 9.0 * 2 * kPi;
    pen.circle(g.cx + std::cos(a) * g.rx * 0.55, g.top + 1.5 + std::sin(a) * g.ry * 0.45, foam.range(2.5, 4.5) * level);
    pen.fill(kFoam);
  }
  // The tap near the bottom.
  pen.roundRect(g.cx - 4, g.bottom - 22, 8, 10, 2);
  pen.fillOutlined(Color::hex(0xc8a040));
  pen.rect(g.cx - 1.5, g.bottom - 13, 3, 6);
  pen.fillOutlined(Color::hex(0xc8a040), pen.line() * 0.6);
}

void drawBarrelShake(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  static const double kShake[] = {0, -3, 3, -2, 1, 0};
  // Frames past the sixth reuse the last entry, 0. Only the upper end is clamped, so the index
  // must be at least 1.
  double dx = kShake[std::min(frameSpec.index - 1, 5)];
  // Frame 1 has its natural height; after that the scale climbs by 0.01 a frame, from 0.99 in
  // frame 2 to 1.03 in frame 6.
  drawBarrel(pen, 0, dx, frameSpec.index == 1 ? 1.0 : 0.97 + 0.01 * frameSpec.index, 1);
}

// The barrel falling apart: staves splay out around their feet and hoops drop.
void drawBarrelBreak(Pen& pen, double t) {
  BarrelGeom g = barrelGeom(pen);
  // The level of the puddle and the staves' feet: the front of the bottom ellipse, not its centre.
  const double ground = g.bottom + g.ry;
  pen.ellipse(g.cx, ground, g.rx * (1.1 + 0.9 * smooth(t)), g.ry * (1.6 + 1.6 * smooth(t)));
  pen.fillOutlined(kBeer.withAlpha(0.9), pen.line() * 0.7, kBeer.shade(-0.45));
  pen.ellipse(g.cx - 6, ground - 2, g.rx * 0.8 * smooth(t), g.ry * 1.2 * smooth(t));
  pen.fill(kFoam.withAlpha(0.7));
  const int staves = 7;
  for (int i = 0; i < staves; ++i) {
    // For seven staves this is (i - 3) / 3, so the middle one gets exactly 0, which the
    // comparisons below rely on.
    double u = (i - (staves - 1) / 2.0) / ((staves - 1) / 2.0);  // -1..1
    // The sign makes staves left of the middle fall left and the others right. Staves nearer the
    // middle run slightly ahead in time. The middle one barely tips, since its factor of 0.35 is
    // cut again by 0.6 to 0.21, against 1.35 for the rest.
    double fall = smooth(t * (1.2 - 0.15 * std::fabs(u))) * (u == 0 ? 0.35 : 1.35) * (u < 0 ? -1 : 1);
    if (i == staves / 2) fall *= 0.6;
    Pen::Saved s(pen);
    // The origin goes to the stave's foot and the stave is drawn upwards from it, so the rotation
    // tips it over its foot while the foot slides outwards.
    pen.translate(g.cx + u * g.rx * (0.9 + 0.8 * t), ground - 2);
    pen.rotate(fall);
    // The outermost staves end up 25 % shorter, as if falling partly towards or away from the
    // viewer; the middle one keeps its length.
    double len = (g.bottom - g.top) * (1 - 0.25 * t * std::fabs(u));
    pen.roundRect(-g.rx * 0.16, -len, g.rx * 0.32, len, 3);
    pen.fillOutlined(i % 2 ? kOak : kOak.shade(-0.15));
  }
  for (int k = 0; k < 2; ++k) {
    // The hoops start at 0.6 and 0.3 of the barrel's height and sink to the ground as smooth(t)
    // reaches 1, drifting apart to the left and right.
    double y = ground - (g.bottom - g.top) * (0.6 - 0.3 * k) * (1 - smooth(t));
    pen.ellipse(g.cx + (k ? 8 : -6) * t, y, g.rx * (1.2 + 0.3 * t), g.ry * (1.1 + 0.4 * t));
    pen.stroke(kInk, 7);
    pen.ellipse(g.cx + (k ? 8 : -6) * t, y, g.rx * (1.2 + 0.3 * t), g.ry * (1.1 + 0.4 * t));
    pen.stroke(kHoop, 4);
  }
}

void drawBarrelDamage(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  // Frames 1 to 8 show damage from 0.125 to 1 with one fixed seed; from frame 9 the collapse runs
  // with t = (index - 9) / 9, reaching 1 in frame 18.
  if (frameSpec.index <= 8) {
    drawBarrel(pen, frameSpec.index / 8.0, 0, 1, 11);
  } else {
    drawBarrelBreak(pen, (frameSpec.index - 9) / 9.0);
  }
}

void drawBarrelLeak(Pen& pen, const Params& params, const FrameSpec& frameSpec) {
  // Frame and kind both enter the seed, so the loose drops jump about from frame to frame: frame 2
  // of kind 1 gives 63.
  Rng rng(static_cast<std::uint64_t>(frameSpec.index * 31 + params.num("kind")));
  const Color beer = kBeer.withAlpha(0.95);
  if (params.num("kind") == 1) {
    // A jet running down the staves.
    double wob = (frameSpec.index - 2) * 1.5;
    pen.moveTo(pen.w() / 2 - 3, 2);
    pen.curveTo(pen.w() / 2 - 3 + wob, 14, pen.w() / 2 - 4 - wob, 26, pen.w() / 2 - 2, pen.h() - 8);
    pen.lineTo(pen.w() / 2 + 3, pen.h() - 8);
    pen.curveTo(pen.w() / 2 + 2 - wob, 26, pen.w() / 2 + 3 + wob, 14, pen.w() / 2 + 3, 2);
    pen.close();
    pen.fillOutlined(beer, pen.line() * 0.8, kBeer.shade(-0.5));
    for (int i = 0; i < 3; ++i) {
      pen.circle(pen.w() / 2 + rng.range(-6, 6), pen.h() - rng.range(2, 8), rng.range(1.5, 3));
      pen.fillOutlined(beer, pen.line() * 0.6, kBeer.shade(-0.5));
    }
  } else {
    // A spray squirting sideways out of a hole.
    double reach = pen.w() * (0.7 + 0.1 * frameSpec.index);
    pen.moveTo(2, pen.h() * 0.4);
    pen.curveTo(reach * 0.4, pen.h() * 0.2, reach * 0.8, pen.h() * 0.4, reach, pen.h() * 0.85);
    pen.curveTo(reach * 0.75, pen.h() * 0.6, reach * 0.4, pen.h() * 0.45, 2, pen.h() * 0.6);
    pen.close();
    pen.fillOutlined(beer, pen.line() * 0.8, kBeer.shade(-0.5));
    for (int i = 0; i < 4; ++i) {
      pen.circle(rng.range(0.4, 0.95) * pen.w(), rng.range(0.1, 0.9) * pen.h(), rng.range(1.2, 2.5));
      pen.fill(beer);
    }
  }
}

// One quadrant of the protective ring round the barrel; the ring's centre is the piece's
// bottom-left (top piece) or top-left (bottom piece) corner.
void drawShieldPiece(Pen& pen, const Params& params, const FrameSpec&) {
  bool top = params.str("part") == "top";
  bool shadow = params.has("shadow");
  double cy = top ? pen.h() : 0;
  // cairo's angles grow clockwise on a canvas with y down, so -90 to 0 degrees is the upper right
  // quarter and 0 to 90 the lower right. A part other than "top" counts as the bottom one.
  double a0 = top ? -kPi / 2 : 0, a1 = top ? 0 : kPi / 2;
  double r0 = pen.w() * 0.66, r1 = pen.w() * 0.95;
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  cairo_arc(cr, 0, cy, r1, a0, a1);
  // Going back along the inner radius in the opposite direction turns the two arcs into one closed
  // band; cairo adds the straight joins at the ends.
  cairo_arc_negative(cr, 0, cy, r0, a1, a0);
  cairo_close_path(cr);
  if (shadow) {
    pen.fill(Color::hex(0x000000, 0.35));
    // The shadow is the flat band only, without the highlight and the dividing lines.
    return;
  }
  pen.fillOutlined(Color::hex(0x6ad0ff, 0.75), -1, Color::hex(0x1a4a8a));
  cairo_new_path(cr);
  cairo_arc(cr, 0, cy, (r0 + r1) / 2 - 4, a0 + 0.15, a1 - 0.15);
  pen.stroke(Color::hex(0xeaffff, 0.85), 3);
  for (int i = 1; i < 4; ++i) {
    // The three lines stand at quarters of the arc, 22.5 degrees apart.
    double a = a0 + (a1 - a0) * i / 4;
    pen.moveTo(std::cos(a) * r0, cy + std::sin(a) * r0);
    pen.lineTo(std::cos(a) * r1, cy + std::sin(a) * r1);
    pen.stroke(Color::hex(0x2a7ac0, 0.8), pen.line() * 0.8);
  }
}

// --- drops ------------------------------------------------------------------------------------

void beerDrop(Pen& pen, double cx, double cy, double s, double shine) {
  // Sizes are in units of `s`: the tip is 1 above the centre, the sides reach about 0.75 and the
  // rounded bottom about 0.73 below. `shine`, from 0 to 1, affects only the two white highlights.
  pen.moveTo(cx, cy - s);
  pen.curveTo(cx + s * 0.35, cy - s * 0.45, cx + s * 0.75, cy - s * 0.05, cx + s * 0.75, cy + s * 0.35);
  pen.curveTo(cx + s * 0.75, cy + s * 0.85, cx - s * 0.75, cy + s * 0.85, cx - s * 0.75, cy + s * 0.35);
  pen.curveTo(cx - s * 0.75, cy - s * 0.05, cx - s * 0.35, cy - s * 0.45, cx, cy - s);
  pen.close();
  pen.fillOutlined(kBeer);
  pen.ellipse(cx, cy + s * 0.45, s * 0.55, s * 0.25);
  pen.fill(kBeer.shade(-0.18));
  pen.ellipse(cx - s * 0.3, cy + s * 0.05, s * 0.13, s * 0.28);
  pen.fill(Color::hex(0xffffff, 0.5 + 0.5 * shine));
  pen.circle(cx + s * 0.1, cy - s * 0.42, s * 0.12 * (0.6 + shine));
  pen.fill(Color::hex(0xffffff, 0.4 + 0.5 * shine));
}

void drawEnergy(Pen& pen, const Params& params, const FrameSpec& frameSpec) {
  double cx = pen.w() / 2, cy = pen.h() * 0.52, s = pen.w() * 0.36;
  if (params.str("mode") == "appear") {
    double t = frameSpec.progress();
    // Two pieces that meet at 1.2: up to t = 0.7 the drop grows past its final size, then it
    // settles back to 1, the size of the idle drop.
    double scale = t < 0.7 ? 0.25 + 0.95 * smooth(t / 0.7) : 1.2 - 0.2 * smooth((t - 0.7) / 0.3);
    beerDrop(pen, cx, cy, s * scale, 0.5);
    return;
  }
  // The glow is full at the start of the loop, gone halfway and full again at the end, so the
  // pulse repeats without a step.
  double glow = 0.5 + 0.5 * std::cos(frameSpec.loop() * 2 * kPi);
  pen.circle(cx, cy, pen.w() * 0.5);
  // The rim uses the same colour at zero alpha, so the halo fades out without changing hue.
  pen.fillRadial(cx, cy, pen.w() * 0.5, Color::hex(0xffe070, 0.7 * glow), Color::hex(0xffe070, 0));
  beerDrop(pen, cx, cy, s, glow);
}

void drawGunCrate(Pen& pen, const Params&, const FrameSpec&) {
  double w = pen.w(), h = pen.h();
  pen.roundRect(w * 0.1, h * 0.12, w * 0.8, h * 0.76, 5);
  pen.fillOutlined(Color::hex(0xc08a48));
  for (int i = 1; i < 4; ++i) {
    // The crate's height of 0.76 is split into four boards of 0.19, with seams at 0.31, 0.5 and
    // 0.69.
    pen.moveTo(w * 0.1, h * (0.12 + 0.19 * i));
    pen.lineTo(w * 0.9, h * (0.12 + 0.19 * i));
    pen.stroke(Color::hex(0x8a5a28), pen.line() * 0.6);
  }
  // The seams run right up to the crate's sides, so the outline is stroked once more to cover
  // their ends.
  pen.roundRect(w * 0.1, h * 0.12, w * 0.8, h * 0.76, 5);
  pen.stroke(kInk, pen.line());
  // Stencilled pistol on the lid.
  pen.poly({{w * 0.26, h * 0.38}, {w * 0.74, h * 0.38}, {w * 0.74, h * 0.5}, {w * 0.5, h * 0.5},
            {w * 0.46, h * 0.7}, {w * 0.34, h * 0.7}, {w * 0.36, h * 0.5}, {w * 0.26, h * 0.5}});
  pen.fillOutlined(Color::hex(0xffd23a));
  pen.circle(w * 0.82, h * 0.2, w * 0.12);
  pen.fillOutlined(Color::hex(0x5cc23a));
  pen.text("+", w * 0.82, h * 0.2, w * 0.2, Color::hex(0xffffff), kInk, 0);
}

}  // namespace

// As with the backgrounds, the keys are the only link to these functions, and one function may
// serve several looks through its parameters, such as "pose", "kind", "part" or "mode".
void addCharacterRoutines(Registry& r) {
  r.add("man.pose", drawManPose);
  r.add("man.shadow", drawManShadow);
  r.add("man.jump", drawManJump);
  r.add("barrel.shake", drawBarrelShake);
  r.add("barrel.damage", drawBarrelDamage);
  r.add("barrel.leak", drawBarrelLeak);
  r.add("barrel.shield", drawShieldPiece);
  r.add("pickup.energy", drawEnergy);
  r.add("pickup.gunCrate", drawGunCrate);
}

}  // namespace artgen
