// imagediff A.png B.png: how different two pictures of the same size look to the eye. Each pixel
// pair's colour difference is the CIE76 delta E (distance in CIE L*a*b*, D65 white: about 1 is
// the smallest difference a viewer notices side by side, 2 to 10 is visible at a glance). One line
// on standard output:
//   A.png B.png: mean 0.41, 99th percentile 3.2, max 18.5, 0.8% of pixels above 2.3
// Exits 0, 1 when the sizes differ, 2 when a picture cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kNoticeable = 2.3;  // delta E of a "just noticeable difference"

struct Lab {
  double l, a, b;
};

double linear(Uint8 v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labCurve(double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; }

Lab toLab(Uint8 r8, Uint8 g8, Uint8 b8) {
  const double r = linear(r8), g = linear(g8), b = linear(b8);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const double fx = labCurve(x), fy = labCurve(y), fz = labCurve(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

SDL_Surface* load(const char* path) {
  SDL_Surface* loaded = IMG_Load(path);
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: imagediff A.png B.png\n");
    return 2;
  }
  SDL_Surface* a = load(argv[1]);
  SDL_Surface* b = load(argv[2]);
  if (!a || !b) {
    std::fprintf(stderr, "%s: cannot read\n", a ? argv[2] : argv[1]);
    return 2;
  }
  if (a->w != b->w || a->h != b->h) {
    std::printf("%s %s: sizes differ (%dx%d, %dx%d)\n", argv[1], argv[2], a->w, a->h, b->w, b->h);
    return 1;
  }
  std::vector<double> differences;
  differences.reserve(static_cast<std::size_t>(a->w) * static_cast<std::size_t>(a->h));
  for (int y = 0; y < a->h; ++y) {
    const Uint8* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const Uint8* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w; ++x) {
      const Uint8* p = rowA + 4 * x;
      const Uint8* q = rowB + 4 * x;
      const Lab u = toLab(p[0], p[1], p[2]), v = toLab(q[0], q[1], q[2]);
      differences.push_back(std::hypot(u.l - v.l, u.a - v.a, u.b - v.b));
    }
  }
  double sum = 0;
  std::size_t noticeable = 0;
  for (double d : differences) {
    sum += d;
    if (d > kNoticeable) ++noticeable;
  }
  const std::size_t n = differences.size();
  std::sort(differences.begin(), differences.end());
  std::printf("%s %s: mean %.2f, 99th percentile %.1f, max %.1f, %.1f%% of pixels above %.1f\n", argv[1], argv[2],
              sum / static_cast<double>(n), differences[n * 99 / 100], differences.back(),
              100.0 * static_cast<double>(noticeable) / static_cast<double>(n), kNoticeable);
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  return 0;
}
