#pragma once
// Upright textured rectangles blended into an RGBA frame on the CPU.
//
// SDL's software renderer draws a scaled, tinted sprite through intermediate surfaces, several
// times slower than one pass; the offscreen renderer draws upright sprite quads (any scale,
// mirrored or not) with this instead, placed and sampled as SDL places and samples them, so the
// picture stays the same: the destination rectangle (frame pixels) and the source rectangle
// (texels, backwards for a mirrored sprite) are truncated to whole pixels, and each pixel takes
// the texel under its centre, tinted and premultiplied, over the frame. SDL filters the sprites it
// neither tints nor fades linearly instead; `blitSprite` does the same.

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/gfx/tinted_texels.h"

namespace engine {

struct FrameView {
  std::uint8_t* pixels;  // RGBA bytes
  int pitch;             // bytes a row
  int clipX0, clipY0, clipX1, clipY1;  // the pixels that may change, exclusive ends
};

// `dst`: left, top, right, bottom in frame pixels; `src`: the texels at those four edges.
void blitTinted(const FrameView& frame, const float dst[4], const TintedTexels::Region& texels, const float src[4]);
// A sprite as SDL draws it: untinted and fully opaque ones filtered linearly (straight colour),
// the others from the texture's tinted texels in `tinted`, nearest.
void blitSprite(const FrameView& frame, const float dst[4], Texture* texture, Color4B tint, TintedTexels& tinted,
                const float src[4]);

}  // namespace engine
