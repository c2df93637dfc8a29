/*
 * Stores draw calls as a list of steps and plays them back in the same order into any renderer.
 * The vertices and indices are copied, so the caller's arrays may go once a call returns.
 */
#include "engine/render/draw_recording.h"

namespace engine {

// The fallback for backends without baking: the picture is left untouched and the opaque promise
// is ignored.
void Renderer::drawBaked(std::unique_ptr<BakedPicture>&, const DrawRecording& recording, bool) {
  recording.replay(*this);
}

void DrawRecording::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                  const int* indices, int indexCount) {
  if (vertexCount <= 0) return;
  Step step;
  // A counted reference keeps the texture alive for as long as the step exists.
  step.texture = RefPtr<Texture>(texture);
  step.vertices.assign(vertices, vertices + vertexCount);
  // Null indices stay an empty list, which replay turns back into null.
  if (indices) step.indices.assign(indices, indices + indexCount);
  steps_.push_back(std::move(step));
}

void DrawRecording::pushClip(const Rect& worldRect) {
  Step step;
  step.kind = Step::Kind::PushClip;
  step.clip = worldRect;
  steps_.push_back(std::move(step));
}

void DrawRecording::popClip() {
  Step step;
  step.kind = Step::Kind::PopClip;
  steps_.push_back(std::move(step));
}

void DrawRecording::replay(Renderer& renderer) const {
  for (const Step& step : steps_) {
    switch (step.kind) {
      case Step::Kind::Triangles:
        renderer.drawTriangles(step.texture.get(), step.vertices.data(), static_cast<int>(step.vertices.size()),
                               step.indices.empty() ? nullptr : step.indices.data(),
                               static_cast<int>(step.indices.size()));
        break;
      case Step::Kind::PushClip:
        renderer.pushClip(step.clip);
        break;
      case Step::Kind::PopClip:
        renderer.popClip();
        break;
    }
  }
}

bool DrawRecording::operator==(const DrawRecording& other) const { return steps_ == other.steps_; }

}  // namespace engine
