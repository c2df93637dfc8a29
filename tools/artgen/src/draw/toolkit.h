// The drawing toolkit every piece of artwork is made with.
//
// All of Gravetally's art shares one flat vector look: flat fills, a bold dark outline
// round every shape and one step of shading (a darker or lighter patch of the same hue).
// `Pen` wraps a cairo context with exactly those operations, so a drawing routine reads as
// "build a path, fill it outlined", and the look stays the same from sprite to sprite.
// Coordinates are canvas pixels with y pointing down, as in the PNG.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace artgen {

// A straight (not premultiplied) RGBA colour, channels 0..1.
struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  static Color hex(std::uint32_t rgb, double alpha = 1.0);
  // f in -1..1: negative darkens towards black, positive lightens towards white.
  Color shade(double f) const;
  Color withAlpha(double alpha) const;
};

Color mix(Color a, Color b, double t);

// The outline colour of the whole game: a very dark, slightly warm brown.
inline const Color kInk = Color::hex(0x1c1410);

struct Point {
  double x = 0, y = 0;
};

// Which of the two faces a text is set in.
enum class Font {
  Display,  // rounded bold face for buttons, logo and stamps
  Plain,    // sans face for small labels
};

class Pen {
 public:
  Pen(cairo_t* cr, double width, double height);

  cairo_t* cr() const { return cr_; }
  double w() const { return w_; }
  double h() const { return h_; }
  // The outline width that suits this canvas: ~2.5 px on a 100 px sprite, thinner on small ones.
  double line() const { return line_; }
  void setLine(double width) { line_ = width; }

  // Path builders; each adds to the current path.
  void circle(double x, double y, double r);
  void ellipse(double x, double y, double rx, double ry);
  void rect(double x, double y, double w, double h);
  void roundRect(double x, double y, double w, double h, double r);
  void poly(std::initializer_list<Point> points);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double x1, double y1, double x2, double y2, double x3, double y3);
  void close();

  // Painting; each consumes the current path.
  void fill(Color c);
  void stroke(Color c, double width);
  // Fill, then the bold outline on top (the house style for solid shapes).
  void fillOutlined(Color c, double width = -1, Color ink = kInk);
  // Radial gradient from `inner` at the centre to `outer` at radius r.
  void fillRadial(double cx, double cy, double r, Color inner, Color outer);
  // Linear gradient along (x0,y0) -> (x1,y1).
  void fillLinear(double x0, double y0, double x1, double y1, Color from, Color to);
  // Clip further painting to the current path (undone by the enclosing Saved).
  void clip();

  // A thick line with round caps from a to b, outlined: arms, cables, staves.
  void limb(Point a, Point b, double thickness, Color c, double outline = -1);

  // Text centred on (cx, cy): filled, with an outline of `outline` px drawn under the fill.
  void text(const std::string& s, double cx, double cy, double size, Color fill, Color ink,
            double outline, Font font = Font::Display);
  // Width of `s` at `size` in the given face (for fitting text into a box).
  double textWidth(const std::string& s, double size, Font font = Font::Display);

  void translate(double x, double y) { cairo_translate(cr_, x, y); }
  void rotate(double radians) { cairo_rotate(cr_, radians); }
  void scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
  void setOpacityGroup() { cairo_push_group(cr_); }
  // Paints the group pushed by setOpacityGroup at `alpha`.
  void paintGroup(double alpha);

  // Saves the cairo state for a scope: transforms and clips made inside are undone at its end.
  class Saved {
   public:
    explicit Saved(Pen& p) : cr_(p.cr_) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

   private:
    cairo_t* cr_;
  };

 private:
  void source(Color c);
  void setFont(Font font, double size);

  cairo_t* cr_;
  double w_, h_;
  double line_;
};

// A soft-edged dark ellipse (shadows under characters and props); `strength` = centre opacity.
void softShadow(Pen& pen, double cx, double cy, double rx, double ry, double strength);

// Loads the two font files (done once, before any drawing; the faces live for the process).
// Returns false when a file cannot be read.
bool loadFonts(const std::string& displayPath, const std::string& plainPath);

// A small deterministic random source (splitmix64), seeded per drawing so every frame
// comes out the same on every build.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  double unit();                     // 0..1
  double range(double lo, double hi);

 private:
  std::uint64_t state_;
};

// A stable 64-bit hash of a string (FNV-1a), for deriving seeds from names.
std::uint64_t hashName(const std::string& s);

constexpr double kPi = 3.14159265358979323846;

// Easing helpers for animation curves; t in 0..1.
double smooth(double t);                 // smoothstep
double pulse(double t, double peak);     // 0 at 0 and 1, 1 at `peak`, piecewise smooth
double clamp01(double t);

}  // namespace artgen
