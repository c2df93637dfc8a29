#pragma once
// The label: a node showing text in a TrueType or OpenType font (CFF outlines work too).
//
// `create(text, fontFile, size, alignment)`: relative font files are resources
// ("res/fonts/Boogaloo-Regular.otf"); an empty file name is the system font (FontCache's
// setting, see font_cache.h). Sizes are points, rendered at one pixel per point.
//
// The content size is the laid-out size of the text (text_layout.h: lines at the font's line
// height, leading and trailing spaces and blank lines counted, soft hyphens drawn as nothing),
// recomputed at once by `setString`, so layouts can measure a label the moment they make it.
// `measure` gives the same size without making a label. A font that cannot be opened gives an
// empty label (size 0) and one log line.
//
// Drawing: the text is rendered to a texture once and kept, and rendered again at the next draw
// after the text, the font or the alignment changed. The glyphs are white in the texture; each
// vertex carries the text colour times the displayed colour, and the text colour's alpha times
// the displayed opacity, so tints and fades work on labels.
//
// Outline: `enableOutline(color, width)` draws the text's glyphs `width` points round in `color`
// first (eight offset copies of the same texture, so nothing is rendered again), which keeps a
// light text readable on light paper; its alpha also follows the displayed opacity.
//
// Defaults: anchor (0.5, 0.5), centred lines, text colour white, no outline. Choice: labels pass their opacity
// and colour on to their children (cascading on), so fading a label fades the pictures it holds.

#include <array>
#include <string>

#include "engine/base/ref.h"
#include "engine/gfx/text_layout.h"
#include "engine/gfx/texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

class Label : public Node {
public:
  static Label* create(const std::string& text, const std::string& fontFile, float fontSize,
                       TextHAlignment alignment = TextHAlignment::Center);
  static Label* createWithSystemFont(const std::string& text, float fontSize,
                                     TextHAlignment alignment = TextHAlignment::Center);
  // The content size a label of these settings would have.
  static Size measure(const std::string& text, const std::string& fontFile, float fontSize);

  const std::string& getString() const { return text_; }
  void setString(const std::string& text);
  const std::string& getFontFile() const { return fontFile_; }
  float getFontSize() const { return fontSize_; }
  TextHAlignment getHorizontalAlignment() const { return alignment_; }
  void setHorizontalAlignment(TextHAlignment alignment);
  Color4B getTextColor() const { return textColor_; }
  void setTextColor(const Color4B& color) { textColor_ = color; }
  void enableOutline(const Color4B& color, float width);  // width in points, typical 1.5-3
  void disableOutline() { outlineWidth_ = 0; }
  float getOutlineWidth() const { return outlineWidth_; }

  // The laid-out lines (positions within the content box).
  const TextLayout& getLayout() const { return layout_; }
  // The rendered text, made now if it is out of date; null for empty text.
  Texture* getRenderedTexture();
  void draw(Renderer& renderer, const DrawContext& context) override;

protected:
  Label(const std::string& fontFile, float fontSize, TextHAlignment alignment);
  ~Label() override = default;

private:
  void relayout();

  std::string text_;
  std::string fontFile_;
  float fontSize_ = 0;
  TextHAlignment alignment_ = TextHAlignment::Center;
  Color4B textColor_{255, 255, 255, 255};
  Color4B outlineColor_{0, 0, 0, 255};
  float outlineWidth_ = 0;
  TextLayout layout_;
  RefPtr<Texture> rendered_;
  bool renderedIsCurrent_ = false;
};

}  // namespace engine
