#include "engine/gfx/sdl_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/base/log.h"
#include "engine/gfx/texture.h"

namespace engine {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, nullptr) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface)
    : renderer_(renderer), ownedSurface_(ownedSurface) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  viewport_ = Viewport::unscaled(getOutputSize());
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int widthPixels, int heightPixels) {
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
  Texture::forgetRenderer(renderer_);
  if (ownedSurface_) {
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
  SDL_Texture* sdlTexture = nullptr;
  if (texture) {
    sdlTexture = texture->sdlTextureFor(renderer_);
    if (!sdlTexture) return;  // the texture has logged why; drawing a white box would mislead
  }
  if (sdlTexture != batchTexture_) {
    flush();
    batchTexture_ = sdlTexture;
  }
  if (texture && drawLargeQuadInCells(vertices, vertexCount, indices, indexCount)) return;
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

bool isQuad(int vertexCount, const int* indices, int indexCount) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  return vertexCount == 4 && indices && indexCount == 6 && std::equal(indices, indices + 6, kQuad);
}

// The point of the quad at (u, w), 0..1 along the edges 0-1 and 0-3.
Vertex quadPoint(const Vertex q[4], float u, float w) {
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

bool SdlRenderer::drawLargeQuadInCells(const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  if (!isQuad(vertexCount, indices, indexCount)) return false;
  const Vec2 p0 = viewport_.toPixels(vertices[0].position);
  const float side = std::max(p0.distance(viewport_.toPixels(vertices[1].position)),
                              p0.distance(viewport_.toPixels(vertices[3].position)));
  if (!(side > kLargestCellPixels)) return false;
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
      const int a = j * (n + 1) + i;
      cells.insert(cells.end(), {a, a + 1, a + n + 2, a, a + n + 2, a + n + 1});
    }
  const int base = static_cast<int>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), grid.begin(), grid.end());
  appendIndices(base, static_cast<int>(grid.size()), cells.data(), static_cast<int>(cells.size()));
  return true;
}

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
  flush();
  if (!ownedSurface_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::pushClip(const Rect& worldRect) {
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
  Clip clip{SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}, false};
  clip.empty = clip.rect.w == 0 || clip.rect.h == 0 || (!clips_.empty() && clips_.back().empty);
  clips_.push_back(clip);
  applyClip();
}

void SdlRenderer::popClip() {
  if (clips_.empty()) return;
  flush();
  clips_.pop_back();
  applyClip();
}

void SdlRenderer::applyClip() {
  if (clips_.empty() || clips_.back().empty) {
    // An empty clip draws nothing anyway (drawTriangles drops it); SDL needs no clip for that.
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    SDL_RenderSetClipRect(renderer_, &clips_.back().rect);
  }
}

std::optional<Image> SdlRenderer::readPixels(SDL_Rect pixelRect) {
  flush();
  Size out = getOutputSize();
  SDL_Rect frame{0, 0, static_cast<int>(out.width), static_cast<int>(out.height)};
  SDL_Rect area;
  if (!SDL_IntersectRect(&pixelRect, &frame, &area)) return std::nullopt;
  Image image(area.w, area.h);
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                           area.w * 4) != 0) {
    log("SdlRenderer: cannot read back %dx%d pixels: %s", area.w, area.h, SDL_GetError());
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
