/*
 * Turns shape, colour and text calls into cairo paths and paint on one canvas. Path builders add
 * to the context's current path, and a painting call then uses it up, so the order is build, then
 * paint. Text needs loadFonts first, since setFont picks from the faces that it stores. The random
 * and easing helpers keep no global state, so the same seed or time gives the same result.
 */
#include "draw/toolkit.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// The faces are made once in loadFonts and shared by every drawing thread; cairo serialises
// its own use of an FT_Face, and nobody else touches them after loading.
struct FontFaces {
  FT_Library library = nullptr;
  cairo_font_face_t* display = nullptr;
  cairo_font_face_t* plain = nullptr;
};

FontFaces& faces() {
  static FontFaces f;
  return f;
}

// Opens face 0 of the file, or returns nullptr. The cairo face keeps using the FT_Face, so the
// FT_Face must not be released while the cairo face is in use.
cairo_font_face_t* loadFace(FT_Library lib, const std::string& path) {
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
    return nullptr;
  }
  return cairo_ft_font_face_create_for_ft_face(face, 0);
}

}  // namespace

bool loadFonts(const std::string& displayPath, const std::string& plainPath) {
  FontFaces& f = faces();
  // A repeated call reuses the library and only loads the faces again.
  if (f.library == nullptr && FT_Init_FreeType(&f.library) != 0) {
    return false;
  }
  f.display = loadFace(f.library, displayPath);
  f.plain = loadFace(f.library, plainPath);
  return f.display != nullptr && f.plain != nullptr;
}

// Splits 0xRRGGBB into channels: 0x1c1410 gives 28/255, 20/255 and 16/255, about 0.11, 0.08 and
// 0.06.
Color Color::hex(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Color Color::shade(double f) const {
  // The target carries this colour's own alpha, so shading leaves opacity alone. A channel of 0.8
  // becomes 0.6 at f = -0.25 and 0.85 at f = 0.25.
  Color target = f < 0 ? Color{0, 0, 0, a} : Color{1, 1, 1, a};
  return mix(*this, target, std::fabs(f));
}

Color Color::withAlpha(double alpha) const { return {r, g, b, alpha}; }

// t is not clamped here; values outside 0..1 extrapolate past the two colours.
Color mix(Color a, Color b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The outline is a fortieth of the shorter side, held to 1.2..4.5: a 100x200 canvas gets 2.5,
// sides under 48 get 1.2 and those over 180 get 4.5.
Pen::Pen(cairo_t* cr, double width, double height)
    : cr_(cr), w_(width), h_(height), line_(std::clamp(std::min(width, height) / 40.0, 1.2, 4.5)) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

void Pen::circle(double x, double y, double r) {
  // Without a new sub-path, cairo would draw a line from the current point to the start of the
  // arc.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x, y, std::max(r, 0.01), 0, 2 * kPi);
  cairo_close_path(cr_);
}

void Pen::ellipse(double x, double y, double rx, double ry) {
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  // A zero scale would make the matrix non-invertible and put the context into an error state,
  // hence the small minimum.
  cairo_scale(cr_, std::max(rx, 0.01), std::max(ry, 0.01));
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr_);
  // Restoring drops the scale but keeps the path, so a later stroke has even width all round
  // instead of being stretched with the ellipse.
  cairo_restore(cr_);
}

void Pen::rect(double x, double y, double w, double h) { cairo_rectangle(cr_, x, y, w, h); }

void Pen::roundRect(double x, double y, double w, double h, double r) {
  // Caps the radius at half the shorter side so that corners can't overlap: a 100x20 box asked for
  // 15 gets 10.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr_, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr_);
}

void Pen::poly(std::initializer_list<Point> points) {
  bool first = true;
  for (const Point& p : points) {
    if (first) {
      cairo_move_to(cr_, p.x, p.y);
      first = false;
    } else {
      cairo_line_to(cr_, p.x, p.y);
    }
  }
  cairo_close_path(cr_);
}

void Pen::moveTo(double x, double y) { cairo_move_to(cr_, x, y); }
void Pen::lineTo(double x, double y) { cairo_line_to(cr_, x, y); }
void Pen::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  cairo_curve_to(cr_, x1, y1, x2, y2, x3, y3);
}
void Pen::close() { cairo_close_path(cr_); }

void Pen::source(Color c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Pen::fill(Color c) {
  source(c);
  cairo_fill(cr_);
}

void Pen::stroke(Color c, double width) {
  source(c);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

// The fill preserves the path so that the stroke can follow the same contour. Ink opacity is
// multiplied by the fill's, so a shape at alpha 0.5 gets a half-transparent outline too. A
// negative width selects the canvas default.
void Pen::fillOutlined(Color c, double width, Color ink) {
  source(c);
  cairo_fill_preserve(cr_);
  source(ink.withAlpha(ink.a * c.a));
  cairo_set_line_width(cr_, width < 0 ? line_ : width);
  cairo_stroke(cr_);
}

void Pen::fillRadial(double cx, double cy, double r, Color inner, Color outer) {
  cairo_pattern_t* pat = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(r, 0.01));
  cairo_pattern_add_color_stop_rgba(pat, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(pat, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr_, pat);
  cairo_fill(cr_);
  // The context holds its own reference to the pattern, so this releases only the local one.
  cairo_pattern_destroy(pat);
}

void Pen::fillLinear(double x0, double y0, double x1, double y1, Color from, Color to) {
  cairo_pattern_t* pat = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(pat, 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(pat, 1, to.r, to.g, to.b, to.a);
  cairo_set_source(cr_, pat);
  cairo_fill(cr_);
  cairo_pattern_destroy(pat);
}

// Intersects with the clip already in force, so nested clips can only shrink the painted area.
void Pen::clip() { cairo_clip(cr_); }

// Strokes the same segment twice, wide ink first and then the colour over it. With thickness 10
// and outline 2.5 the ink is 15 wide, leaving 2.5 visible on each side.
void Pen::limb(Point a, Point b, double thickness, Color c, double outline) {
  double o = outline < 0 ? line_ : outline;
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  source(kInk.withAlpha(c.a));
  cairo_set_line_width(cr_, thickness + 2 * o);
  cairo_stroke(cr_);
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  source(c);
  cairo_set_line_width(cr_, thickness);
  cairo_stroke(cr_);
}

void Pen::setFont(Font font, double size) {
  cairo_font_face_t* face = font == Font::Display ? faces().display : faces().plain;
  if (face != nullptr) {
    cairo_set_font_face(cr_, face);
  } else {
    cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  }
  cairo_set_font_size(cr_, size);
  // Outlines only, no hinting: the glyph shapes then do not depend on the machine's settings.
  cairo_font_options_t* opts = cairo_font_options_create();
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr_, opts);
  cairo_font_options_destroy(opts);
}

// Measures the inked width rather than the advance, so trailing spaces add nothing. The chosen
// font stays set on the context.
double Pen::textWidth(const std::string& s, double size, Font font) {
  setFont(font, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, s.c_str(), &ext);
  return ext.width;
}

void Pen::text(const std::string& s, double cx, double cy, double size, Color fillColor, Color ink,
               double outline, Font font) {
  setFont(font, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, s.c_str(), &ext);
  // Bearings are the offset from the text origin to the ink, so subtracting them centres the
  // visible glyphs. For cx 50, width 40 and bearing 2, x is 28 and the ink spans 30 to 70.
  double x = cx - ext.width / 2 - ext.x_bearing;
  double y = cy - ext.height / 2 - ext.y_bearing;
  cairo_new_path(cr_);
  cairo_move_to(cr_, x, y);
  cairo_text_path(cr_, s.c_str());
  if (outline > 0) {
    source(ink);
    // A stroke is centred on the contour and the fill covers its inner half, so doubling leaves
    // `outline` pixels showing outside.
    cairo_set_line_width(cr_, outline * 2);
    cairo_stroke_preserve(cr_);
  }
  source(fillColor);
  cairo_fill(cr_);
}

// Must pair with an earlier setOpacityGroup. Shapes in the group are blended together first, so
// overlaps don't show through when the whole is faded.
void Pen::paintGroup(double alpha) {
  cairo_pop_group_to_source(cr_);
  cairo_paint_with_alpha(cr_, alpha);
}

void softShadow(Pen& pen, double cx, double cy, double rx, double ry, double strength) {
  Pen::Saved s(pen);
  pen.translate(cx, cy);
  // Squashes a circular gradient into an ellipse: rx 20 and ry 5 give a y scale of 0.25. rx must
  // not be zero.
  pen.scale(1, ry / rx);
  pen.circle(0, 0, rx);
  pen.fillRadial(0, 0, rx, Color::hex(0x000000, strength), Color::hex(0x000000, 0));
}

std::uint64_t Rng::next() {
  state_ += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, which a double holds exactly, and divides by 2^53, so the result can be 0
// but never reaches 1.
double Rng::unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * unit(); }

std::uint64_t hashName(const std::string& s) {
  std::uint64_t h = 1469598103934665603ULL;
  // Reading bytes as unsigned keeps the hash of non-ASCII names the same whether char is signed or
  // not.
  for (unsigned char c : s) {
    h = (h ^ c) * 1099511628211ULL;
  }
  return h;
}

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }

double smooth(double t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}

// Rises over 0..peak and falls over the rest, each part rescaled to 0..1. With peak 0.25, t =
// 0.625 is halfway down and gives 0.5. The early returns avoid dividing by zero at the ends: peak
// 0 starts at 1 and only falls, peak 1 only rises.
double pulse(double t, double peak) {
  t = clamp01(t);
  if (peak <= 0) return 1 - smooth(t);
  if (peak >= 1) return smooth(t);
  return t < peak ? smooth(t / peak) : 1 - smooth((t - peak) / (1 - peak));
}

}  // namespace artgen
