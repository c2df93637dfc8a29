#pragma once
// Shared pieces of the scene-graph tests: a running scene in a fresh director, a renderer that
// records what is drawn, a node that logs its life, and a stand-in for a physics body.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine::testing {

// Every test starts with a new director whose running scene is `scene`, and ends by tearing
// both down.
class SceneTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // One director frame without drawing.
  void frame(float dt);

  Scene* scene = nullptr;
};

struct DrawnQuad {
  bool textured;
  Vertex corners[4];
};

class RecordingRenderer : public Renderer {
public:
  void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void pushClip(const Rect&) override {}
  void popClip() override {}

  std::vector<DrawnQuad> quads;
};

// Logs "<name> enter", "<name> exit", "<name> draw" into a shared list.
class LoggingNode : public Node {
public:
  static LoggingNode* create(std::vector<std::string>* log, std::string name);
  void onEnter() override;
  void onExit() override;
  void draw(Renderer& renderer, const DrawContext& context) override;

private:
  LoggingNode(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  std::vector<std::string>* log_;
  std::string name_;
};

// Records the hooks a node calls on its attachment.
class FakeAttachment : public NodeAttachment {
public:
  static FakeAttachment* create(std::vector<std::string>* log);
  void attachedTo(Node*) override { log_->push_back("attached"); }
  void detachedFrom(Node*) override { log_->push_back("detached"); }
  void nodeEntered(Node*) override { log_->push_back("entered"); }
  void nodeExited(Node*) override { log_->push_back("exited"); }

private:
  explicit FakeAttachment(std::vector<std::string>* log) : log_(log) {}
  std::vector<std::string>* log_;
};

}  // namespace engine::testing
