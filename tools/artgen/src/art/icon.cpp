// The desktop icon: the old man's beer barrel under a full moon, on a night-green tile with a
// zombie hand clawing up beside it. Drawn in fractions of the canvas so every size the desktop
// asks for (16 to 512 px) is the same picture, with outlines that stay readable when small.
#include "art/effect_shapes.h"
#include "draw/registry.h"

#include <algorithm>

namespace artgen {

namespace {

void drawIcon(Pen& pen, const Params&, const FrameSpec&) {
  const double s = pen.w();
  const double ink = std::max(1.0, s / 40);
  // The tile.
  pen.roundRect(s * 0.03, s * 0.03, s * 0.94, s * 0.94, s * 0.18);
  pen.fillLinear(0, 0, 0, s, Color::hex(0x1a2a3a), Color::hex(0x2f5a3a));
  pen.roundRect(s * 0.03, s * 0.03, s * 0.94, s * 0.94, s * 0.18);
  pen.stroke(kInk, ink);
  // The moon behind the barrel.
  glowDisc(pen, s * 0.7, s * 0.28, s * 0.22, Color::hex(0xfff4c0), 0.35);
  pen.circle(s * 0.7, s * 0.28, s * 0.13);
  pen.fillOutlined(Color::hex(0xfff2c8), ink);
  // The zombie hand, rising on the left: an arm, a palm, three clawing fingers and a thumb.
  const Color skin = Color::hex(0x8fcf5a);
  pen.limb({s * 0.2, s * 0.92}, {s * 0.2, s * 0.6}, s * 0.1, skin, ink);
  pen.limb({s * 0.16, s * 0.5}, {s * 0.1, s * 0.34}, s * 0.05, skin, ink);
  pen.limb({s * 0.2, s * 0.48}, {s * 0.2, s * 0.3}, s * 0.05, skin, ink);
  pen.limb({s * 0.24, s * 0.5}, {s * 0.3, s * 0.35}, s * 0.05, skin, ink);
  pen.limb({s * 0.25, s * 0.58}, {s * 0.32, s * 0.52}, s * 0.045, skin, ink);
  pen.roundRect(s * 0.13, s * 0.46, s * 0.14, s * 0.16, s * 0.05);
  pen.fillOutlined(skin, ink);
  // The barrel, its hoops and the beer foam on top.
  pen.roundRect(s * 0.34, s * 0.4, s * 0.38, s * 0.5, s * 0.09);
  pen.fillOutlined(Color::hex(0x9a5a2a), ink);
  for (double y : {0.48, 0.62, 0.76}) {
    pen.rect(s * 0.33, s * y, s * 0.4, s * 0.05);
    pen.fillOutlined(Color::hex(0x4a4e56), ink * 0.8);
  }
  pen.ellipse(s * 0.53, s * 0.4, s * 0.19, s * 0.06);
  pen.fillOutlined(Color::hex(0xf2b21e), ink);
  pen.ellipse(s * 0.5, s * 0.39, s * 0.09, s * 0.025);
  pen.fill(Color::hex(0xfff6dc));
}

}  // namespace

void addIconRoutines(Registry& r) { r.add("picture.icon", drawIcon); }

}  // namespace artgen
