#pragma once
// Helpers for the drawing tests (also used by the sprite, label and progress-bar tests): images
// of known colours, a renderer that records what it is asked to draw, and (from
// engine_fixture.h) a temporary folder and captured log lines.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/engine_fixture.h"
#include "engine/gfx/image.h"
#include "engine/render/renderer.h"

namespace gfx_test {

using engine::testing::LogCapture;
using engine::testing::TempDir;
using engine::testing::writeFile;

inline engine::Image solidImage(int w, int h, engine::Color4B c) {
  engine::Image image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  return image;
}

// Each pixel's colour tells where it is: red = x, green = y (so rotations and flips show).
inline engine::Image coordinateImage(int w, int h) {
  engine::Image image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 0, p[3] = 255;
    }
  }
  return image;
}

inline void writePng(const std::string& path, const engine::Image& image) {
  ASSERT_TRUE(engine::saveImageFile(image, path)) << path;
}

inline engine::Color4B colorAt(const engine::Image& image, int x, int y) {
  const std::uint8_t* p = image.pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

// Collects log lines while it lives.
// Corners bottom-left, bottom-right, top-right, top-left of a world rectangle, one colour, with
// the texture upright on it.
inline std::array<engine::Vertex, 4> quad(const engine::Rect& r, engine::Color4B color) {
  using engine::Vec2;
  using engine::Vertex;
  return {Vertex{Vec2{r.minX(), r.minY()}, Vec2{0, 1}, color}, Vertex{Vec2{r.maxX(), r.minY()}, Vec2{1, 1}, color},
          Vertex{Vec2{r.maxX(), r.maxY()}, Vec2{1, 0}, color}, Vertex{Vec2{r.minX(), r.maxY()}, Vec2{0, 0}, color}};
}

// Draws a world rectangle in one colour (over a texture, when one is given).
inline void fillRect(engine::Renderer& renderer, const engine::Rect& r, engine::Color4B color,
                     engine::Texture* texture = nullptr) {
  auto corners = quad(r, color);
  renderer.drawQuad(texture, corners.data());
}


// Frees the objects made during a test at its end, as the frame loop would.
struct DrainPool {
  ~DrainPool() { engine::AutoreleasePool::current().drain(); }
};

// A renderer that only records: every drawTriangles call with its vertices (indices resolved).
class RecordingRenderer : public engine::Renderer {
public:
  struct Call {
    engine::Texture* texture;
    std::vector<engine::Vertex> vertices;  // three per triangle
  };
  void drawTriangles(engine::Texture* texture, const engine::Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override {
    Call call{texture, {}};
    if (indices) {
      for (int i = 0; i < indexCount; ++i) call.vertices.push_back(vertices[indices[i]]);
    } else {
      call.vertices.assign(vertices, vertices + vertexCount);
    }
    calls.push_back(std::move(call));
  }
  void pushClip(const engine::Rect& rect) override { clips.push_back(rect); }
  void popClip() override { clips.pop_back(); }

  std::vector<Call> calls;
  std::vector<engine::Rect> clips;
};

}  // namespace gfx_test
