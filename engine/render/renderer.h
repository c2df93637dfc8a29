#pragma once
// The drawing seam between the scene graph and a backend.
//
// Nodes draw by submitting textured triangles in world coordinates (design points, y up) with a
// colour per vertex that carries tint and cascaded opacity. A backend (engine/gfx) turns them into
// SDL_RenderGeometry calls on a window or an offscreen surface, batching consecutive triangles of
// the same texture. Clip rectangles (world space, axis-aligned) nest.

#include <cstdint>
#include <memory>

#include "engine/base/geometry.h"

namespace engine {

class Texture;

struct Vertex {
  Vec2 position;   // world, design points
  Vec2 texCoord;   // 0..1
  Color4B color;   // multiplies the texel; alpha = opacity
  bool operator==(const Vertex&) const = default;
};

class DrawRecording;

// A backend's picture of a baked subtree, kept by the node between frames.
class BakedPicture {
public:
  virtual ~BakedPicture() = default;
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

  // A soft layer (a full-screen haze such as fog or a vignette) is drawn between these two
  // calls. A backend may draw soft layers at a reduced resolution, the consecutive ones into one
  // shared picture that it blends onto the frame once. The default draws them as any other.
  virtual void beginSoftLayer() {}
  virtual void endSoftLayer() {}
  // A baked subtree (one that seldom changes, such as a stage's ground) drew `recording` this
  // frame. A backend may draw it from `picture`, which it makes and keeps up to date, instead of
  // drawing the recording again; `opaque` promises that the subtree covers what it draws with
  // fully opaque pixels, so its picture need not be blended. The default replays the recording.
  virtual void drawBaked(std::unique_ptr<BakedPicture>& picture, const DrawRecording& recording, bool opaque);
};

}  // namespace engine
