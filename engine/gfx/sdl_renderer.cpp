/*
 * Draws triangles given in points through an SDL renderer, joining neighbours with the same
 * texture into one batch. `drawTriangles` first offers simple rectangles to routines that write
 * straight into an owned surface, and queues the rest until `flush`. What is drawn past the batch
 * or read back needs finished soft layers and queued triangles on the frame first, or the painting
 * order breaks. Clips form a stack of pixel rectangles, each already cut to the one outside it.
 */
#include "engine/gfx/sdl_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/base/log.h"
#include "engine/gfx/cpu_blit.h"
#include "engine/gfx/texture.h"

namespace engine {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, nullptr) {}

// A null `ownedSurface` means that the SDL renderer belongs to the caller, and the destructor then
// leaves it alone.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface)
    : renderer_(renderer), ownedSurface_(ownedSurface) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // If SDL cannot describe the renderer it is treated as one that does not draw on the CPU.
  drawsOnCpu_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  viewport_ = Viewport::unscaled(getOutputSize());
}

// Makes a renderer without a window, drawing into its own surface. Until the last line the surface
// and the SDL renderer have no owner, so a failure has to free what exists by then.
std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int widthPixels, int heightPixels) {
  // RGBA32 names a byte order, not a word layout, so the bytes are R, G, B, A on every machine.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, widthPixels, heightPixels, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log("SdlRenderer: cannot make a %dx%d offscreen surface: %s", widthPixels, heightPixels,
        SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    log("SdlRenderer: cannot make a software renderer: %s", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::~SdlRenderer() {
  // The layer textures must be destroyed while their SDL renderer still exists.
  forgetLayerTargets();
  Texture::forgetRenderer(renderer_);
  if (ownedSurface_) {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(ownedSurface_);
  }
}

Size SdlRenderer::getOutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::clear(Color4B color) {
  // Whatever is pending or queued would be wiped by the clear, so it is dropped undrawn. The clip
  // stack is emptied too, and a clip left open does not reach the new frame.
  softPending_ = false;
  batchVertices_.clear();
  batchIndices_.clear();
  clips_.clear();
  applyClip();
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
  if (vertexCount <= 0 || (!clips_.empty() && clips_.back().empty)) return;
  // This comes before the shortcuts below, because they write to the frame and not to the canvas.
  if (softMode_ == SoftMode::Canvas) {
    drawOnCanvas(texture, vertices, vertexCount, indices, indexCount);
    return;
  }
  // Both shortcuts return false for shapes they do not handle, which then go on to SDL. True means
  // done, even if nothing was visible.
  if (!texture && fillUprightRect(vertices, vertexCount, indices, indexCount)) return;
  if (texture && blitUprightQuad(texture, vertices, vertexCount, indices, indexCount)) return;
  SDL_Texture* sdlTexture = nullptr;
  if (texture) {
    sdlTexture = texture->sdlTextureFor(renderer_);
    if (!sdlTexture) return;  // the texture has logged why; drawing a white box would mislead
  }
  // Finished soft layers lie under this draw, so they go to the frame before its triangles are
  // queued.
  compositeSoftLayers();
  // A batch has one texture, with null standing for plain colour. The flush must come before the
  // assignment, since it draws with `batchTexture_`.
  if (sdlTexture != batchTexture_) {
    flush();
    batchTexture_ = sdlTexture;
  }
  if (texture && drawLargeQuadInCells(vertices, vertexCount, indices, indexCount)) return;
  // The new indices count from the first vertex of this call, so they are shifted by what the
  // batch already holds.
  const int base = static_cast<int>(batchVertices_.size());
  for (int i = 0; i < vertexCount; ++i) batchVertices_.push_back(toSdlVertex(vertices[i], false));
  appendIndices(base, vertexCount, indices, indexCount);
}

SDL_Vertex SdlRenderer::toSdlVertex(const Vertex& v, bool onWholePixels) const {
  Vec2 p = viewport_.toPixels(v.position);
  if (onWholePixels) p = Vec2{std::round(p.x), std::round(p.y)};
  return SDL_Vertex{SDL_FPoint{p.x, p.y}, SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                    SDL_FPoint{v.texCoord.x, v.texCoord.y}};
}

void SdlRenderer::appendIndices(int base, int vertexCount, const int* indices, int indexCount) {
  // With a base of 8, the indices 0, 1, 2, 0, 2, 3 become 8, 9, 10, 8, 10, 11. Without indices
  // each three vertices make a triangle, and one or two left over are not drawn.
  if (indices) {
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
  } else {
    for (int i = 0; i + 2 < vertexCount; i += 3) {
      batchIndices_.insert(batchIndices_.end(), {base + i, base + i + 1, base + i + 2});
    }
  }
}

namespace {

// SDL 2.26's software renderer interpolates texture coordinates in 32-bit fixed point, which
// overflows for textured triangles much larger than a few hundred pixels taken from deep inside a
// big sheet: it then reads texels from anywhere (garbage, or a crash). Large quads are therefore
// drawn as a grid of cells no longer than this on a side.
constexpr float kLargestCellPixels = 256.0f;

// Accepts just this index order, in which the corners run around the edge and 0 and 2 are
// opposite. The callers rely on that to find the sides.
bool isQuad(int vertexCount, const int* indices, int indexCount) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  return vertexCount == 4 && indices && indexCount == 6 && std::equal(indices, indices + 6, kQuad);
}

// The point of the quad at (u, w), 0..1 along the edges 0-1 and 0-3.
Vertex quadPoint(const Vertex q[4], float u, float w) {
  // The four weights add up to 1, so for coordinates in 0..1 a mixed colour channel stays within
  // 0..255. At u = 0.5, w = 0 corners 0 and 1 count half each.
  const float k0 = (1 - u) * (1 - w), k1 = u * (1 - w), k2 = u * w, k3 = (1 - u) * w;
  auto channel = [&](std::uint8_t Color4B::*c) {
    return static_cast<std::uint8_t>(std::lround(k0 * q[0].color.*c + k1 * q[1].color.*c + k2 * q[2].color.*c +
                                                 k3 * q[3].color.*c));
  };
  Vertex v;
  v.position = q[0].position * k0 + q[1].position * k1 + q[2].position * k2 + q[3].position * k3;
  v.texCoord = q[0].texCoord * k0 + q[1].texCoord * k1 + q[2].texCoord * k2 + q[3].texCoord * k3;
  v.color = Color4B{channel(&Color4B::r), channel(&Color4B::g), channel(&Color4B::b), channel(&Color4B::a)};
  return v;
}

}  // namespace

// Queues a big quad as a grid of smaller ones and returns false if it is no quad or small enough.
// It only adds to the batch, so the caller must have set the batch's texture already.
bool SdlRenderer::drawLargeQuadInCells(const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  if (!isQuad(vertexCount, indices, indexCount)) return false;
  const Vec2 p0 = viewport_.toPixels(vertices[0].position);
  const float side = std::max(p0.distance(viewport_.toPixels(vertices[1].position)),
                              p0.distance(viewport_.toPixels(vertices[3].position)));
  // Written as a negation so that a side that is not a number is turned away too, before it is
  // cast to int.
  if (!(side > kLargestCellPixels)) return false;
  // The longer side sets the count for both directions: 600 pixels need 3 cells, each 200 long.
  const int n = static_cast<int>(std::ceil(side / kLargestCellPixels));
  // The software renderer blits an upright cell as a rectangle whose corner and size it truncates
  // to whole pixels each on its own, which can leave a one-pixel gap between two cells; cells
  // whose corners all lie on whole pixels meet exactly.
  std::vector<SDL_Vertex> grid;
  grid.reserve(static_cast<std::size_t>((n + 1) * (n + 1)));
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i)
      grid.push_back(toSdlVertex(quadPoint(vertices, static_cast<float>(i) / static_cast<float>(n),
                                           static_cast<float>(j) / static_cast<float>(n)),
                                 true));
  std::vector<int> cells;
  cells.reserve(static_cast<std::size_t>(6 * n * n));
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // The first corner of cell (i, j) in a grid with n + 1 points per row. For n = 3 and i = j =
      // 1 it is 5, and the cell's corners are 5, 6, 10 and 9.
      const int a = j * (n + 1) + i;
      cells.insert(cells.end(), {a, a + 1, a + n + 2, a, a + n + 2, a + n + 1});
    }
  const int base = static_cast<int>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), grid.begin(), grid.end());
  appendIndices(base, static_cast<int>(grid.size()), cells.data(), static_cast<int>(cells.size()));
  return true;
}

// Fills a plain rectangle of one colour directly in the owned surface. Anything turned, skewed or
// with differing corner colours is refused before the frame is touched.
bool SdlRenderer::fillUprightRect(const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  if (!drawsOnCpuFrame() || !isQuad(vertexCount, indices, indexCount)) return false;
  const Vec2 p0 = viewport_.toPixels(vertices[0].position), p2 = viewport_.toPixels(vertices[2].position);
  const Vec2 p1 = viewport_.toPixels(vertices[1].position), p3 = viewport_.toPixels(vertices[3].position);
  // The edge from 0 to 1 may run across or up, so both ways round the rectangle count. The
  // comparison is exact, and a slight rotation fails it.
  const bool upright = (p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x) ||
                       (p0.x == p1.x && p1.y == p2.y && p2.x == p3.x && p3.y == p0.y);
  const Color4B color = vertices[0].color;
  if (!upright || !(vertices[1].color == color && vertices[2].color == color && vertices[3].color == color)) return false;
  compositeSoftLayers();
  flush();
  // `flush` only hands triangles to SDL, which may hold them in its own queue. This makes SDL draw
  // them into the surface before pixels are written there directly.
  SDL_RenderFlush(renderer_);
  // Edges are rounded one by one, not as corner and size, so neighbours sharing an edge at 10.4
  // both put it at 10 and meet without a gap.
  int x0 = static_cast<int>(std::lround(std::min(p0.x, p2.x))), x1 = static_cast<int>(std::lround(std::max(p0.x, p2.x)));
  int y0 = static_cast<int>(std::lround(std::min(p0.y, p2.y))), y1 = static_cast<int>(std::lround(std::max(p0.y, p2.y)));
  SDL_Rect area{0, 0, ownedSurface_->w, ownedSurface_->h};
  if (!clips_.empty()) area = clips_.back().rect;
  x0 = std::max(x0, area.x);
  y0 = std::max(y0, area.y);
  x1 = std::min(x1, area.x + area.w);
  y1 = std::min(y1, area.y + area.h);
  if (x0 < x1 && y0 < y1 && color.a > 0) {
    SDL_LockSurface(ownedSurface_);
    blendRect(static_cast<std::uint8_t*>(ownedSurface_->pixels), ownedSurface_->pitch, x0, y0, x1, y1, color);
    SDL_UnlockSurface(ownedSurface_);
    ++stats_.cpuDraws;
  }
  // Also true when nothing was left to fill; false would make the caller draw the rectangle again.
  return true;
}

// Copies an upright, evenly coloured sprite directly into the owned surface. Unlike the plain fill
// it needs the edge from 0 to 1 to be horizontal, so quarter turns go to SDL.
bool SdlRenderer::blitUprightQuad(Texture* texture, const Vertex* v, int vertexCount, const int* indices,
                                  int indexCount) {
  if (!drawsOnCpuFrame() || !isQuad(vertexCount, indices, indexCount)) return false;
  const Vec2 p0 = viewport_.toPixels(v[0].position), p1 = viewport_.toPixels(v[1].position);
  const Vec2 p2 = viewport_.toPixels(v[2].position), p3 = viewport_.toPixels(v[3].position);
  const bool upright = p0.y == p1.y && p2.y == p3.y && p0.x == p3.x && p1.x == p2.x;
  // Texture columns must run along the quad's columns. A picture lying turned in its sheet fails
  // this and goes to SDL.
  const bool straightTexels = v[0].texCoord.x == v[3].texCoord.x && v[1].texCoord.x == v[2].texCoord.x &&
                              v[0].texCoord.y == v[1].texCoord.y && v[2].texCoord.y == v[3].texCoord.y;
  const Color4B color = v[0].color;
  if (!upright || !straightTexels || !(v[1].color == color && v[2].color == color && v[3].color == color)) return false;
  // An invisible sprite is done here, before it could force a flush and break up the batch.
  if (color.a == 0) return true;
  const auto tw = static_cast<float>(texture->getPixelsWide()), th = static_cast<float>(texture->getPixelsHigh());
  // Left, top, right, bottom edges, and the texels at them.
  float dst[4] = {p0.x, p3.y, p1.x, p0.y};
  float src[4] = {v[0].texCoord.x * tw, v[3].texCoord.y * th, v[1].texCoord.x * tw, v[0].texCoord.y * th};
  // Edges and texels are swapped together, which keeps a mirrored sprite mirrored: edges 100 to 60
  // with texels 0 to 40 become 60 to 100 with texels 40 to 0.
  if (dst[0] > dst[2]) {
    std::swap(dst[0], dst[2]);
    std::swap(src[0], src[2]);
  }
  if (dst[1] > dst[3]) {
    std::swap(dst[1], dst[3]);
    std::swap(src[1], src[3]);
  }
  // Without width or height there is nothing to draw, and the negated tests catch values that are
  // not numbers as well.
  if (!(dst[2] - dst[0] > 0.0f) || !(dst[3] - dst[1] > 0.0f)) return true;
  // SDL shrinks untinted sprites with a filter of its own (the HUD's thin outlines show it):
  // those stay SDL's.
  const bool shrunk = std::fabs(src[2] - src[0]) > dst[2] - dst[0] || std::fabs(src[3] - src[1]) > dst[3] - dst[1];
  if (color == Color4B{255, 255, 255, 255} && shrunk) return false;
  compositeSoftLayers();
  flush();
  SDL_RenderFlush(renderer_);
  // The pixel pointer stays null until the surface is locked, as it may be used only between lock
  // and unlock.
  FrameView frame{nullptr, ownedSurface_->pitch, 0, 0, ownedSurface_->w, ownedSurface_->h};
  if (!clips_.empty()) {
    const SDL_Rect& r = clips_.back().rect;
    // A clip may reach past the frame, so it is cut to the surface before pixels are written.
    frame.clipX0 = std::max(0, r.x);
    frame.clipY0 = std::max(0, r.y);
    frame.clipX1 = std::min(ownedSurface_->w, r.x + r.w);
    frame.clipY1 = std::min(ownedSurface_->h, r.y + r.h);
  }
  SDL_LockSurface(ownedSurface_);
  frame.pixels = static_cast<std::uint8_t*>(ownedSurface_->pixels);
  // In the same cells as drawLargeQuadInCells makes for SDL (corners on whole pixels), so that a
  // large sprite is sampled as SDL samples it.
  const float side = std::max(dst[2] - dst[0], dst[3] - dst[1]);
  const int n = side > kLargestCellPixels ? static_cast<int>(std::ceil(side / kLargestCellPixels)) : 1;
  // Gives cell border k of n between two edges. Neighbouring cells ask for the same k and so get
  // the same border: from 10.4 to 610.4 with n = 3, border 1 is 210.4, or 210 when rounded.
  auto at = [n](const float* edges, int low, int high, int k, bool whole) {
    const float t = static_cast<float>(k) / static_cast<float>(n);
    const float value = edges[low] + (edges[high] - edges[low]) * t;
    return whole ? std::round(value) : value;
  };
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      // A sprite that fits in one cell keeps its fractional edges. Texel borders are not rounded
      // in either case, or the picture would shift between cells.
      const bool cells = n > 1;
      const float cellDst[4] = {at(dst, 0, 2, i, cells), at(dst, 1, 3, j, cells), at(dst, 0, 2, i + 1, cells),
                                at(dst, 1, 3, j + 1, cells)};
      const float cellSrc[4] = {at(src, 0, 2, i, false), at(src, 1, 3, j, false), at(src, 0, 2, i + 1, false),
                                at(src, 1, 3, j + 1, false)};
      blitSprite(frame, cellDst, texture, color, frameTexels_, cellSrc);
    }
  }
  SDL_UnlockSurface(ownedSurface_);
  ++stats_.cpuDraws;
  return true;
}

// Draws the queued triangles in one SDL call and empties the batch. The texture is kept, so the
// next draw with the same one simply starts a new batch.
void SdlRenderer::flush() {
  if (!batchIndices_.empty()) {
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(),
                       static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                       static_cast<int>(batchIndices_.size()));
    ++stats_.batches;
    stats_.triangles += static_cast<long>(batchIndices_.size() / 3);
  }
  batchVertices_.clear();
  batchIndices_.clear();
}

void SdlRenderer::present() {
  compositeSoftLayers();
  flush();
  // An owned surface has no window to show it in.
  if (!ownedSurface_) SDL_RenderPresent(renderer_);
}

// Adds a clip in frame pixels, or in canvas pixels inside a canvas layer, where the viewport is
// the shrunken one. Later viewport changes do not move it.
void SdlRenderer::pushClip(const Rect& worldRect) {
  compositeSoftLayers();
  // Queued triangles were drawn under the previous clip and must not be cut by the new one.
  flush();
  Rect px = viewport_.toPixels(worldRect);
  int x0 = static_cast<int>(std::lround(px.minX())), y0 = static_cast<int>(std::lround(px.minY()));
  int x1 = static_cast<int>(std::lround(px.maxX())), y1 = static_cast<int>(std::lround(px.maxY()));
  if (!clips_.empty()) {
    const SDL_Rect& outer = clips_.back().rect;
    x0 = std::max(x0, outer.x);
    y0 = std::max(y0, outer.y);
    x1 = std::min(x1, outer.x + outer.w);
    y1 = std::min(y1, outer.y + outer.h);
  }
  // Rectangles that do not meet give a negative size, which becomes 0: an outer clip of 0 to 100
  // and an inner one of 150 to 200 leave 100 - 150, so a width of 0.
  Clip clip{SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}, false};
  // A clip inside an empty one is empty too, so drawing stays off until the outer one is popped.
  clip.empty = clip.rect.w == 0 || clip.rect.h == 0 || (!clips_.empty() && clips_.back().empty);
  clips_.push_back(clip);
  applyClip();
}

void SdlRenderer::popClip() {
  // A pop without a push does nothing.
  if (clips_.empty()) return;
  // What was queued under this clip must be drawn while it still applies.
  flush();
  clips_.pop_back();
  applyClip();
}

void SdlRenderer::applyClip() {
  // The canvas has its own clip, given as edges and not as corner and size; SDL's clip is left as
  // it is.
  if (softMode_ == SoftMode::Canvas) {
    if (clips_.empty()) {
      softCanvas_.clearClip();
    } else {
      const SDL_Rect& r = clips_.back().rect;
      softCanvas_.setClip(r.x, r.y, r.x + r.w, r.y + r.h);
    }
    return;
  }
  if (clips_.empty() || clips_.back().empty) {
    // An empty clip draws nothing anyway (drawTriangles drops it); SDL needs no clip for that.
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    SDL_RenderSetClipRect(renderer_, &clips_.back().rect);
  }
}

std::optional<Image> SdlRenderer::readPixels(SDL_Rect pixelRect) {
  // Layers and triangles still waiting are part of the picture, so they are drawn before it is
  // read.
  compositeSoftLayers();
  flush();
  Size out = getOutputSize();
  SDL_Rect frame{0, 0, static_cast<int>(out.width), static_cast<int>(out.height)};
  SDL_Rect area;
  // The part outside the frame is cut off, so the image can be smaller than asked for: x = -10
  // with a width of 50 gives 40 columns starting at 0. No overlap gives no image.
  if (!SDL_IntersectRect(&pixelRect, &frame, &area)) return std::nullopt;
  Image image(area.w, area.h);
  // The image's rows are packed, so one row is 4 bytes for each pixel of the cut width, not of the
  // requested one.
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                           area.w * 4) != 0) {
    log("SdlRenderer: cannot read back %dx%d pixels: %s", area.w, area.h, SDL_GetError());
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
