#pragma once
// Shared pieces of the scroll and table view tests: a running scene in a fresh director, fingers
// driven through the event dispatcher, a delegate and a data source that record what they are
// told, and a renderer that records clip rectangles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/table_view.h"

namespace engine::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

class UiTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // One director frame of `dt` without drawing; `frames` of them.
  void frame(float dt = kFrame);
  void frames(int count);

  // Finger `id` through the dispatcher (world points).
  void down(Vec2 p, int id = 0);
  void move(Vec2 p, int id = 0);
  void up(Vec2 p, int id = 0);
  void cancel(Vec2 p, int id = 0);

  Scene* scene = nullptr;
};

// Logs "scroll" on every did-scroll (with the offset seen) and "zoom".
class RecordingScrollDelegate : public TableViewDelegate {
public:
  void scrollViewDidScroll(ScrollView* view) override;
  void scrollViewDidZoom(ScrollView*) override { log.push_back("zoom"); }
  void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

  std::vector<std::string>* shared = nullptr;  // when set, events also go here
  std::vector<std::string> log;
  std::vector<Vec2> offsets;  // the offset at each did-scroll
  std::vector<int> touched;   // indices given to tableCellTouched
};

// A scroll view that counts its stop hook (and logs it into a shared event list).
class CountingScrollView : public ScrollView {
public:
  static CountingScrollView* create(Size viewSize, Size contentSize);
  void onScrollStoped() override;

  int stops = 0;
  std::vector<std::string>* log = nullptr;

private:
  CountingScrollView() = default;
};

// Cells of given sizes; reuses free cells and counts the cells it had to make.
class SizedDataSource : public TableViewDataSource {
public:
  explicit SizedDataSource(std::vector<Size> cellSizes) : sizes(std::move(cellSizes)) {}
  int numberOfCellsInTableView(TableView*) override { return static_cast<int>(sizes.size()); }
  Size tableCellSizeForIndex(TableView*, int index) override { return sizes[static_cast<std::size_t>(index)]; }
  TableViewCell* tableCellAtIndex(TableView* table, int index) override;

  std::vector<Size> sizes;
  int made = 0;
};

// Records every clip pushed (and checks pushes and pops pair up).
class ClipRecorder : public Renderer {
public:
  void drawTriangles(Texture*, const Vertex*, int, const int*, int) override {}
  void pushClip(const Rect& worldRect) override;
  void popClip() override;

  std::vector<Rect> clips;
  int depth = 0;
};

}  // namespace engine::testing
