/*
 * Puts a fresh scene into a fresh director before each test and destroys both afterwards, and
 * supplies test doubles that write down drawing and node events for later comparison.
 */
#include "scene_fixture.h"

#include "engine/app/director.h"

namespace engine::testing {

void SceneTest::SetUp() {
  Director* director = Director::getInstance();
  scene = Scene::create();
  director->runWithScene(scene);
  director->runFrame(0, nullptr);  // the first frame (dt 0) also drains the pool
}

void SceneTest::TearDown() {
  // The pool is drained last, so that anything autoreleased while the director goes down is
  // released too.
  Director::destroyInstance();
  AutoreleasePool::current().drain();
}

void SceneTest::frame(float dt) { Director::getInstance()->runFrame(dt, nullptr); }

void RecordingRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                      const int* indices, int indexCount) {
  // A failed assertion returns at once, so no quad is recorded; the vertex count also guards the
  // copy of four corners below.
  ASSERT_EQ(vertexCount, 4);
  ASSERT_EQ(indexCount, 6);
  ASSERT_NE(indices, nullptr);
  DrawnQuad quad{texture != nullptr, {}};
  for (int i = 0; i < 4; ++i) quad.corners[i] = vertices[i];
  quads.push_back(quad);
}

LoggingNode* LoggingNode::create(std::vector<std::string>* log, std::string name) {
  return autoreleased(new LoggingNode(log, std::move(name)));
}

void LoggingNode::onEnter() {
  // Logged before the base call, so this node's line precedes any that the base call leads to.
  log_->push_back(name_ + " enter");
  Node::onEnter();
}

void LoggingNode::onExit() {
  log_->push_back(name_ + " exit");
  Node::onExit();
}

void LoggingNode::draw(Renderer&, const DrawContext&) { log_->push_back(name_ + " draw"); }

FakeAttachment* FakeAttachment::create(std::vector<std::string>* log) {
  return autoreleased(new FakeAttachment(log));
}

}  // namespace engine::testing
