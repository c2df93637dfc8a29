#pragma once
// The drawing seam between the scene graph and a backend.
//
// Nodes draw by submitting textured triangles in world coordinates (design points, y up) with a
// colour per vertex that carries tint and cascaded opacity. A backend (engine/gfx) turns them into
// SDL_RenderGeometry calls on a window or an offscreen surface, batching consecutive triangles of
// the same texture. Clip rectangles (world space, axis-aligned) nest.

#include <cstdint>

#include "engine/base/geometry.h"

namespace engine {

class Texture;

struct Vertex {
  Vec2 position;   // world, design points
  Vec2 texCoord;   // 0..1
  Color4B color;   // multiplies the texel; alpha = opacity
};

class Renderer {
public:
  virtual ~Renderer() = default;
  // `texture` null draws flat colour. Indices are optional (null = consecutive triangles).
  virtual void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) = 0;
  // A quad as two triangles: corners bottom-left, bottom-right, top-right, top-left.
  void drawQuad(Texture* texture, const Vertex corners[4]) {
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, corners, 4, kQuadIndices, 6);
  }
  // Intersects the current clip with `worldRect`; pop restores the previous clip.
  virtual void pushClip(const Rect& worldRect) = 0;
  virtual void popClip() = 0;
};

}  // namespace engine
