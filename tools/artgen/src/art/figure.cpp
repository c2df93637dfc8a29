#include "art/figure.h"

#include <cmath>

namespace artgen {

namespace {

Color tinted(Color c, const Pose& pose) {
  Color t = mix(c, pose.tint.withAlpha(1), pose.tint.a);
  return t.withAlpha(c.a * pose.fade);
}

}  // namespace

void drawFigure(Pen& pen, Point c, double r, const Look& look, const Pose& pose,
                const FigureHooks& hooks) {
  Pen::Saved saved(pen);
  pen.translate(c.x, c.y);
  pen.rotate(pose.twist);
  const Color ink = kInk.withAlpha(pose.fade);
  const Color skin = tinted(look.skin, pose);
  const Color shirt = tinted(look.shirt, pose);
  const Color shoe = tinted(look.shoe, pose);

  if (hooks.underBody) hooks.underBody(pen);

  // Shoes: two ovals under the shoulders, stepping forward and back.
  for (int side = -1; side <= 1; side += 2) {
    double fwd = side < 0 ? pose.footL : pose.footR;
    pen.ellipse(side * 0.38 * r, -fwd * r + 0.05 * r, 0.2 * r, 0.32 * r);
    pen.fillOutlined(shoe, -1, ink);
  }

  // Shoulders with a darker back half for volume.
  double rx = look.shoulderRx * r * pose.breathe, ry = look.shoulderRy * r * pose.breathe;
  pen.ellipse(0, 0, rx, ry);
  pen.fillOutlined(shirt, -1, ink);
  {
    Pen::Saved s(pen);
    pen.ellipse(0, 0, rx, ry);
    pen.clip();
    pen.ellipse(0, ry * 0.55, rx * 1.1, ry * 0.7);
    pen.fill(shirt.shade(-0.22));
  }
  pen.ellipse(0, 0, rx, ry);
  pen.stroke(ink, pen.line());
  if (hooks.overTorso) hooks.overTorso(pen);

  // Arms from the shoulder ends to the hands, sleeves first, then the hands.
  const double aw = look.armW * r;
  for (int side = -1; side <= 1; side += 2) {
    Point hand = side < 0 ? pose.handL : pose.handR;
    Point shoulder{side * (rx - aw * 0.6), -ry * 0.15};
    Point h{hand.x * r, hand.y * r};
    Point elbow{shoulder.x + (h.x - shoulder.x) * 0.55, shoulder.y + (h.y - shoulder.y) * 0.55};
    pen.limb(shoulder, elbow, aw * 1.1, shirt.shade(-0.08));
    pen.limb(elbow, h, aw * 0.9, skin);
    pen.circle(h.x, h.y, aw * 0.72);
    pen.fillOutlined(skin, -1, ink);
  }
  if (hooks.overArms) hooks.overArms(pen);

  // Head with a soft highlight towards the top-left light.
  double hr = look.headR * r;
  double hx = pose.head.x * r, hy = pose.head.y * r;
  pen.circle(hx, hy, hr);
  pen.fillOutlined(skin, -1, ink);
  pen.circle(hx - hr * 0.3, hy - hr * 0.3, hr * 0.45);
  pen.fill(skin.shade(0.18).withAlpha(0.6 * pose.fade));
  if (hooks.overHead) hooks.overHead(pen);
}

void zombieFace(Pen& pen, double x, double y, double hr, double fade) {
  // Seen from above only the brow and the eyes peek out at the front of the head.
  for (int side = -1; side <= 1; side += 2) {
    pen.ellipse(x + side * hr * 0.38, y - hr * 0.62, hr * 0.2, hr * 0.15);
    pen.fillOutlined(Color::hex(0xfff2a0, fade), pen.line() * 0.6, kInk.withAlpha(fade));
    pen.circle(x + side * hr * 0.38, y - hr * 0.68, hr * 0.07);
    pen.fill(Color::hex(0xb01010, fade));
  }
  // A torn mouth corner just visible at the front edge.
  pen.moveTo(x - hr * 0.25, y - hr * 0.9);
  pen.lineTo(x, y - hr * 0.97);
  pen.lineTo(x + hr * 0.2, y - hr * 0.88);
  pen.stroke(kInk.withAlpha(fade), pen.line() * 0.7);
}

}  // namespace artgen
