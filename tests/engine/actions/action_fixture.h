#pragma once
// A stage for action tests: a running root node, frames of chosen lengths stepped through the
// director's action manager (the end-of-frame pool is drained after each), and a log of labelled
// calls with the frame they happened in. Frame 0 is the first step after the actions were run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace engine::testing {

struct Fired {
  std::string label;
  int frame;
  bool operator==(const Fired&) const = default;
};
void PrintTo(const Fired& fired, std::ostream* os);

// A node that reports its own destruction.
class ProbeNode : public Node {
public:
  static ProbeNode* create(bool* destroyed);
  ~ProbeNode() override;

private:
  explicit ProbeNode(bool* destroyed) : destroyed_(destroyed) {}
  bool* destroyed_;
};

class ActionTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A running node, child of the root; the test keeps a reference.
  Node* makeNode(Vec2 position = {});
  // Runs one action step of `dt` seconds, then drains the end-of-frame pool.
  void frame(float dt);
  void frames(int count, float dt);
  // A call action that logs `label` with the current frame.
  CallFunc* record(const std::string& label);
  ActionManager& manager();

  Node* root() const { return root_.get(); }
  int frameIndex() const { return frame_; }
  const std::vector<Fired>& fired() const { return fired_; }
  std::vector<std::string> labels() const;

private:
  RefPtr<Node> root_;
  std::vector<RefPtr<Node>> nodes_;
  std::vector<Fired> fired_;
  int frame_ = 0;
};

}  // namespace engine::testing
