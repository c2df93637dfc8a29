/*
 * Steps the director's action manager by hand, so a test decides how long each frame is and when
 * autoreleased objects go. A frame is one update, then a pool drain, then the count, which is why
 * a call made during the first step logs frame 0. Calls made by record() read that count when they
 * fire, not when they are created. Nodes from makeNode() are held by both the root and the fixture
 * until TearDown.
 */
#include "action_fixture.h"

#include <ostream>

#include "engine/app/director.h"

namespace engine::testing {

void PrintTo(const Fired& fired, std::ostream* os) {
  *os << "{" << fired.label << " @" << fired.frame << "}";
}

ProbeNode* ProbeNode::create(bool* destroyed) {
  return autoreleased(new ProbeNode(destroyed));
}

ProbeNode::~ProbeNode() { *destroyed_ = true; }

void ActionTest::SetUp() {
  root_ = Node::create();
  root_->onEnter();
}

void ActionTest::TearDown() {
  // The tree is emptied and the references dropped before the drain, and the director goes last
  // because the action manager is reached through it.
  root_->removeAllChildren();
  root_->onExit();
  root_->cleanup();
  nodes_.clear();
  root_.reset();
  AutoreleasePool::current().drain();
  Director::destroyInstance();
}

ActionManager& ActionTest::manager() { return *Director::getInstance()->getActionManager(); }

Node* ActionTest::makeNode(Vec2 position) {
  Node* node = Node::create();
  node->setPosition(position);
  root_->addChild(node);
  nodes_.emplace_back(node);
  return node;
}

void ActionTest::frame(float dt) {
  manager().update(dt);
  AutoreleasePool::current().drain();
  ++frame_;
}

void ActionTest::frames(int count, float dt) {
  for (int i = 0; i < count; ++i) frame(dt);
}

CallFunc* ActionTest::record(const std::string& label) {
  return CallFunc::create([this, label] { fired_.push_back({label, frame_}); });
}

std::vector<std::string> ActionTest::labels() const {
  std::vector<std::string> out;
  for (const auto& f : fired_) out.push_back(f.label);
  return out;
}

}  // namespace engine::testing
