// The fourteen walking zombie kinds: who they are (colours, prop) and how they move.
//
// Each kind's body centre and radius come from the game's physics numbers (circle factor and
// anchor of its Walk_1 frame), so the drawn body and the hit circle agree:
//   normal and medium: d = factor x canvas width, centre = canvas centre + (ax-0.5, ay-0.5) d;
//   bosses: a = factor x width, centre offset (ay-0.5) a, radius a/2.
// Actions turn the frame index into a Pose; the prop of the kind is drawn through the hooks.
#include "art/figure.h"
#include "art/props.h"
#include "draw/registry.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

// The prop decides more than the object carried: drawZombie uses it to shrink the figure, to
// install the drawing hooks, to adjust the pose and to choose whether the shared face and hair are
// added. A new value needs a look at each of those places.
enum class Prop { Bottle, Cable, Door, Kid, Blindfold, Box, Wheelchair, Newspaper, Tomato, Chef, Lollipop, Nurse, Drill, Rugby };

struct Kind {
  // Compared exactly with the "kind" parameter, and also the seed of the ash flakes, so renaming a
  // kind changes its death pattern too.
  const char* id;
  // The factor is the body's diameter as a share of the canvas width. ax and ay place the centre,
  // with 0.5 meaning no offset, and an ay above 0.5 moves the body up the canvas.
  double factor, ax, ay;
  bool boss;
  std::uint32_t skin, shirt;
  Prop prop;
};

// Rows follow the field order of Kind. The first row doubles as the fallback in kindOf, so moving
// it changes what an unknown name looks like.
constexpr Kind kKinds[] = {
    {"bottle", 0.5, 0.35, 0.55, false, 0x8cc63f, 0x8a5a3a, Prop::Bottle},
    {"cable", 0.55, 0.4, 0.5, false, 0x7fb86a, 0x3c6fb0, Prop::Cable},
    {"door", 0.7, 0.55, 0.5, false, 0x9ccf5a, 0x6b4a8a, Prop::Door},
    {"mini", 0.7, 0.5, 0.5, false, 0xa5d36a, 0xd83a3a, Prop::Kid},
    {"blindfolded", 0.85, 0.5, 0.7, false, 0x6fae5a, 0x7a3e9a, Prop::Blindfold},
    {"box", 0.5, 0.5, 0.5, false, 0x94c264, 0xe0782a, Prop::Box},
    {"wheel", 0.75, 0.5, 0.5, false, 0x88b070, 0x4a8aa0, Prop::Wheelchair},
    {"paperboy", 0.5, 0.6, 0.4, false, 0x9fce6e, 0xe8c23a, Prop::Newspaper},
    {"tomato", 0.5, 0.5, 0.65, false, 0x84c45a, 0xb8302a, Prop::Tomato},
    {"chef", 0.6, 0.5, 0.7, false, 0x92c878, 0xf2f2ee, Prop::Chef},
    {"lollipop", 0.5, 0.5, 0.3, true, 0xb2d86a, 0xf07ab8, Prop::Lollipop},
    {"nurse", 0.45, 0.5, 0.3, true, 0x8fc88a, 0xf4f0f4, Prop::Nurse},
    {"driller", 0.6, 0.5, 0.45, true, 0x7aa85a, 0xf08a1e, Prop::Drill},
    {"rubgy", 0.7, 0.5, 0.35, true, 0x6e9e4e, 0x2a4ea0, Prop::Rugby},
};

// Returns a reference into the constant table, which is why Frame can hold it without copying. An
// unknown id gives the bottle kind, not an error.
const Kind& kindOf(const std::string& id) {
  for (const Kind& k : kKinds) {
    if (id == k.id) return k;
  }
  return kKinds[0];
}

// One frame's timing in the form poseFor needs. It is filled by position in drawZombie, so the
// order of the fields matters.
struct Frame {
  const Kind& kind;
  std::string act;
  double p;      // progress 0..1
  double phase;  // loop phase 0..1
  // Lies above 0 for hit frames from the second on and never exceeds 0.95, which keeps the
  // divisions by 1 - hit in poseFor finite.
  double hit;    // where the blow lands, as progress
  // Zero means there is no second blow.
  double hit2;
  int index, count;
  double r;
};

// The pose of each action. Walks loop; the others rise to the blow and recover.
Pose poseFor(const Frame& f, Point& shift) {
  Pose pose;
  // A full sine over the loop, so the walk ends where it began. At phase 0.25 the left foot is at
  // 0.75 and the right at -0.75, while the hands move the opposite way to the foot on their side.
  const double s = std::sin(f.phase * 2 * kPi);
  shift = {0, 0};
  if (f.act == "walk") {
    pose.footL = 0.75 * s;
    pose.footR = -0.75 * s;
    pose.handL = {-0.55, -0.95 - 0.12 * s};
    pose.handR = {0.55, -0.95 + 0.12 * s};
    pose.twist = 0.07 * s;
    pose.head = {0.04 * s, -0.15};
  } else if (f.act == "push") {
    // k is the strength of the blow. At k = 1 the body has moved 0.18 radii forward and both hands
    // have gone from -0.95 to -1.3.
    double k = pulse(f.p, f.hit);
    shift = {0, -0.18 * k};
    pose.footL = -0.35 - 0.1 * k;
    pose.footR = -0.55 + 0.15 * k;
    pose.handL = {-0.42, -0.95 - 0.35 * k};
    pose.handR = {0.42, -0.95 - 0.35 * k};
    pose.head = {0, -0.18 - 0.12 * k};
  } else if (f.act == "pull") {
    double k = pulse(f.p, f.hit);
    // The opposite of push: the body moves back by up to 0.2 radii while the hands come in from
    // -1.15 to -0.8.
    shift = {0, 0.2 * k};
    pose.footL = 0.35;
    pose.footR = 0.15;
    pose.handL = {-0.35, -1.15 + 0.35 * k};
    pose.handR = {0.35, -1.15 + 0.35 * k};
    pose.head = {0, -0.08 + 0.06 * k};
    pose.twist = 0.05 * std::sin(f.p * 2 * kPi);
  } else if (f.act == "attack") {
    // The right arm swings from behind the shoulder across the front, the body turning with it.
    double k = pulse(f.p, f.hit);
    // The angle runs from -0.3 to 1.6 radians. At k = 0 the hand is out at the side, about (0.96,
    // 0.08), and at k = 1 it is in front of the body, about (0.13, -1.15).
    double a = -0.3 + 1.9 * k;  // swing angle
    pose.handR = {0.15 + 0.85 * std::cos(a), -0.2 - 0.95 * std::sin(a)};
    pose.handL = {-0.6, -0.8};
    pose.twist = -0.3 * k + 0.1;
    pose.head = {0, -0.12 - 0.1 * k};
    pose.footL = 0.25 * k;
    pose.footR = -0.2;
    if (f.hit2 > 0 && f.p > f.hit) {
      // The time after the first blow is stretched to 0..1 again so that pulse can serve the left
      // arm. With hit = 0.4 and hit2 = 0.7 the second peak falls at 0.3 / 0.6 = 0.5 of the
      // remainder.
      double k2 = pulse((f.p - f.hit) / (1 - f.hit), (f.hit2 - f.hit) / (1 - f.hit));
      pose.handL = {-0.15 - 0.8 * std::cos(1.6 * k2), -0.3 - 0.9 * std::sin(1.6 * k2)};
      pose.twist += 0.3 * k2;
    }
  } else if (f.act == "throw") {
    // Wind up behind the shoulder until the release, then follow through.
    double wind = f.p < f.hit ? smooth(f.p / f.hit) : 1 - smooth((f.p - f.hit) / (1 - f.hit) * 2.5);
    double after = f.p < f.hit ? 0 : smooth((f.p - f.hit) / (1 - f.hit) * 3);
    pose.handR = {0.7 + 0.2 * wind - 0.4 * after, -0.6 + 1.2 * wind - 0.6 * after};
    pose.handL = {-0.6, -0.85};
    pose.twist = 0.25 * wind - 0.25 * after;
    pose.footL = 0.3 * after;
  } else if (f.act == "takeprojectile") {
    double k = smooth(f.p);
    // The hand starts behind the hip at (0.95, 0.35) and comes forward to (0.55, -0.85) with the
    // new projectile. The newspaper and tomato hooks show the object only once p has passed 0.3.
    pose.handR = {0.95 - 0.4 * k, 0.35 - 1.2 * k};
    pose.handL = {-0.6, -0.85};
    pose.twist = 0.15 * (1 - k);
  } else if (f.act == "eat") {
    // Three bites: hand to mouth and back, head dipping on each.
    double bite = 0.5 - 0.5 * std::cos(f.p * 3 * 2 * kPi);
    pose.handR = {0.55 - 0.3 * bite, -0.95 + 0.45 * bite};
    pose.handL = {-0.35 + 0.1 * bite, -0.75 + 0.2 * bite};
    pose.head = {0.03 * bite, -0.12 - 0.05 * bite};
  } else if (f.act == "death") {
    // Slump and grey over, then crumble into ash that fades.
    double slump = smooth(f.p / 0.3);
    pose.handL = {-0.85, -0.45 + 0.2 * slump};
    pose.handR = {0.85, -0.45 + 0.2 * slump};
    pose.head = {0.1 * slump, -0.05};
    pose.twist = 0.25 * slump;
    pose.tint = Color::hex(0x6a6a64, 0.85 * smooth(f.p / 0.45));
    // Opaque until p = 0.3 and gone by p = 0.85. The arguments here run below 0 and above 1, so
    // the result relies on smooth holding its end values. drawZombie takes this value out of the
    // pose and applies it to the whole figure.
    pose.fade = 1 - smooth((f.p - 0.3) / 0.55);
    pose.breathe = 1 - 0.12 * slump;
  }
  return pose;
}

// The wheelchair goes under the body; its wheels turn with the walk phase.
void drawWheelchair(Pen& pen, double r, double phase, double fade) {
  const Color ink = kInk.withAlpha(fade);
  pen.roundRect(-0.75 * r, -0.45 * r, 1.5 * r, 1.2 * r, 0.15 * r);
  pen.fillOutlined(Color::hex(0x505a66, fade), -1, ink);
  pen.roundRect(-0.7 * r, 0.45 * r, 1.4 * r, 0.3 * r, 0.1 * r);  // backrest
  pen.fillOutlined(Color::hex(0x384048, fade), -1, ink);
  // The wheels stand at 0.95 r on either side, the same distance at which drawZombie puts the
  // hands while walking.
  for (int side = -1; side <= 1; side += 2) {
    double x = side * 0.95 * r;
    pen.roundRect(x - 0.14 * r, -0.75 * r, 0.28 * r, 1.5 * r, 0.12 * r);
    pen.fillOutlined(Color::hex(0x2a2a2e, fade), -1, ink);
    // Tread marks sliding with the turning wheel.
    for (int i = 0; i < 6; ++i) {
      // Six marks 0.25 r apart fill the 1.5 r range of the modulo. A full phase moves them by
      // exactly one gap, so the last frame of a walk joins the first. Changing the count or the
      // spacing breaks that unless the range changes with it.
      double y = -0.7 * r + std::fmod(i * 0.25 + phase * 0.25, 1.5) * r;
      pen.moveTo(x - 0.1 * r, y);
      pen.lineTo(x + 0.1 * r, y);
      pen.stroke(Color::hex(0x8a8a90, fade), pen.line() * 0.6);
    }
    // Small caster wheels at the front.
    pen.ellipse(side * 0.55 * r, -0.85 * r, 0.09 * r, 0.14 * r);
    pen.fillOutlined(Color::hex(0x2a2a2e, fade), -1, ink);
  }
}




// Drawn in axes with the origin at the hand and the stick along negative y. The angle turns stick
// and candy together about the grip.
void drawLollipop(Pen& pen, Point hand, double r, double angle, double fade) {
  Pen::Saved s(pen);
  pen.translate(hand.x, hand.y);
  pen.rotate(angle);
  const Color ink = kInk.withAlpha(fade);
  pen.limb({0, 0}, {0, -0.7 * r}, 0.08 * r, Color::hex(0xf4f0e8, fade));
  double cr = 0.45 * r;
  // The centre lies one candy radius beyond the stick's end, so the rim just touches it.
  pen.circle(0, -0.7 * r - cr, cr);
  pen.fillOutlined(Color::hex(0xff6ab0, fade), -1, ink);
  // Candy swirl.
  pen.moveTo(0, -0.7 * r - cr);
  for (int i = 1; i <= 40; ++i) {
    // The angle makes two full turns while the radius grows from 0 to 0.9 of the candy, which
    // keeps the swirl inside the outline.
    double t = i / 40.0, a = t * 4 * kPi;
    pen.lineTo(std::cos(a) * cr * t * 0.9, -0.7 * r - cr + std::sin(a) * cr * t * 0.9);
  }
  pen.stroke(Color::hex(0xfff4fa, fade), cr * 0.16);
}

// Uses the same hand-centred axes as the lollipop, with the needle pointing to negative y, ending
// 1.15 r from the grip.
void drawSyringe(Pen& pen, Point hand, double r, double angle, double fade) {
  Pen::Saved s(pen);
  pen.translate(hand.x, hand.y);
  pen.rotate(angle);
  const Color ink = kInk.withAlpha(fade);
  pen.roundRect(-0.12 * r, -0.8 * r, 0.24 * r, 0.7 * r, 0.05 * r);
  pen.fillOutlined(Color::hex(0xd8f0ff, fade), -1, ink);
  // The liquid spans -0.55 r to -0.13 r, inside the barrel's -0.8 r to -0.1 r, so the barrel's
  // outline stays clear of it.
  pen.rect(-0.1 * r, -0.55 * r, 0.2 * r, 0.42 * r);
  pen.fill(Color::hex(0x7ad84a, 0.85 * fade));
  pen.limb({0, -0.8 * r}, {0, -1.15 * r}, 0.03 * r, Color::hex(0xc0c0c8, fade), pen.line() * 0.5);
  pen.rect(-0.2 * r, -0.12 * r, 0.4 * r, 0.08 * r);
  pen.fillOutlined(Color::hex(0xc0c0c8, fade), pen.line() * 0.6, ink);
}

// handY is in body radii, unlike the points passed to the other prop routines, and is scaled here.
// The drill stays on the body's centre line. spin is a fraction of one band cycle, not an angle
// for the bands.
void drawDrill(Pen& pen, double r, double handY, double spin, bool running, double fade) {
  const Color ink = kInk.withAlpha(fade);
  double y = handY * r;
  pen.roundRect(-0.35 * r, y - 0.15 * r, 0.7 * r, 0.5 * r, 0.12 * r);
  pen.fillOutlined(Color::hex(0xe0b020, fade), -1, ink);
  pen.roundRect(-0.2 * r, y - 0.35 * r, 0.4 * r, 0.25 * r, 0.05 * r);
  pen.fillOutlined(Color::hex(0x505860, fade), -1, ink);
  // The bit: a cone with spiral bands that crawl as it spins.
  double top = y - 1.15 * r, base = y - 0.35 * r;
  pen.poly({{-0.16 * r, base}, {0.16 * r, base}, {0, top}});
  pen.fillOutlined(Color::hex(0xb8c0c8, fade), -1, ink);
  for (int i = 0; i < 4; ++i) {
    // The bands are a quarter of the bit apart and wrap from the tip back to the base, so a spin
    // of 0.25 gives the same picture as 0.
    double t = std::fmod(i / 4.0 + spin, 1.0);
    // The half width shrinks with the cone: halfway up, t = 0.5 gives 0.08 r, half of the 0.16 r
    // at the base. The band ends therefore stay on the cone's edges.
    double yy = base + (top - base) * t, half = 0.16 * r * (1 - t);
    pen.moveTo(-half, yy + 0.05 * r);
    pen.lineTo(half, yy - 0.05 * r);
    pen.stroke(Color::hex(0x606870, fade), pen.line() * 0.8);
  }
  if (running) {
    for (int i = 0; i < 5; ++i) {
      // Five sparks fan out 0.4 radians apart around the forward direction, and spin turns the
      // whole fan so that it differs between frames.
      double a = -kPi / 2 + (i - 2) * 0.4 + spin;
      pen.limb({std::cos(a) * 0.1 * r, top + std::sin(a) * 0.1 * r},
               {std::cos(a) * 0.35 * r, top + std::sin(a) * 0.35 * r}, 0.04 * r,
               Color::hex(0xffe070, fade), 0);
    }
  }
}

void drawRugbyBall(Pen& pen, Point at, double r, double angle, double fade) {
  Pen::Saved s(pen);
  pen.translate(at.x, at.y);
  pen.rotate(angle);
  pen.ellipse(0, 0, 0.22 * r, 0.36 * r);
  pen.fillOutlined(Color::hex(0x9a5a2a, fade), -1, kInk.withAlpha(fade));
  pen.moveTo(0, -0.22 * r);
  pen.lineTo(0, 0.22 * r);
  pen.stroke(Color::hex(0xf4f0e8, fade), pen.line() * 0.7);
  // Five stitches from -0.16 r to 0.16 r, all within the seam that runs to 0.22 r on both sides.
  for (int i = -2; i <= 2; ++i) {
    pen.moveTo(-0.06 * r, i * 0.08 * r);
    pen.lineTo(0.06 * r, i * 0.08 * r);
    pen.stroke(Color::hex(0xf4f0e8, fade), pen.line() * 0.5);
  }
}

// Works in a fixed order: place the body, turn the frame into a pose, install the kind's hooks,
// adjust the pose for some kinds, then paint ash, figure and flakes. The hooks run only inside
// drawFigure, so all pose changes must come before that call.
void drawZombie(Pen& pen, const Params& params, const FrameSpec& frameSpec) {
  const Kind& kind = kindOf(params.str("kind"));
  const double W = frameSpec.width, H = frameSpec.height;
  Point c;
  double r;
  if (kind.boss) {
    double a = kind.factor * W;
    c = {W / 2 + (kind.ax - 0.5) * a, H / 2 - (kind.ay - 0.5) * a};
    r = a / 2;
  } else {
    double d = kind.factor * W;
    // The y offset is subtracted because ay grows upward while canvas y grows downward. For
    // blindfolded on a canvas 200 wide, d is 170, the centre lies 34 above the middle and r starts
    // at 85.
    c = {W / 2 + (kind.ax - 0.5) * d, H / 2 - (kind.ay - 0.5) * d};
    r = d / 2;
  }
  // Props that stick out a long way make the figure a little smaller than the hit circle.
  if (kind.prop == Prop::Door || kind.prop == Prop::Wheelchair) r *= 0.78;
  if (kind.prop == Prop::Kid) r *= 0.85;
  if (kind.prop == Prop::Blindfold) r *= 0.6;
  if (kind.prop == Prop::Lollipop || kind.prop == Prop::Nurse || kind.prop == Prop::Rugby) r *= 0.95;
  if (kind.prop == Prop::Drill) r *= 0.8;

  const int hitFrame = static_cast<int>(params.num("hit", 0));
  const int hit2Frame = static_cast<int>(params.num("hit2", 0));
  // Frames have count - 1 gaps between them. A single frame uses 1 to avoid dividing by zero.
  const double span = frameSpec.count > 1 ? frameSpec.count - 1.0 : 1.0;
  Frame f{kind, params.str("act"), frameSpec.progress(), frameSpec.loop(),
          hitFrame > 0 ? std::min(0.95, (hitFrame - 1) / span) : 0.5,
          hit2Frame > 0 ? std::min(0.98, (hit2Frame - 1) / span) : 0.0,
          frameSpec.index, frameSpec.count, r};
  Point shift;
  Pose pose = poseFor(f, shift);
  // poseFor gives the shift in body radii, so it is scaled here. Moving the centre carries body,
  // props and ash along.
  c.x += shift.x * r;
  c.y += shift.y * r;
  // A fading figure is drawn opaque into a group that is then painted see-through, so its
  // overlapping parts do not show through each other.
  const double figureAlpha = pose.fade;
  pose.fade = 1;
  // Props are painted opaque like the body, because figureAlpha is applied once to the finished
  // group. Passing a lower value here would fade them twice.
  const double fade = 1;
  const bool dying = f.act == "death";

  Look look;
  look.skin = Color::hex(kind.skin);
  look.shirt = Color::hex(kind.shirt);
  FigureHooks hooks;
  // Seeded with the frame's name, so drawing the same frame again gives the same sparks.
  Rng rng(hashName(frameSpec.name));

  // The hooks capture by reference and so read pose and look as they are when drawFigure calls
  // them, including the changes made after this switch. The captured locals must therefore outlive
  // that call, as they do in this function.
  switch (kind.prop) {
    case Prop::Bottle:
      hooks.overArms = [&](Pen& p) {
        drawBottle(p, {pose.handR.x * r, pose.handR.y * r}, 0.9 * r, 0.3 + pose.twist, fade);
      };
      break;
    case Prop::Cable:
      look.shoe = Color::hex(0x202830);
      hooks.underBody = [&](Pen& p) {
        // The cable trails behind in a wave that travels with the step.
        Point h{pose.handR.x * r, pose.handR.y * r};
        p.moveTo(h.x, h.y);
        for (int i = 1; i <= 12; ++i) {
          double t = i / 12.0;
          p.lineTo(h.x + 0.4 * r * t + 0.25 * r * std::sin(t * 7 + f.phase * 2 * kPi), h.y + 2.2 * r * t);
        }
        // The same wave is drawn twice, ink at 0.2 r and then the cable at 0.12 r, which leaves an
        // ink border of 0.04 r on each side. Both loops must use the same formula.
        p.stroke(kInk.withAlpha(fade), 0.2 * r);
        p.moveTo(h.x, h.y);
        for (int i = 1; i <= 12; ++i) {
          double t = i / 12.0;
          p.lineTo(h.x + 0.4 * r * t + 0.25 * r * std::sin(t * 7 + f.phase * 2 * kPi), h.y + 2.2 * r * t);
        }
        p.stroke(Color::hex(0x303238, fade), 0.12 * r);
      };
      hooks.overArms = [&](Pen& p) {
        Point h{pose.handR.x * r, pose.handR.y * r};
        p.roundRect(h.x - 0.12 * r, h.y - 0.42 * r, 0.24 * r, 0.3 * r, 0.05 * r);
        p.fillOutlined(Color::hex(0xe8e0d0, fade), -1, kInk.withAlpha(fade));
        p.limb({h.x - 0.06 * r, h.y - 0.42 * r}, {h.x - 0.06 * r, h.y - 0.55 * r}, 0.04 * r, Color::hex(0xd0b040, fade), p.line() * 0.4);
        p.limb({h.x + 0.06 * r, h.y - 0.42 * r}, {h.x + 0.06 * r, h.y - 0.55 * r}, 0.04 * r, Color::hex(0xd0b040, fade), p.line() * 0.4);
        // Sparks appear around the blow, within 0.2 of its progress, and on every fourth frame of
        // the walk.
        if ((f.act == "attack" && std::fabs(f.p - f.hit) < 0.2) || (f.act == "walk" && frameSpec.index % 4 == 0)) {
          for (int i = 0; i < 4; ++i) {
            double a = -kPi / 2 + rng.range(-1, 1);
            p.limb({h.x, h.y - 0.6 * r}, {h.x + std::cos(a) * 0.35 * r, h.y - 0.6 * r + std::sin(a) * 0.35 * r}, 0.04 * r, Color::hex(0xfff060, fade), 0);
          }
        }
      };
      break;
    case Prop::Door:
      hooks.overArms = [&](Pen& p) {
        // A door carried flat in front as a shield; it rams forward on push and attack.
        double y = std::min(pose.handL.y, pose.handR.y) * r - 0.1 * r;
        Pen::Saved s(p);
        p.translate(0, y);
        p.rotate(pose.twist * -0.5);
        p.roundRect(-1.25 * r, -0.3 * r, 2.5 * r, 0.38 * r, 0.05 * r);
        p.fillOutlined(Color::hex(0xa8703a, fade), -1, kInk.withAlpha(fade));
        for (int i = 1; i < 4; ++i) {
          // The door is 2.5 r wide, so steps of 0.625 r divide it into four equal planks.
          p.moveTo(-1.25 * r + i * 0.625 * r, -0.28 * r);
          p.lineTo(-1.25 * r + i * 0.625 * r, 0.06 * r);
          p.stroke(Color::hex(0x6a4420, fade), p.line() * 0.7);
        }
        p.circle(0.95 * r, -0.12 * r, 0.07 * r);
        p.fillOutlined(Color::hex(0xe8c040, fade), p.line() * 0.5, kInk.withAlpha(fade));
      };
      break;
    case Prop::Kid:
      look.headR = 0.56;
      look.shoulderRx = 0.75;
      hooks.overHead = [&](Pen& p) {
        double hx = pose.head.x * r, hy = pose.head.y * r;
        p.moveTo(hx - 0.1 * r, hy + 0.1 * r);
        p.curveTo(hx, hy - 0.3 * r, hx + 0.3 * r, hy - 0.2 * r, hx + 0.15 * r, hy + 0.3 * r);
        p.stroke(Color::hex(0x4a3a2a, fade), 0.12 * r);
      };
      break;
    case Prop::Blindfold:
      look.shoulderRx = 1.05;
      look.shoulderRy = 0.55;
      look.armW = 0.32;
      hooks.overHead = [&](Pen& p) {
        double hx = pose.head.x * r, hy = pose.head.y * r, hr = look.headR * r;
        Pen::Saved s(p);
        // Clipping to the head circle cuts the straight bandage strips off at its edge. The clip
        // has to stay under the Saved guard, or later drawing would be cut as well.
        p.circle(hx, hy, hr);
        p.clip();
        p.rect(hx - hr, hy - hr * 0.85, 2 * hr, hr * 0.5);
        p.fillOutlined(Color::hex(0xf2eee4, fade), -1, kInk.withAlpha(fade));
        p.rect(hx - hr, hy + hr * 0.1, 2 * hr, hr * 0.28);
        p.fillOutlined(Color::hex(0xf2eee4, fade), -1, kInk.withAlpha(fade));
      };
      hooks.overArms = [&](Pen& p) {
        // Knot tails flapping behind the head.
        double hx = pose.head.x * r, hy = pose.head.y * r, hr = look.headR * r;
        // Two flaps per loop, so the motion still closes at the end of a walk. The tails use
        // opposite signs and therefore swing apart and together.
        double flap = std::sin(f.phase * 4 * kPi) * 0.15 * r;
        p.poly({{hx, hy + hr * 0.5}, {hx - 0.25 * r + flap, hy + hr + 0.45 * r}, {hx - 0.05 * r + flap, hy + hr + 0.5 * r}});
        p.fillOutlined(Color::hex(0xe6e0d2, fade), -1, kInk.withAlpha(fade));
        p.poly({{hx, hy + hr * 0.5}, {hx + 0.22 * r - flap, hy + hr + 0.4 * r}, {hx + 0.04 * r - flap, hy + hr + 0.48 * r}});
        p.fillOutlined(Color::hex(0xe6e0d2, fade), -1, kInk.withAlpha(fade));
      };
      break;
    case Prop::Box:
      hooks.overHead = [&](Pen& p) {
        double hx = pose.head.x * r, hy = pose.head.y * r, s = 0.55 * r;
        Pen::Saved sv(p);
        p.translate(hx, hy);
        p.rotate(0.1 + pose.twist * 0.3);
        p.rect(-s, -s, 2 * s, 2 * s);
        p.fillOutlined(Color::hex(0xc89858, fade), -1, kInk.withAlpha(fade));
        p.rect(-s, -s, s, 2 * s);
        p.fill(Color::hex(0xb08040, fade));
        p.rect(-0.12 * s, -s, 0.24 * s, 2 * s);
        p.fill(Color::hex(0xe8d8a8, fade));
        // The outline is stroked again because the shaded half and the tape were filled over its
        // inner edge.
        p.rect(-s, -s, 2 * s, 2 * s);
        p.stroke(kInk.withAlpha(fade), p.line());
        // Eye holes cut in the front.
        p.circle(-0.4 * s, -0.7 * s, 0.12 * s);
        p.fill(Color::hex(0x201008, fade));
        p.circle(0.4 * s, -0.7 * s, 0.12 * s);
        p.fill(Color::hex(0x201008, fade));
      };
      break;
    case Prop::Wheelchair:
      // The wheels run at full rate only when walking; in other actions the treads creep at 0.3 of
      // it.
      hooks.underBody = [&](Pen& p) { drawWheelchair(p, r, f.phase * (f.act == "walk" ? 1 : 0.3), fade); };
      break;
    case Prop::Newspaper:
      hooks.overTorso = [&](Pen& p) {
        p.roundRect(-1.05 * r, -0.1 * r, 0.45 * r, 0.6 * r, 0.08 * r);
        p.fillOutlined(Color::hex(0x8a5a2a, fade), -1, kInk.withAlpha(fade));
        drawNewspaper(p, {-0.82 * r, -0.05 * r}, 0.4 * r, 1.4, fade);
      };
      hooks.overArms = [&](Pen& p) {
        // The paper leaves the hand at the moment of release and returns partway through
        // takeprojectile. At other times only the one in the bag is visible.
        bool holding = (f.act == "throw" && f.p < f.hit) || (f.act == "takeprojectile" && f.p > 0.3);
        if (holding) drawNewspaper(p, {pose.handR.x * r, pose.handR.y * r - 0.1 * r}, 0.5 * r, 0.4, fade);
      };
      hooks.overHead = [&](Pen& p) {
        double hx = pose.head.x * r, hy = pose.head.y * r, hr = look.headR * r;
        p.circle(hx, hy + 0.05 * r, hr * 0.95);
        p.fillOutlined(Color::hex(0x3a5ab0, fade), -1, kInk.withAlpha(fade));
        p.ellipse(hx, hy - hr * 0.9, hr * 0.7, hr * 0.35);
        p.fillOutlined(Color::hex(0x2a4490, fade), -1, kInk.withAlpha(fade));
      };
      break;
    case Prop::Tomato:
      hooks.overTorso = [&](Pen& p) {
        // A crate of tomatoes on the left hip.
        p.roundRect(-1.2 * r, -0.3 * r, 0.55 * r, 0.7 * r, 0.05 * r);
        p.fillOutlined(Color::hex(0xb88848, fade), -1, kInk.withAlpha(fade));
        drawTomato(p, {-0.92 * r, -0.12 * r}, 0.14 * r, fade);
        drawTomato(p, {-1.0 * r, 0.18 * r}, 0.13 * r, fade);
      };
      hooks.overArms = [&](Pen& p) {
        bool first = f.act == "throw" && f.p < f.hit;
        // With two blows the second tomato sits in the left hand between them: for hit = 0.4 and
        // hit2 = 0.7 the right hand is full up to 0.4 and the left from 0.4 to 0.7. Without a
        // second blow the left stays empty.
        bool second = f.act == "throw" && f.hit2 > 0 && f.p >= f.hit && f.p < f.hit2;
        if (first || (f.act == "takeprojectile" && f.p > 0.3)) drawTomato(p, {pose.handR.x * r, pose.handR.y * r - 0.12 * r}, 0.17 * r, fade);
        if (second) drawTomato(p, {pose.handL.x * r, pose.handL.y * r - 0.12 * r}, 0.17 * r, fade);
      };
      hooks.overHead = [&](Pen& p) {
        double hx = pose.head.x * r, hy = pose.head.y * r, hr = look.headR * r;
        // The brim is 1.45 head radii wide, so it covers the face that the shared head hook draws
        // before it.
        p.circle(hx, hy, hr * 1.45);
        p.fillOutlined(Color::hex(0xe8c878, fade), -1, kInk.withAlpha(fade));
        p.circle(hx, hy, hr * 0.8);
        p.fillOutlined(Color::hex(0xd8b060, fade), -1, kInk.withAlpha(fade));
        p.circle(hx, hy, hr * 1.45);
        p.stroke(Color::hex(0xb8302a, fade), p.line());
      };
      break;
    case Prop::Chef:
      hooks.overArms = [&](Pen& p) {
        Point h{pose.handR.x * r, pose.handR.y * r};
        // Eating swaps the blade for a piece of food on a stick; all other actions keep the blade,
        // turned with the body's twist.
        if (f.act == "eat") {
          p.limb(h, {h.x - 0.1 * r, h.y - 0.35 * r}, 0.1 * r, Color::hex(0xf4ead8, fade));
          p.ellipse(h.x - 0.12 * r, h.y - 0.45 * r, 0.2 * r, 0.15 * r);
          p.fillOutlined(Color::hex(0xc0702a, fade), -1, kInk.withAlpha(fade));
        } else {
          Pen::Saved s(p);
          p.translate(h.x, h.y);
          p.rotate(0.2 + pose.twist);
          p.rect(-0.05 * r, -0.05 * r, 0.1 * r, 0.3 * r);
          p.fillOutlined(Color::hex(0x5a3a20, fade), -1, kInk.withAlpha(fade));
          p.roundRect(-0.18 * r, -0.6 * r, 0.36 * r, 0.55 * r, 0.05 * r);
          p.fillOutlined(Color::hex(0xd8dce4, fade), -1, kInk.withAlpha(fade));
        }
      };
      hooks.overHead = [&](Pen& p) {
        // The toque: a puffy crown of round lobes.
        double hx = pose.head.x * r, hy = pose.head.y * r, hr = look.headR * r;
        for (int i = 0; i < 6; ++i) {
          double a = i * kPi / 3 + 0.3;
          p.circle(hx + std::cos(a) * hr * 0.55, hy + std::sin(a) * hr * 0.55, hr * 0.55);
          p.fillOutlined(Color::hex(0xfafaf6, fade), -1, kInk.withAlpha(fade));
        }
        // The lobes all meet at the centre, so this plain disc hides their crossing outlines and
        // leaves only the scalloped edge.
        p.circle(hx, hy, hr * 0.6);
        p.fill(Color::hex(0xfafaf6, fade));
      };
      break;
    case Prop::Lollipop:
      look.shoulderRx = 0.85;
      hooks.overArms = [&](Pen& p) {
        // The lollipop makes three swings during eat, in the same period as the three bites in
        // poseFor. The tilt moves between 0.35 and 0.85 radians and is a steady 0.35 in other
        // actions.
        double lick = f.act == "eat" ? 0.6 + 0.25 * std::sin(f.p * 6 * kPi) : 0.35;
        drawLollipop(p, {pose.handR.x * r, pose.handR.y * r}, r * 0.9, -lick + pose.twist, fade);
      };
      hooks.overHead = [&](Pen& p) {
        double hx = pose.head.x * r, hy = pose.head.y * r, hr = look.headR * r;
        for (int side = -1; side <= 1; side += 2) {
          p.circle(hx + side * hr * 0.95, hy + hr * 0.3, hr * 0.35);
          p.fillOutlined(Color::hex(0xe0a030, fade), -1, kInk.withAlpha(fade));
          p.circle(hx + side * hr * 0.7, hy + hr * 0.1, hr * 0.13);
          p.fillOutlined(Color::hex(0xff4a9a, fade), -1, kInk.withAlpha(fade));
        }
        p.circle(hx, hy + hr * 0.25, hr * 0.8);
        p.fill(Color::hex(0xe8b040, fade));
        // This kind is not in the shared face list below, so it draws its own face, after the hair
        // that would otherwise cover it.
        zombieFace(p, hx, hy, hr, fade);
      };
      break;
    case Prop::Nurse:
      hooks.overArms = [&](Pen& p) {
        drawSyringe(p, {pose.handR.x * r, pose.handR.y * r}, r * 0.8, 0.25 + pose.twist, fade);
      };
      hooks.overHead = [&](Pen& p) {
        double hx = pose.head.x * r, hy = pose.head.y * r, hr = look.headR * r;
        p.circle(hx, hy + hr * 0.25, hr * 0.85);
        p.fill(Color::hex(0x4a2a1a, fade));
        p.roundRect(hx - hr * 0.6, hy - hr * 0.25, hr * 1.2, hr * 0.7, hr * 0.15);
        p.fillOutlined(Color::hex(0xffffff, fade), -1, kInk.withAlpha(fade));
        // Both bars of the cross are centred 0.1 head radii behind the head's middle, the same
        // centre as the cap's.
        p.rect(hx - hr * 0.08, hy - hr * 0.18, hr * 0.16, hr * 0.56);
        p.fill(Color::hex(0xe02020, fade));
        p.rect(hx - hr * 0.28, hy + hr * 0.02, hr * 0.56, hr * 0.16);
        p.fill(Color::hex(0xe02020, fade));
        zombieFace(p, hx, hy, hr, fade);
      };
      break;
    case Prop::Drill:
      look.shoulderRx = 1.0;
      // Both hands are brought in to the grip at x = -0.3 and 0.3 but keep the forward reach of
      // the action. The drill then sits at the mean of the two: at the peak of an attack, -0.8 and
      // -1.15 give -0.975.
      pose.handL = {-0.3, pose.handL.y};
      pose.handR = {0.3, pose.handR.y};
      hooks.overArms = [&](Pen& p) {
        double handY = (pose.handL.y + pose.handR.y) / 2;
        // Each frame moves the spin by 0.37 and keeps the fraction: 0, 0.37, 0.74, 0.11. It
        // follows the frame index and not the loop phase.
        drawDrill(p, r, handY, std::fmod(frameSpec.index * 0.37, 1.0), f.act == "attack" || f.act == "walk", fade);
      };
      hooks.overHead = [&](Pen& p) {
        double hx = pose.head.x * r, hy = pose.head.y * r, hr = look.headR * r;
        p.circle(hx, hy + hr * 0.05, hr * 1.05);
        p.fillOutlined(Color::hex(0xf0c020, fade), -1, kInk.withAlpha(fade));
        p.ellipse(hx, hy - hr * 0.75, hr * 0.9, hr * 0.35);
        p.fillOutlined(Color::hex(0xe0b010, fade), -1, kInk.withAlpha(fade));
        p.moveTo(hx, hy + hr * 0.9);
        p.lineTo(hx, hy - hr * 0.6);
        p.stroke(Color::hex(0xc09000, fade), p.line());
      };
      break;
    case Prop::Rugby:
      look.shoulderRx = 1.05;
      look.shoulderRy = 0.58;
      hooks.overTorso = [&](Pen& p) {
        for (int side = -1; side <= 1; side += 2) {
          p.ellipse(side * 0.62 * r, -0.05 * r, 0.38 * r, 0.4 * r);
          p.fillOutlined(Color::hex(0xe8e8ee, fade), -1, kInk.withAlpha(fade));
        }
      };
      hooks.overArms = [&](Pen& p) {
        drawRugbyBall(p, {pose.handR.x * r - 0.1 * r, pose.handR.y * r + 0.15 * r}, r, 0.5 + pose.twist, fade);
      };
      hooks.overHead = [&](Pen& p) {
        double hx = pose.head.x * r, hy = pose.head.y * r, hr = look.headR * r;
        p.circle(hx, hy, hr * 1.1);
        p.fillOutlined(Color::hex(0xc82a2a, fade), -1, kInk.withAlpha(fade));
        p.rect(hx - hr * 0.15, hy - hr * 1.05, hr * 0.3, hr * 2.1);
        p.fill(Color::hex(0xf4f0e8, fade));
        // The stripe was filled over the shell and its outline, so the rim is stroked once more.
        p.circle(hx, hy, hr * 1.1);
        p.stroke(kInk.withAlpha(fade), p.line());
        // Face guard bars at the front.
        for (int i = -1; i <= 1; ++i) {
          // The bars lie 1.05, 1.17 and 1.29 head radii ahead of the centre, the outer two beyond
          // the helmet's edge of 1.1.
          p.moveTo(hx - hr * 0.8, hy - hr * (1.05 + 0.12 * (i + 1)));
          p.lineTo(hx + hr * 0.8, hy - hr * (1.05 + 0.12 * (i + 1)));
          p.stroke(Color::hex(0x9aa0a8, fade), p.line() * 0.8);
        }
      };
      break;
  }

  // Kinds without a head cover show their face.
  if (kind.prop == Prop::Bottle || kind.prop == Prop::Cable || kind.prop == Prop::Door ||
      kind.prop == Prop::Kid || kind.prop == Prop::Wheelchair || kind.prop == Prop::Blindfold ||
      kind.prop == Prop::Chef || kind.prop == Prop::Tomato) {
    // The existing hook is kept by value and called last, so hats and bandages land on top of the
    // face and hair. A copy is needed because overHead itself is replaced and inner goes out of
    // scope before drawFigure runs.
    auto inner = hooks.overHead;
    hooks.overHead = [&, inner](Pen& p) {
      double hx = pose.head.x * r, hy = pose.head.y * r, hr = look.headR * r;
      if (kind.prop != Prop::Blindfold) zombieFace(p, hx, hy, hr, fade);
      // Patchy hair and a wound, so the heads differ from above.
      p.circle(hx + hr * 0.25, hy + hr * 0.3, hr * 0.35);
      p.fill(look.skin.shade(-0.25).withAlpha(0.8 * fade));
      if (inner) inner(p);
    };
  }
  if (kind.prop == Prop::Blindfold && f.act == "walk") {
    // Blind: arms stretched out sideways, feeling the way.
    pose.handL = {-1.25, -0.55 - 0.25 * std::sin(f.phase * 2 * kPi)};
    pose.handR = {1.25, -0.55 + 0.25 * std::sin(f.phase * 2 * kPi)};
  }
  if (kind.prop == Prop::Wheelchair) {
    pose.footL = pose.footR = 0.9;  // legs forward on the footrest
    if (f.act == "walk") {
      // Unlike a normal walk, both hands move together, between -0.4 and 0.2, as they push the two
      // wheels at the same time.
      pose.handL = {-0.95, -0.1 + 0.3 * std::sin(f.phase * 2 * kPi)};
      pose.handR = {0.95, -0.1 + 0.3 * std::sin(f.phase * 2 * kPi)};
    }
  }

  // Ash heap and flakes under and around a dying zombie.
  if (dying) {
    // The heap grows from p = 0.2 to 0.7 and sinks from 0.75 to 30% of its size factor at the end.
    // It is painted before the figure, so it shows through as the body fades, and outside the
    // group, so figureAlpha does not touch it.
    double heap = smooth((f.p - 0.2) / 0.5) * (1 - 0.7 * smooth((f.p - 0.75) / 0.25));
    if (heap > 0) {
      pen.ellipse(c.x, c.y + 0.1 * r, 0.9 * r * (0.5 + 0.5 * heap), 0.55 * r * (0.5 + 0.5 * heap));
      pen.fill(Color::hex(0x5a5854, 0.85 * heap));
      pen.ellipse(c.x - 0.15 * r, c.y, 0.5 * r * heap, 0.3 * r * heap);
      pen.fill(Color::hex(0x8a8680, 0.8 * heap));
    }
  }
  pen.setOpacityGroup();
  drawFigure(pen, c, r, look, pose, hooks);
  pen.paintGroup(figureAlpha);
  if (dying && f.p > 0.2) {
    // Seeded by the kind and not by the frame, so each flake keeps its direction, size and
    // relative distance through the whole death. The draws in the loop must keep their number and
    // order, or the flakes would jump to other places.
    Rng flakes(hashName(kind.id));
    double t = (f.p - 0.2) / 0.8;
    for (int i = 0; i < 26; ++i) {
      // The distance factor grows from 0.3 to 1.3 as t goes from 0 to 1, so a flake drawn at 1.0 r
      // drifts from 0.3 r to 1.3 r. All flakes also rise by up to 0.3 r and are fully transparent
      // at t = 1.
      double a = flakes.range(0, 2 * kPi), dist = flakes.range(0.2, 1.3) * r * (0.3 + t);
      double size = flakes.range(0.04, 0.1) * r;
      pen.circle(c.x + std::cos(a) * dist, c.y + std::sin(a) * dist - t * 0.3 * r, size);
      pen.fill(Color::hex(0x6a6660, 0.9 * (1 - t)));
    }
  }
}

// The shadow depends on the canvas size alone and is the same for all kinds and actions. The 1
// taken off each radius keeps it clear of the canvas edge.
void drawZombieShadow(Pen& pen, const Params&, const FrameSpec&) {
  softShadow(pen, pen.w() / 2, pen.h() / 2, pen.w() / 2 - 1, pen.h() / 2 - 1, 0.75);
}

}  // namespace

// All kinds share one routine, told apart by its "kind" and "act" parameters. The names given here
// are the keys under which the registry holds the routines, so they must agree with whatever asks
// for them.
void addZombieRoutines(Registry& r) {
  r.add("zombie", drawZombie);
  r.add("zombie.shadow", drawZombieShadow);
}

}  // namespace artgen
