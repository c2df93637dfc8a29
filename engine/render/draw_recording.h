#pragma once
// What a subtree drew in one frame, kept so that it can be compared and drawn again.
//
// A `DrawRecording` is itself a Renderer: visiting nodes into it keeps their triangles (world
// coordinates, texture, per-vertex colour) and their clips in order, holding each texture alive.
// Two recordings are equal when they drew the same triangles from the same textures in the same
// order, so a backend can tell that a baked picture of the subtree is still right. `replay`
// draws everything again into another renderer.

#include <vector>

#include "engine/base/ref.h"
#include "engine/gfx/texture.h"
#include "engine/render/renderer.h"

namespace engine {

class DrawRecording : public Renderer {
public:
  void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void pushClip(const Rect& worldRect) override;
  void popClip() override;

  void replay(Renderer& renderer) const;
  bool empty() const { return steps_.empty(); }
  void clear() { steps_.clear(); }
  bool operator==(const DrawRecording& other) const;

private:
  struct Step {
    enum class Kind { Triangles, PushClip, PopClip };
    Kind kind = Kind::Triangles;
    RefPtr<Texture> texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // empty: consecutive triangles
    Rect clip;
    bool operator==(const Step& other) const = default;
  };
  std::vector<Step> steps_;
};

}  // namespace engine
