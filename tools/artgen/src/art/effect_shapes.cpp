/*
 * Draws vector shapes through a Pen, often as layers from back to front: a dark or faint wide
 * shape, then the main colour, then a lighter accent. No state is kept here between calls. Random
 * layout comes from a seed or from the caller's Rng, so a caller that keeps the seed and changes t
 * or r moves one fixed layout instead of reshuffling it. flyingBits borrows starBurst for its
 * stars; the other shapes stand alone.
 */
#include "art/effect_shapes.h"

#include <cmath>

namespace artgen {

void starBurst(Pen& pen, double cx, double cy, double outer, double inner, int points, double rot,
               Color fill, double alpha) {
  cairo_t* cr = pen.cr();
  cairo_new_path(cr);
  // Even steps land on outer and odd ones on inner: points = 4 gives 8 vertices, each 45 degrees
  // on from the last.
  for (int i = 0; i < points * 2; ++i) {
    double a = rot + i * kPi / points;
    double rr = i % 2 ? inner : outer;
    if (i == 0) cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    else cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
  pen.fillOutlined(fill.withAlpha(alpha), pen.line() * 0.8, fill.shade(-0.5).withAlpha(alpha));
}

void glowDisc(Pen& pen, double cx, double cy, double r, Color c, double alpha) {
  pen.circle(cx, cy, r);
  pen.fillRadial(cx, cy, r, c.withAlpha(alpha), c.withAlpha(0));
}

void ringWave(Pen& pen, double cx, double cy, double r, double width, Color c, double alpha) {
  pen.circle(cx, cy, r);
  // This darker band is 1.5 lines wider than the ring, so 0.75 of a line stays visible on each
  // side of the coloured stroke.
  pen.stroke(c.shade(-0.4).withAlpha(alpha), width + pen.line() * 1.5);
  pen.circle(cx, cy, r);
  pen.stroke(c.withAlpha(alpha), width);
  pen.circle(cx, cy, r - width * 0.2);
  pen.stroke(Color::hex(0xffffff, 0.6 * alpha), width * 0.25);
}

void puffCloud(Pen& pen, double cx, double cy, double r, Color c, double alpha, std::uint64_t seed,
               int lobes, bool outline) {
  Rng rng(seed);
  struct Lobe {
    double x, y, r;
  };
  Lobe ls[16];
  // ls has room for 16 lobes, so larger requests are cut; zero or fewer leave just the central
  // disc.
  lobes = std::min(lobes, 16);
  for (int i = 0; i < lobes; ++i) {
    double a = i * 2 * kPi / lobes + rng.range(-0.3, 0.3);
    double d = r * rng.range(0.35, 0.55);
    ls[i] = {cx + std::cos(a) * d, cy + std::sin(a) * d, r * rng.range(0.38, 0.55)};
  }
  if (outline) {
    // The grown circles all go down before the clean ones, so the dark rim follows the silhouette
    // of the cloud and not each lobe.
    for (int i = 0; i < lobes; ++i) pen.circle(ls[i].x, ls[i].y, ls[i].r + pen.line());
    pen.circle(cx, cy, r * 0.6 + pen.line());
    pen.fill(c.shade(-0.45).withAlpha(alpha));
  }
  for (int i = 0; i < lobes; ++i) pen.circle(ls[i].x, ls[i].y, ls[i].r);
  pen.circle(cx, cy, r * 0.6);
  pen.fill(c.withAlpha(alpha));
  for (int i = 0; i < lobes; i += 2) pen.circle(ls[i].x - ls[i].r * 0.25, ls[i].y - ls[i].r * 0.25, ls[i].r * 0.45);
  pen.fill(c.shade(0.3).withAlpha(alpha * 0.8));
}

void lightning(Pen& pen, Point a, Point b, int segments, double jitter, Color c, double width,
               double alpha, Rng& rng) {
  Point pts[32];
  // A bolt stores segments + 1 points, so 31 is the most that pts can hold.
  segments = std::min(std::max(segments, 2), 31);
  double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
  // Unit normal of the line from a to b. Coincident ends give a zero normal instead of a division
  // by zero.
  double nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
  for (int i = 0; i <= segments; ++i) {
    double t = static_cast<double>(i) / segments;
    // The ends stay exactly on a and b and take no random number: 9 segments advance the caller's
    // rng by 8 draws.
    double off = (i == 0 || i == segments) ? 0 : rng.range(-jitter, jitter);
    pts[i] = {a.x + dx * t + nx * off, a.y + dy * t + ny * off};
  }
  auto path = [&] {
    pen.moveTo(pts[0].x, pts[0].y);
    for (int i = 1; i <= segments; ++i) pen.lineTo(pts[i].x, pts[i].y);
  };
  path();
  pen.stroke(c.withAlpha(0.35 * alpha), width * 3);
  path();
  pen.stroke(c.withAlpha(alpha), width);
  path();
  pen.stroke(Color::hex(0xffffff, alpha), width * 0.4);
}

void flyingBits(Pen& pen, double cx, double cy, double t, int count, double reach, double size,
                Color c, Bit shape, std::uint64_t seed) {
  Rng rng(seed);
  const Color edge = c.shade(-0.5);
  for (int i = 0; i < count; ++i) {
    double a = rng.range(0, 2 * kPi);
    double speed = rng.range(0.55, 1.0);
    double spin = rng.range(-3, 3);
    double s = size * rng.range(0.6, 1.2) * (1 - 0.6 * t);
    // The square root brings the flight forward: t = 0.25 already feeds smooth with 0.5. A
    // negative t would turn the position into NaN.
    double d = reach * speed * smooth(std::sqrt(t));
    double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
    double alpha = 1 - smooth((t - 0.55) / 0.45);
    // Bits are skipped after their four random draws, so one that has vanished does not shift the
    // paths of those after it.
    if (alpha <= 0 || s <= 0.2) continue;
    Pen::Saved saved(pen);
    pen.translate(x, y);
    // The shapes are drawn around the origin with +x pointing outward at t = 0; spin then turns
    // them by up to 3 radians either way.
    pen.rotate(a + spin * t);
    switch (shape) {
      case Bit::Dot:
        pen.circle(0, 0, s);
        pen.fillOutlined(c.withAlpha(alpha), pen.line() * 0.6, edge.withAlpha(alpha));
        break;
      case Bit::Bubble:
        pen.circle(0, 0, s);
        pen.fillOutlined(c.withAlpha(alpha * 0.5), pen.line() * 0.7, edge.withAlpha(alpha));
        pen.circle(-s * 0.35, -s * 0.35, s * 0.25);
        pen.fill(Color::hex(0xffffff, alpha));
        break;
      case Bit::Shard:
        pen.poly({{-s, 0}, {0, -s * 0.45}, {s * 1.3, 0}, {0, s * 0.45}});
        pen.fillOutlined(c.withAlpha(alpha), pen.line() * 0.6, edge.withAlpha(alpha));
        break;
      case Bit::Drop:
        pen.moveTo(s * 1.4, 0);
        pen.curveTo(s * 0.4, -s * 0.8, -s, -s * 0.7, -s, 0);
        pen.curveTo(-s, s * 0.7, s * 0.4, s * 0.8, s * 1.4, 0);
        pen.close();
        pen.fillOutlined(c.withAlpha(alpha), pen.line() * 0.6, edge.withAlpha(alpha));
        break;
      case Bit::Bone:
        pen.limb({-s, 0}, {s, 0}, s * 0.45, c.withAlpha(alpha), pen.line() * 0.5);
        for (int e = -1; e <= 1; e += 2) {
          pen.circle(e * s, -s * 0.25, s * 0.3);
          pen.circle(e * s, s * 0.25, s * 0.3);
          pen.fillOutlined(c.withAlpha(alpha), pen.line() * 0.5, edge.withAlpha(alpha));
        }
        break;
      case Bit::Star:
        starBurst(pen, 0, 0, s * 1.2, s * 0.45, 4, 0, c, alpha);
        break;
      case Bit::Flame:
        pen.moveTo(s * 1.6, 0);
        pen.curveTo(s * 0.5, -s * 0.9, -s * 0.9, -s * 0.6, -s * 0.8, 0);
        pen.curveTo(-s * 0.9, s * 0.6, s * 0.5, s * 0.9, s * 1.6, 0);
        pen.close();
        pen.fillOutlined(c.withAlpha(alpha), pen.line() * 0.6, edge.withAlpha(alpha));
        pen.circle(-s * 0.2, 0, s * 0.4);
        pen.fill(Color::hex(0xfff4a0, alpha));
        break;
      case Bit::Spark:
        pen.limb({-s * 1.2, 0}, {s * 1.2, 0}, s * 0.35, c.withAlpha(alpha), 0);
        pen.limb({-s * 0.6, 0}, {s * 0.6, 0}, s * 0.15, Color::hex(0xffffff, alpha), 0);
        break;
    }
  }
}

}  // namespace artgen
