// The pit zombie: a pool of murky water with a rim of dirt and stones, three rotting hands
// rising from it, the tomb stone at its edge, and the things the hands throw. Also the
// newspaper and tomato the Paperboy and Tomato zombies throw.
#include "art/effect_shapes.h"
#include "art/props.h"
#include "draw/registry.h"

#include <cmath>

namespace artgen {

namespace {

// Paints a water pit, the hands that rise from it, a tomb stone and some thrown objects, each as a
// routine registered by name. The living and dying hands differ just in the rise, sway, fade and
// colour they pass to drawHand, and the standing and falling stones share drawStoneAt in the same
// way. The prop routines place and turn shapes drawn elsewhere. Timing comes from the FrameSpec,
// and constant seeds keep the scatter steady between frames.
const Color kWater = Color::hex(0x1e3a6a);
const Color kDirt = Color::hex(0x6a4a2e);
const Color kHandSkin = Color::hex(0x7aba4a);

// Builds the path and leaves the painting to the caller. The inset is in pixels per side, and
// drawPool goes as far as 30, so its canvas must be more than 60 px each way.
void poolPath(Pen& pen, double inset) {
  pen.ellipse(pen.w() / 2, pen.h() / 2, pen.w() / 2 - inset, pen.h() / 2 - inset);
}

void drawPool(Pen& pen, const Params&, const FrameSpec&) {
  poolPath(pen, 2);
  pen.fillOutlined(kDirt);
  Rng rng(3);
  for (int i = 0; i < 14; ++i) {
    // The stones are about 0.45 radians apart and shift by at most 0.1, so they cannot swap places
    // or bunch up.
    double a = i * 2 * kPi / 14 + rng.range(-0.1, 0.1);
    pen.ellipse(pen.w() / 2 + std::cos(a) * (pen.w() / 2 - 9), pen.h() / 2 + std::sin(a) * (pen.h() / 2 - 8),
                rng.range(5, 9), rng.range(4, 7));
    pen.fillOutlined(Color::hex(0x8a8a86).shade(rng.range(-0.2, 0.2)));
  }
  // The water goes over the stones and trims their inner edges: a stone centred 9 px in with a
  // half width of 9 reaches 18 px, and the water starts at 16.
  poolPath(pen, 16);
  pen.fillOutlined(kWater);
  // Moving the dark patch down by 8 px leaves 22 px of lighter water at the top and 6 at the
  // bottom, which gives the pool depth.
  pen.ellipse(pen.w() / 2, pen.h() / 2 + 8, pen.w() / 2 - 30, pen.h() / 2 - 30);
  pen.fill(kWater.shade(-0.3));
  for (int i = 0; i < 4; ++i) {
    pen.ellipse(pen.w() * rng.range(0.3, 0.7), pen.h() * rng.range(0.3, 0.7), rng.range(8, 16), rng.range(2, 4));
    pen.fill(Color::hex(0x4a8a5a, 0.5));
  }
}

void drawReflection(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  // Light glints drifting on the water; mostly transparent because it lies over the hands.
  double t = frameSpec.loop();
  for (int i = 0; i < 5; ++i) {
    double u = std::fmod(t + i * 0.2, 1.0);
    double x = pen.w() * (0.25 + 0.5 * std::fmod(i * 0.37 + u * 0.3, 1.0));
    double y = pen.h() * (0.3 + 0.1 * i);
    // The glint is invisible at both ends of u and strongest at u = 0.5, which hides its jump back
    // when u wraps to 0.
    double a = std::sin(u * kPi) * 0.55;
    pen.moveTo(x - 10, y);
    pen.curveTo(x - 4, y - 3, x + 4, y - 3, x + 10, y);
    pen.stroke(Color::hex(0xd8f0ff, a), 2);
  }
}

// A hand rising from the water to the wrist: `up` 0..1 how far out, `wave` the sideways sway.
void drawHand(Pen& pen, double up, double wave, double fade, Color skin, int holds) {
  const double w = pen.w(), h = pen.h();
  // On a canvas 100 high the waterline is at 92 and a fully raised palm at 34, with the fingertips
  // some 20 higher.
  const double base = h * 0.92;
  const double top = base - h * 0.58 * up;  // leaves room for the fingers
  pen.ellipse(w / 2, base, w * 0.42, h * 0.07);
  // The ripple reaches full strength once the hand is a third of the way out.
  pen.fill(Color::hex(0x9ac0e8, 0.45 * fade * std::min(1.0, up * 3)));
  if (up <= 0.02) return;
  Pen::Saved s(pen);
  // The clip is set before the turn, so the waterline stays level while the hand sways. It also
  // cuts off the forearm's lower end.
  pen.rect(0, 0, w, base);
  pen.clip();
  pen.translate(w / 2, base);
  pen.rotate(wave);
  double len = base - top;
  const Color ink = kInk.withAlpha(fade);
  pen.roundRect(-w * 0.13, -len, w * 0.26, len + 4, w * 0.1);  // forearm
  pen.fillOutlined(skin.shade(-0.1).withAlpha(fade), -1, ink);
  double py = -len;
  pen.ellipse(0, py, w * 0.2, h * 0.1);  // palm
  pen.fillOutlined(skin.withAlpha(fade), -1, ink);
  for (int i = 0; i < 4; ++i) {
    double a = -kPi / 2 + (i - 1.5) * 0.32;
    pen.limb({std::cos(a) * w * 0.12, py + std::sin(a) * h * 0.05},
             {std::cos(a) * w * 0.3, py + std::sin(a) * h * 0.2}, w * 0.08, skin.withAlpha(fade));
  }
  pen.limb({w * 0.15, py + h * 0.02}, {w * 0.3, py - h * 0.05}, w * 0.08, skin.withAlpha(fade));
  // Held objects go over the fingers and inside the turned coordinates, so they sway with the
  // hand.
  if (holds == 1) drawCup(pen, {0, py - h * 0.16}, w * 0.4, 0.2, fade);
  if (holds == 2) drawBottle(pen, {0, py - h * 0.06}, w * 0.55, 0.1, fade);
}

int holdsOf(const Params& p) {
  std::string h = p.str("holds");
  return h == "cup" ? 1 : h == "bottle" ? 2 : 0;
}

void drawPitHand(Pen& pen, const Params& p, const FrameSpec& frameSpec) {
  // By default the hand rises over three frames and then waves to the end; without a "sink" value
  // the last phase is not reached.
  const int i = frameSpec.index, rise = static_cast<int>(p.num("rise", 3)), sink = static_cast<int>(p.num("sink", frameSpec.count));
  double up = 1, wave = 0;
  if (i <= rise) {
    up = static_cast<double>(i) / rise;
  } else if (i <= sink) {
    // One sway takes six frames and starts from zero on the last rising frame, so the hand does
    // not jerk.
    wave = 0.35 * std::sin((i - rise) * kPi / 3);
  } else {
    // The extra 1 keeps the hand slightly out on the last frame: with count 12 and sink 9, frames
    // 10 to 12 give 0.75, 0.5 and 0.25.
    up = 1 - static_cast<double>(i - sink) / (frameSpec.count - sink + 1);
  }
  // The throwing hands hold their missile until the middle of the wave.
  int holds = (i >= rise && i <= (rise + sink) / 2) ? holdsOf(p) : 0;
  // The halving is in whole numbers: rise 3 and sink 12 keep the missile in hand for frames 3 to
  // 7.
  drawHand(pen, up, wave, 1, kHandSkin, holds);
}

void drawPitHandDeath(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  // The ash colour is complete at t = 0.5, while the fade begins at 0.4, so the hand turns grey
  // before it is gone.
  Color ash = mix(kHandSkin, Color::hex(0x6a6864), smooth(t * 2));
  drawHand(pen, 1 - 0.3 * t, 0.2 * t, 1 - smooth((t - 0.4) / 0.6), ash, 0);
  flyingBits(pen, pen.w() / 2, pen.h() * 0.3, t, 8, pen.w() * 0.45, 2.2, Color::hex(0x6a6864), Bit::Dot, 4);
}

void drawPitExplosion(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  // The pool heaves, bursts into a fountain and falls back to churned mud.
  double t = frameSpec.progress();
  double alpha = 1 - smooth((t - 0.6) / 0.4);
  pen.ellipse(pen.w() / 2, pen.h() / 2, (pen.w() / 2 - 2) * (1 - 0.3 * t), (pen.h() / 2 - 2) * (1 - 0.3 * t));
  pen.fill(kDirt.withAlpha(alpha));
  puffCloud(pen, pen.w() / 2, pen.h() / 2, pen.h() * (0.2 + 0.3 * smooth(t)), Color::hex(0x4a7ac0), alpha, 9, 9, true);
  // Water and mud use different seeds, so the two sprays do not follow the same paths.
  flyingBits(pen, pen.w() / 2, pen.h() / 2, t, 16, pen.w() * 0.48, 5, Color::hex(0x6aa0e0), Bit::Drop, 10);
  flyingBits(pen, pen.w() / 2, pen.h() / 2, t, 10, pen.w() * 0.4, 4, kDirt, Bit::Dot, 11);
}

// Just a path, centred on the origin, so drawStoneAt can fill it and later stroke it again. The
// height must be at least half the width for the round top to fit.
void stoneShape(Pen& pen, double w, double h) {
  pen.moveTo(-w / 2, h / 2);
  pen.lineTo(-w / 2, -h / 2 + w / 2);
  cairo_arc(pen.cr(), 0, -h / 2 + w / 2, w / 2, kPi, 2 * kPi);
  pen.lineTo(w / 2, h / 2);
  pen.close();
}

void drawStoneAt(Pen& pen, double tilt, double squash) {
  const double w = pen.w() * 0.8, h = pen.h() * 0.78;
  // Drawn before the transforms, so the shadow stays flat while the stone tips.
  softShadow(pen, pen.w() / 2, pen.h() * 0.9, pen.w() * 0.45, pen.h() * 0.1, 0.5);
  Pen::Saved s(pen);
  pen.translate(pen.w() / 2, pen.h() * 0.9);
  pen.rotate(tilt);
  pen.scale(1, squash);
  // Lifting the shape by half its height puts its foot on the origin, so the tilt and squash above
  // act from the ground and not from the stone's middle.
  pen.translate(0, -h / 2);
  stoneShape(pen, w, h);
  pen.fillOutlined(Color::hex(0x9a9ca4));
  pen.rect(w * 0.15, -h / 2, w * 0.35, h);
  pen.fill(Color::hex(0x7a7c84, 0.6));
  // The shaded strip covers part of the outline on the right, so the outline is stroked again.
  stoneShape(pen, w, h);
  pen.stroke(kInk, pen.line());
  pen.text("RIP", 0, -h * 0.12, w * 0.38, Color::hex(0x4a4c54), kInk, 0, Font::Display);
  pen.moveTo(-w * 0.3, h * 0.2);
  pen.lineTo(w * 0.3, h * 0.2);
  pen.stroke(Color::hex(0x5a5c64), pen.line() * 0.8);
}

void drawStone(Pen& pen, const Params&, const FrameSpec&) { drawStoneAt(pen, 0, 1); }

void drawStoneFall(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  double t = frameSpec.progress();
  drawStoneAt(pen, -0.26 * smooth(t), 1 - 0.55 * smooth(t));
  // Dust starts at t = 0.7, with the remaining time stretched to 0..1: t = 0.85 gives 0.5.
  if (t > 0.7) flyingBits(pen, pen.w() / 2, pen.h() * 0.85, (t - 0.7) / 0.3, 6, pen.w() * 0.45, 3, Color::hex(0xa89878), Bit::Dot, 2);
}

void drawCupProp(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  // One loop is a full turn, so the last frame leads back into the first.
  drawCup(pen, {pen.w() / 2, pen.h() / 2}, pen.w() * 0.7, frameSpec.loop() * 2 * kPi, 1);
}

void drawBottleProp(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  drawBottle(pen, {pen.w() / 2, pen.h() * 0.62}, pen.h() * 0.6, frameSpec.loop() * 2 * kPi, 1);
}

void drawNewspaperProp(Pen& pen, const Params&, const FrameSpec& frameSpec) {
  drawNewspaper(pen, {pen.w() / 2, pen.h() / 2}, pen.w() * 0.8, frameSpec.loop() * 2 * kPi, 1);
}

void drawTomatoProp(Pen& pen, const Params&, const FrameSpec&) {
  drawTomato(pen, {pen.w() / 2, pen.h() * 0.55}, pen.w() * 0.4, 1);
}

}  // namespace

void addPitRoutines(Registry& r) {
  r.add("pit.pool", drawPool);
  r.add("pit.reflection", drawReflection);
  r.add("pit.hand", drawPitHand);
  r.add("pit.handDeath", drawPitHandDeath);
  r.add("pit.explode", drawPitExplosion);
  r.add("pit.stone", drawStone);
  r.add("pit.stoneFall", drawStoneFall);
  r.add("prop.cup", drawCupProp);
  r.add("prop.bottle", drawBottleProp);
  r.add("prop.newspaper", drawNewspaperProp);
  r.add("prop.tomato", drawTomatoProp);
}

}  // namespace artgen
