// shotcheck FILE.png...: exits 0 when every picture shows something, 1 when one is blank (one
// colour over nearly all of it, or only a handful of colours: a black or cleared frame, a lone
// sprite on black), 2 when one cannot be read. One line per file on standard output:
//   shot-0001.png: 1024x768, 2113 colours, 31.2% the commonest: a picture
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <unordered_map>

namespace {

constexpr double kMostOfTheFrame = 0.95;  // one colour over this share is a blank frame
constexpr std::size_t kFewColours = 64;   // fewer colours (5 bits a channel) is a blank frame

struct Look {
  int width = 0, height = 0;
  std::size_t colours = 0;
  double commonest = 0;  // share of the frame in its commonest colour
};

bool look(const char* path, Look& out) {
  SDL_Surface* loaded = IMG_Load(path);
  if (!loaded) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  std::unordered_map<Uint32, std::size_t> counts;
  std::size_t most = 0;
  for (int y = 0; y < rgba->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const Uint8* p = row + 4 * x;
      Uint32 key = static_cast<Uint32>((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
      std::size_t n = ++counts[key];
      if (n > most) most = n;
    }
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.colours = counts.size();
  std::size_t pixels = static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h);
  out.commonest = pixels ? static_cast<double>(most) / static_cast<double>(pixels) : 1.0;
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: shotcheck FILE.png...\n");
    return 2;
  }
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    Look l;
    if (!look(argv[i], l)) {
      std::fprintf(stderr, "shotcheck: cannot read %s: %s\n", argv[i], IMG_GetError());
      return 2;
    }
    bool blank = l.commonest > kMostOfTheFrame || l.colours < kFewColours;
    std::printf("%s: %dx%d, %zu colours, %.1f%% the commonest: %s\n", argv[i], l.width, l.height, l.colours,
                100.0 * l.commonest, blank ? "BLANK" : "a picture");
    if (blank) status = 1;
  }
  return status;
}
