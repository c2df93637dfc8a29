/*
 * Checks how a table view places, reuses and reports its cells by driving a real table in a
 * running scene. A test builds a table over a data source that knows only cell sizes, scrolls,
 * reloads or touches it, and compares the cells the table holds with indices and positions worked
 * out by hand. Probe points are in world space: with the table's corner at (100, 100), container y
 * is world y minus 100 minus the content offset. A test that changes the source's sizes reloads
 * the table before looking at it again.
 */
#include "engine/ui/table_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui_fixture.h"

namespace engine::testing {
namespace {

using Order = TableView::VerticalFillOrder;

// The width of 100 equals the view width used with these rows, so only the vertical axis scrolls.
// `count` must not be negative, as the cast would turn it into a huge size.
std::vector<Size> rows(int count, float height) { return std::vector<Size>(static_cast<std::size_t>(count), Size{100, height}); }

class TableViewTest : public UiTest {
protected:
  // A table with its corner at (100, 100).
  TableView* makeTable(TableViewDataSource* source, Size viewSize, Order order) {
    TableView* table = TableView::create(source, viewSize);
    table->setPosition(100, 100);
    table->setVerticalFillOrder(order);
    table->setDelegate(&delegate);
    scene->addChild(table);
    // The reload comes after the order and the parent are set, so the table handed back is already
    // laid out in `order`.
    table->reloadData();
    return table;
  }

  // The index of the used cell whose rectangle holds the world point, if any.
  static std::optional<int> shownAt(TableView* table, const SizedDataSource& source, Vec2 world) {
    // Corners go through the container to world space, which brings in both the table's position
    // and its scroll offset. The view's rectangle is not consulted, so callers must pick points
    // inside it: a partly shown cell would also match a point beyond the edge.
    std::optional<int> found;
    for (int i = 0; i < static_cast<int>(source.sizes.size()); ++i) {
      TableViewCell* cell = table->cellAtIndex(i);
      if (!cell) continue;
      Vec2 corner = table->getContainer()->convertToWorldSpace(cell->getPosition());
      Size size = source.sizes[static_cast<std::size_t>(i)];
      // Half-open, so a point on the seam of two cells belongs to one of them.
      bool inside = world.x >= corner.x && world.x < corner.x + size.width && world.y >= corner.y &&
                    world.y < corner.y + size.height;
      if (inside) {
        // The loop goes on after a hit so that overlapping cells are noticed; on an overlap the
        // higher index is returned.
        EXPECT_FALSE(found) << "two cells at one point";
        found = i;
      }
    }
    return found;
  }

  // Every used cell touches the view, and is placed where its index says.
  static void expectOnlyVisibleCells(TableView* table, const SizedDataSource& source) {
    Rect view = table->getViewRect();
    for (int i = 0; i < static_cast<int>(source.sizes.size()); ++i) {
      TableViewCell* cell = table->cellAtIndex(i);
      if (!cell) continue;
      EXPECT_EQ(cell->getIdx(), i);
      EXPECT_EQ(cell->getParent(), table->getContainer());
      // This only shows that the table agrees with its own formula; the tests with literal
      // coordinates pin down the formula itself.
      EXPECT_EQ(cell->getPosition(), table->offsetFromIndex(i));
      Vec2 corner = table->getContainer()->convertToWorldSpace(cell->getPosition());
      EXPECT_TRUE(view.intersects(Rect{corner, source.sizes[static_cast<std::size_t>(i)]})) << "cell " << i;
    }
  }

  // Shared by every table a test makes, so records pile up across cases unless the test clears
  // them.
  RecordingScrollDelegate delegate;
};

TEST_F(TableViewTest, FillOrdersPutIndexZeroAtTheirEndOfTheContent) {
  // Ten rows of 50 in a 100-high view: offset (0, 0) shows the bottom of the content, the
  // minimum offset (-400) its top.
  struct Case {
    Order order;
    float offsetY;
    int bottom, top;  // index shown in the lower and the upper half of the view
  };
  // For the last case, world y 110 is container y 110 - 100 + 225 = 235, in the fifth row from the
  // bottom, which is index 5 top-down. World y 190 gives 315, the seventh row, index 3.
  const Case cases[] = {
      {Order::BottomUp, 0, 0, 1},
      {Order::BottomUp, -400, 8, 9},
      {Order::TopDown, 0, 9, 8},
      {Order::TopDown, -400, 1, 0},
      {Order::TopDown, -225, 5, 3},
  };
  for (const Case& c : cases) {
    SizedDataSource source(rows(10, 50));
    TableView* table = makeTable(&source, Size{100, 100}, c.order);
    EXPECT_EQ(table->minContainerOffset(), (Vec2{0, -400}));
    table->setContentOffset({0, c.offsetY});
    EXPECT_EQ(shownAt(table, source, {150, 110}), c.bottom) << c.offsetY;
    EXPECT_EQ(shownAt(table, source, {150, 190}), c.top) << c.offsetY;
    expectOnlyVisibleCells(table, source);
    // Two rows fill the view when the offset lines up with them. At -225 the view spans container
    // y 225 to 325 and cuts the rows starting at 200, 250 and 300, hence three.
    EXPECT_LE(table->getUsedCellCount(), 3u);
    // The next case puts its table at the same corner, so this one has to leave the scene first.
    table->removeFromParent();
  }
}

TEST_F(TableViewTest, AReloadedVerticalTableStartsAtItsTop) {
  struct Case {
    Order order;
    int top;
  };
  for (const Case& c : {Case{Order::TopDown, 0}, Case{Order::BottomUp, 9}}) {
    SizedDataSource source(rows(10, 50));
    TableView* table = makeTable(&source, Size{100, 100}, c.order);
    EXPECT_EQ(table->getContentOffset(), (Vec2{0, -400}));
    EXPECT_EQ(shownAt(table, source, {150, 190}), c.top);
    // Scrolls away from the start so that the reload has an offset to undo.
    table->setContentOffset({0, -100});
    table->reloadData();  // back to the start
    EXPECT_EQ(table->getContentOffset(), (Vec2{0, -400}));
    table->removeFromParent();
  }
}

TEST_F(TableViewTest, CellsOfDifferentSizesAreLaidOutEndToEnd) {
  // Heights 30, 70, 20, 100, 50: 270 in a 300-high view, so the content rests at the view's top.
  struct Case {
    Order order;
    std::vector<float> y;                                // container y of each cell's corner
    std::vector<std::pair<float, int>> indexAtY;         // container y -> index (-1: none)
  };
  // Bottom-up corners are running sums of the heights; top-down ones count down from 270, so index
  // 0 sits at 270 - 30 = 240. A point before the first cell gives index 0, one past the last gives
  // -1, and "before" is below the content in one order and above it in the other.
  const Case cases[] = {
      {Order::BottomUp, {0, 30, 100, 120, 220}, {{10, 0}, {50, 1}, {110, 2}, {200, 3}, {250, 4}, {-5, 0}, {280, -1}}},
      {Order::TopDown, {240, 170, 150, 50, 0}, {{260, 0}, {200, 1}, {160, 2}, {100, 3}, {10, 4}, {300, 0}, {-10, -1}}},
  };
  for (const Case& c : cases) {
    SizedDataSource source({{100, 30}, {100, 70}, {100, 20}, {100, 100}, {100, 50}});
    TableView* table = makeTable(&source, Size{100, 300}, c.order);
    EXPECT_EQ(table->getContentSize(), (Size{100, 270}));
    EXPECT_EQ(table->getContentOffset(), (Vec2{0, 30}));
    ASSERT_EQ(table->getUsedCellCount(), 5u);
    for (int i = 0; i < 5; ++i) {
      ASSERT_NE(table->cellAtIndex(i), nullptr);
      EXPECT_EQ(table->cellAtIndex(i)->getPositionY(), c.y[static_cast<std::size_t>(i)]) << i;
    }
    for (const auto& [y, index] : c.indexAtY) EXPECT_EQ(table->indexFromOffset({50, y}), index) << y;
    table->removeFromParent();
  }
}

TEST_F(TableViewTest, HorizontalTablesRunFromTheLeft) {
  SizedDataSource source({{40, 100}, {60, 100}, {80, 100}, {40, 100}});
  // Built without makeTable, so it stays at the scene's origin and has no delegate.
  TableView* table = TableView::create(&source, Size{100, 100});
  table->setDirection(ScrollView::Direction::Horizontal);
  scene->addChild(table);
  table->reloadData();
  EXPECT_EQ(table->getContentSize(), (Size{220, 100}));
  EXPECT_EQ(table->getContentOffset(), (Vec2{0, 0}));
  // Cells 0 and 1 fill x 0 to 100 exactly; cell 2 starts at 100 and is not used yet.
  EXPECT_EQ(table->getUsedCellCount(), 2u);
  EXPECT_EQ(table->cellAtIndex(1)->getPosition(), (Vec2{40, 0}));
  table->setContentOffset(table->minContainerOffset());  // -120: cells 2 and 3
  EXPECT_EQ(table->cellAtIndex(0), nullptr);
  EXPECT_EQ(table->cellAtIndex(3)->getPosition(), (Vec2{180, 0}));
}

TEST_F(TableViewTest, ReuseKeepsTheCellCountBoundedUnderALongScroll) {
  SizedDataSource source(rows(1000, 40));
  TableView* table = makeTable(&source, Size{100, 200}, Order::TopDown);
  float min = table->minContainerOffset().y;
  std::size_t mostUsed = 0;
  // Steps of 13 do not divide the row height of 40, so rows get cut at many different places. The
  // loop starts at -39800 and its last offset is -7.
  for (float y = min; y <= 0; y += 13) {
    table->setContentOffset({0, y});
    mostUsed = std::max(mostUsed, table->getUsedCellCount());
    // The probes lie one unit inside the view's edges, at 100 and 300, where a cell recycled too
    // early or added too late would leave a gap.
    ASSERT_TRUE(shownAt(table, source, {150, 101}).has_value()) << y;
    ASSERT_TRUE(shownAt(table, source, {150, 299}).has_value()) << y;
  }
  expectOnlyVisibleCells(table, source);
  EXPECT_LE(mostUsed, 7u);  // five rows fit, plus two partly shown
  EXPECT_LE(source.made, 8);
  // Each cell ever made is either used or free, so none was lost on the way.
  EXPECT_EQ(table->getUsedCellCount() + table->getFreeCellCount(), static_cast<std::size_t>(source.made));

  // A jump to the far end recycles every used cell at once.
  table->setContentOffset({0, min});
  EXPECT_EQ(shownAt(table, source, {150, 299}), 0);
  EXPECT_EQ(table->getUsedCellCount() + table->getFreeCellCount(), static_cast<std::size_t>(source.made));
}

TEST_F(TableViewTest, ReloadSendsUsedCellsBackForReuse) {
  SizedDataSource source(rows(10, 50));
  TableView* table = makeTable(&source, Size{100, 100}, Order::TopDown);
  std::size_t used = table->getUsedCellCount();
  int made = source.made;
  source.sizes = rows(2, 50);
  table->reloadData();
  EXPECT_EQ(source.made, made);  // the new cells came from the free list
  EXPECT_EQ(table->getContentSize(), (Size{100, 100}));
  EXPECT_EQ(table->getUsedCellCount(), 2u);
  // Shrinking to two rows must neither drop nor add cells: the surplus stays in the free list.
  EXPECT_EQ(table->getUsedCellCount() + table->getFreeCellCount(), used);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(table->cellAtIndex(i)->getIdx(), i);
  EXPECT_EQ(table->cellAtIndex(2), nullptr);

  source.sizes.clear();
  table->reloadData();
  EXPECT_EQ(table->getUsedCellCount(), 0u);
  // Freed cells also leave the container, not just the used list.
  EXPECT_EQ(table->getContainer()->getChildrenCount(), 0u);
  // A freed cell is reset and can be taken out of the free list.
  TableViewCell* cell = table->dequeueCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->getIdx(), TableViewCell::kInvalidIndex);
  EXPECT_EQ(table->getFreeCellCount(), used - 1);
}

TEST_F(TableViewTest, UpdateCellAtIndexAsksTheDataSourceAgain) {
  SizedDataSource source(rows(10, 50));
  TableView* table = makeTable(&source, Size{100, 100}, Order::TopDown);
  // The reference keeps the old cell readable below, whatever the table does with it.
  RefPtr<TableViewCell> before(table->cellAtIndex(1));
  table->updateCellAtIndex(1);
  TableViewCell* after = table->cellAtIndex(1);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->getPosition(), table->offsetFromIndex(1));
  // The source may be handed the same cell back or a different one. Both are accepted: a reused
  // cell carries index 1 again, a replaced one must have been reset.
  EXPECT_EQ(before->getIdx(), after == before.get() ? 1 : TableViewCell::kInvalidIndex);
  std::size_t used = table->getUsedCellCount();
  table->updateCellAtIndex(10);  // outside the count: ignored
  table->updateCellAtIndex(-1);
  EXPECT_EQ(table->getUsedCellCount(), used);
}

TEST_F(TableViewTest, ATapTouchesTheCellUnderItAndADragDoesNot) {
  // Top-down rows of 50 at the start: index 0 spans world y 150-200, index 1 100-150.
  struct Step {
    char kind;  // d down, m move, u up, c cancel
    Vec2 at;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> touched;
  };
  // A move of (2, 6) still counts as a tap, while one of 15 makes a drag, and returning to the
  // start does not turn it back into a tap. In "lifted off the view" the finger moves only 5 but
  // ends at y 98, below the view's edge at 100.
  const Case cases[] = {
      {"tap top", {{'d', {150, 175}}, {'u', {150, 175}}}, {0}},
      {"tap lower", {{'d', {150, 125}}, {'u', {150, 125}}}, {1}},
      {"wobble", {{'d', {150, 125}}, {'m', {152, 131}}, {'u', {152, 131}}}, {1}},
      {"drag", {{'d', {150, 125}}, {'m', {150, 140}}, {'m', {150, 160}}, {'u', {150, 160}}}, {}},
      {"drag back", {{'d', {150, 125}}, {'m', {150, 140}}, {'m', {150, 125}}, {'u', {150, 125}}}, {}},
      {"cancel", {{'d', {150, 125}}, {'c', {150, 125}}}, {}},
      {"lifted off the view", {{'d', {150, 103}}, {'m', {150, 98}}, {'u', {150, 98}}}, {}},
      {"outside", {{'d', {250, 125}}, {'u', {250, 125}}}, {}},
  };
  for (const Case& c : cases) {
    SizedDataSource source(rows(10, 50));
    TableView* table = makeTable(&source, Size{100, 100}, Order::TopDown);
    delegate.touched.clear();
    for (const Step& s : c.steps) {
      if (s.kind == 'd') down(s.at);
      if (s.kind == 'm') move(s.at);
      if (s.kind == 'u') up(s.at);
      if (s.kind == 'c') cancel(s.at);
    }
    EXPECT_EQ(delegate.touched, c.touched) << c.name;
    frames(60);  // let any momentum run out before the next table
    table->removeFromParent();
  }
}

TEST_F(TableViewTest, TheTableDelegateHearsEveryScroll) {
  SizedDataSource source(rows(10, 50));
  TableView* table = makeTable(&source, Size{100, 100}, Order::TopDown);
  // Forgets what the setup recorded, so the last offset can only come from the animation.
  delegate.offsets.clear();
  table->setContentOffsetInDuration({0, 0}, 0.2f);
  // At 1/60 second a frame, 0.2 seconds take 12 frames; 20 leave a margin.
  frames(20);
  ASSERT_FALSE(delegate.offsets.empty());
  EXPECT_EQ(delegate.offsets.back(), (Vec2{0, 0}));
  EXPECT_EQ(shownAt(table, source, {150, 110}), 9);  // the cells followed the animation
}

TEST_F(TableViewTest, AnEmptyTableMakesNoCells) {
  SizedDataSource source({});
  TableView* table = makeTable(&source, Size{100, 100}, Order::TopDown);
  EXPECT_EQ(table->getUsedCellCount(), 0u);
  EXPECT_EQ(source.made, 0);
  // With no cells even offset 0 has no index, unlike a filled table, where points before the first
  // cell give 0.
  EXPECT_EQ(table->indexFromOffset({0, 0}), TableViewCell::kInvalidIndex);
  down({150, 150});
  up({150, 150});
  EXPECT_TRUE(delegate.touched.empty());
}

}  // namespace
}  // namespace engine::testing
