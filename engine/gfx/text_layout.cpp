/*
 * Measures label text and draws it into an image in two separate steps. `layoutText` strips soft
 * hyphens, splits at newlines, measures each line and then places the lines once the widest is
 * known; `renderText` draws each line at its stored position. Both steps need the same font at the
 * same size, or the glyphs won't match the measured box.
 */
#include "engine/gfx/text_layout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

std::string withoutSoftHyphens(const std::string& text) {
  static constexpr char kSoftHyphen[] = "\xC2\xAD";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The character is two bytes long, so this `++i` and the loop's own skip both. At the last
    // byte the comparison sees only one byte and cannot match.
    if (text.compare(i, 2, kSoftHyphen) == 0) {
      ++i;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

TextLayout layoutText(TTF_Font* font, const std::string& text, TextHAlignment alignment) {
  TextLayout layout;
  if (!font || text.empty()) return layout;
  layout.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
  layout.fontHeight = static_cast<float>(TTF_FontHeight(font));
  const std::string clean = withoutSoftHyphens(text);
  std::size_t start = 0;
  while (true) {
    // Each newline starts another line, even at the end: "a\n" gives "a" and an empty line. At
    // least one line is stored, so the line count minus one below can't wrap.
    std::size_t end = clean.find('\n', start);
    TextLayout::Line line;
    line.text = clean.substr(start, end == std::string::npos ? std::string::npos : end - start);
    int w = 0, h = 0;
    if (!line.text.empty() && TTF_SizeUTF8(font, line.text.c_str(), &w, &h) == 0) {
      line.width = static_cast<float>(w);
    }
    layout.lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  float width = 0;
  for (const auto& line : layout.lines) width = std::max(width, line.width);
  for (auto& line : layout.lines) {
    line.x = alignment == TextHAlignment::Center ? std::floor((width - line.width) / 2) : 0;
  }
  // Three lines with a skip of 20 and a font height of 24 give 2 x 20 + 24 = 64.
  layout.size = Size{width, static_cast<float>(layout.lines.size() - 1) * layout.lineHeight +
                                layout.fontHeight};
  return layout;
}

std::optional<Image> renderText(TTF_Font* font, const TextLayout& layout) {
  const int width = static_cast<int>(std::ceil(layout.size.width));
  const int height = static_cast<int>(std::ceil(layout.size.height));
  // Text made only of newlines or soft hyphens has height but no width, and ends here.
  if (!font || width <= 0 || height <= 0) return std::nullopt;
  Image canvas(width, height);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLayout::Line& line = layout.lines[i];
    if (line.text.empty()) continue;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) continue;
    Image rendered = imageFromSurface(glyphs);
    SDL_FreeSurface(glyphs);
    const int left = static_cast<int>(line.x);
    const int top = static_cast<int>(static_cast<float>(i) * layout.lineHeight);
    for (int y = 0; y < rendered.height && top + y < height; ++y) {
      // Rendered glyphs may exceed the measured box, so rows and columns are cut at the canvas
      // edge to keep the copy inside its memory.
      const int columns = std::min(rendered.width, width - left);
      if (columns <= 0) break;
      std::memcpy(canvas.pixel(left, top + y), rendered.pixel(0, y),
                  static_cast<std::size_t>(columns) * 4);
    }
  }
  return canvas;
}

}  // namespace engine
