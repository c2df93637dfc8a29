#pragma once
// Laying out and rendering label text.
//
// Text is UTF-8. "\n" breaks lines; each line sits one font line height (TTF_FontLineSkip) below
// the previous one. The laid-out size is deterministic for a (text, font, size):
//   width  = the widest line's advance width, leading and trailing spaces included;
//   height = (lines - 1) x line height + the font height (so every glyph fits), blank lines count.
// Empty text measures (0, 0). The soft hyphen U+00AD is removed before measuring and drawing (it
// is drawn as nothing). Lines are placed flush left or centred in the laid-out width.
//
// Rendering gives white glyphs with coverage in alpha on a transparent image of the laid-out size
// (rounded up to whole pixels); labels colour them through vertex colours.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/gfx/image.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextHAlignment { Left, Center };

struct TextLayout {
  struct Line {
    std::string text;  // soft hyphens removed
    float x = 0;       // left edge in the laid-out box, points
    float width = 0;   // points
  };
  std::vector<Line> lines;
  float lineHeight = 0;  // points
  float fontHeight = 0;  // points
  Size size;             // points
};

// Removes every U+00AD.
std::string withoutSoftHyphens(const std::string& text);
TextLayout layoutText(TTF_Font* font, const std::string& text, TextHAlignment alignment);
// Nothing for an empty layout.
std::optional<Image> renderText(TTF_Font* font, const TextLayout& layout);

}  // namespace engine
