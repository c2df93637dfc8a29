/*
 * Builds each prop from a few filled shapes painted back to front, with its dimensions given as
 * fractions of one size argument. Three of the four save the pen, move the origin to the given
 * point and rotate, so their shapes are written in local coordinates. The tomato takes no angle
 * and adds the point to each coordinate instead. The fade goes into the alpha of every colour, ink
 * included, so overlapping layers show through one another when it is below 1.
 */
#include "art/props.h"

namespace artgen {

void drawBottle(Pen& pen, Point at, double len, double angle, double fade) {
  Pen::Saved s(pen);
  pen.translate(at.x, at.y);
  pen.rotate(angle);
  const Color ink = kInk.withAlpha(fade);
  // The body spans -0.55 to 0.15 of the length and the neck reaches up to -0.95, so the bottle
  // turns about a point low in its body.
  pen.roundRect(-len * 0.16, -len * 0.55, len * 0.32, len * 0.7, len * 0.1);
  pen.fillOutlined(Color::hex(0x3e9a3a, fade), -1, ink);
  pen.roundRect(-len * 0.07, -len * 0.95, len * 0.14, len * 0.45, len * 0.05);
  pen.fillOutlined(Color::hex(0x3e9a3a, fade), -1, ink);
  pen.roundRect(-len * 0.09, -len * 0.3, len * 0.06, len * 0.35, len * 0.03);
  pen.fill(Color::hex(0xc8f0b0, 0.7 * fade));
  pen.rect(-len * 0.16, -len * 0.2, len * 0.32, len * 0.2);
  pen.fillOutlined(Color::hex(0xf0e0b0, fade), pen.line() * 0.6, ink);
}

void drawTomato(Pen& pen, Point at, double rad, double fade) {
  pen.circle(at.x, at.y, rad);
  pen.fillOutlined(Color::hex(0xe0321e, fade), -1, kInk.withAlpha(fade));
  pen.circle(at.x - rad * 0.35, at.y - rad * 0.35, rad * 0.3);
  pen.fill(Color::hex(0xff9a80, 0.7 * fade));
  pen.poly({{at.x - rad * 0.4, at.y - rad * 0.8}, {at.x, at.y - rad * 1.1}, {at.x + rad * 0.4, at.y - rad * 0.8}, {at.x, at.y - rad * 0.6}});
  pen.fill(Color::hex(0x3a8a2a, fade));
}

void drawNewspaper(Pen& pen, Point at, double size, double angle, double fade) {
  Pen::Saved s(pen);
  pen.translate(at.x, at.y);
  pen.rotate(angle);
  pen.roundRect(-size * 0.5, -size * 0.3, size, size * 0.6, size * 0.08);
  pen.fillOutlined(Color::hex(0xf0ece0, fade), -1, kInk.withAlpha(fade));
  for (int i = 0; i < 3; ++i) {
    pen.moveTo(-size * 0.35, -size * 0.12 + i * size * 0.12);
    pen.lineTo(size * 0.35, -size * 0.12 + i * size * 0.12);
    pen.stroke(Color::hex(0x8a8a8a, fade), pen.line() * 0.5);
  }
}

void drawCup(Pen& pen, Point at, double size, double angle, double fade) {
  Pen::Saved s(pen);
  pen.translate(at.x, at.y);
  pen.rotate(angle);
  const Color ink = kInk.withAlpha(fade);
  pen.poly({{-size * 0.35, -size * 0.4}, {size * 0.35, -size * 0.4}, {size * 0.25, size * 0.4}, {-size * 0.25, size * 0.4}});
  pen.fillOutlined(Color::hex(0xe8e4dc, fade), -1, ink);
  pen.ellipse(0, -size * 0.4, size * 0.35, size * 0.1);
  pen.fillOutlined(Color::hex(0x8a5a2a, fade), pen.line() * 0.7, ink);
  pen.circle(size * 0.42, 0, size * 0.15);
  pen.stroke(ink, pen.line() * 1.6);
}

}  // namespace artgen
