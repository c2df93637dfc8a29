/*
 * Drives the horizontal in-app list through its own calls and through simulated touches, then
 * reads back its cells, content offset and zoomed index. Glides take time, so the tests advance
 * frames with runFor before they check where the list came to rest. The content offset turns more
 * negative as the list moves forward: cell 0 is in the middle at 0, cell 2 at -190. The fixture's
 * delegate counts the cells it makes, which tells reuse apart from fresh creation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/label.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "in_app_list_fixture.h"

namespace gt_testing {
namespace {

using InAppView = InAppListTest;

// The x offset at which cell `index` sits in the middle (cells 95 wide).
float centredOffset(int index) { return -95.0f * static_cast<float>(index); }

TEST_F(InAppView, AnEmptyListMakesNoCellsAndIgnoresScrolling) {
  QvortalisCustomInAppView* view = makeList(0);
  EXPECT_EQ(view->getContentSize(), engine::Size{});
  view->setContentOffset({-50, 0});
  view->scrollViewDidScroll(view);
  EXPECT_EQ(delegate.made, 0);
  EXPECT_TRUE(view->getUsedCells().empty());
  EXPECT_EQ(view->getZoomedIndex(), QvortalisCustomInAppView::kInvalidIndex);
}

TEST_F(InAppView, CellsGrowAndBrightenTowardsTheMiddle) {
  QvortalisCustomInAppView* view = makeList(5);
  struct Row {
    float distance;  // of cell 1's centre from the middle, in cell widths
    float scale;
    int opacity;
  };
  // Inside one cell width the scales fit 1.105 - 0.1 * distance, so 0.5 gives 1.055; at a full
  // width the scale is exactly 1, not 1.005. The opacities fit 153 plus 102 for each 0.01 of scale
  // above 1, capped at 255: a scale of 1.006 gives 153 + 61 = 214, and 1.01 already reaches the
  // cap.
  const Row rows[] = {{0.0f, 1.105f, 255}, {0.5f, 1.055f, 255}, {0.95f, 1.01f, 255}, {0.99f, 1.006f, 214}, {1.0f, 1.0f, 153}, {1.5f, 1.0f, 153}};
  for (const Row& row : rows) {
    // Distance 0.5 gives -95 + 47.5 = -47.5. The last row gives +47.5, an offset before the list's
    // start, so it is set directly rather than dragged to.
    view->setContentOffset({centredOffset(1) + 95.0f * row.distance, 0});
    QvortalisCustomInAppCell* cell = view->cellAtIndex(1);
    ASSERT_NE(cell, nullptr) << row.distance;
    EXPECT_NEAR(cell->getScaleX(), row.scale, 1e-3f) << row.distance;
    EXPECT_NEAR(cell->getOpacity(), row.opacity, 1) << row.distance;
  }
}

TEST_F(InAppView, MovingToAnEntryGlidesItToTheMiddleAndOnlyItsButtonTakesTaps) {
  delegate.kind = CELL_PANEL_GUN;
  shop.unlocked = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  QvortalisCustomInAppView* view = makeList(11, {400, 200}, {50, 100});
  view->moveToIndex(2);
  EXPECT_TRUE(view->isGliding());
  // Long enough for a whole glide; the side-cell tap test finds one still under way after 0.1 s.
  runFor(0.25f);
  EXPECT_FALSE(view->isGliding());
  EXPECT_EQ(view->getZoomedIndex(), 2);
  EXPECT_NEAR(view->getContentOffset().x, centredOffset(2), 0.01f);
  for (QvortalisCustomInAppCell* cell : view->getUsedCells()) {
    const bool middle = cell->getIdx() == 2;
    EXPECT_EQ(cell->getOpacity(), middle ? 255 : 153) << cell->getIdx();
    EXPECT_EQ(cell->isSelected(), middle) << cell->getIdx();
    EXPECT_EQ(cell->getCostBtn()->getUserInteractionEnable(), middle) << cell->getIdx();
  }
}

TEST_F(InAppView, ATapOnASideCellGlidesItToTheMiddleAndATapOnTheMiddleMovesNothing) {
  QvortalisCustomInAppView* view = makeList(5);
  runFor(0.1f);
  ASSERT_EQ(view->getZoomedIndex(), 0);
  tapAt(cellCentre(view->cellAtIndex(1)));
  runFor(0.1f);
  // The offset falls from 0 to -95, so a value above -95 means the cell has not arrived yet.
  EXPECT_GT(view->getContentOffset().x, centredOffset(1)) << "still gliding after 0.1 s";
  runFor(0.15f);
  EXPECT_NEAR(view->getContentOffset().x, centredOffset(1), 0.01f);
  EXPECT_EQ(view->getZoomedIndex(), 1);

  // The centre is worked out again because cell 1 has moved to the middle since the first tap.
  tapAt(cellCentre(view->cellAtIndex(1)));
  runFor(0.3f);
  EXPECT_NEAR(view->getContentOffset().x, centredOffset(1), 0.01f);
  EXPECT_EQ(view->getZoomedIndex(), 1);
}

TEST_F(InAppView, ADragSettlesOnTheCellNearestTheMiddle) {
  QvortalisCustomInAppView* view = makeList(8);
  // A drag of 150 is about 1.6 cells of 95, not a whole number, so the list has to settle by
  // itself.
  drag({300, 130}, {-150, 0}, 6);
  runFor(2.0f);
  const int zoomed = view->getZoomedIndex();
  EXPECT_GT(zoomed, 0);
  EXPECT_FALSE(view->isGliding());
  EXPECT_NEAR(view->getContentOffset().x, centredOffset(zoomed), 0.01f);
  EXPECT_EQ(view->cellAtIndex(zoomed)->getOpacity(), 255);
}

TEST_F(InAppView, InTutorialModeOnlyTheSecondCellTakesTouchesAndDraggingDoesNothing) {
  QvortalisCustomInAppView* view = makeList(5);
  view->setForTutorial(true);
  view->moveToIndex(1);
  runFor(0.25f);
  // Read after the glide has ended; an offset taken midway would differ from the final one even
  // with no drag.
  const engine::Vec2 rest = view->getContentOffset();
  tapAt(cellCentre(view->cellAtIndex(2)));
  runFor(0.3f);
  EXPECT_EQ(view->getZoomedIndex(), 1);
  // Starts on the one cell that accepts touches, so a still list shows that dragging itself is
  // off.
  drag(cellCentre(view->cellAtIndex(1)), {-150, 0}, 6);
  runFor(0.5f);
  EXPECT_EQ(view->getContentOffset(), rest);
  EXPECT_EQ(view->getZoomedIndex(), 1);
}

TEST_F(InAppView, WithoutUserInteractionNoTouchMovesTheList) {
  QvortalisCustomInAppView* view = makeList(5);
  runFor(0.1f);
  view->setUserInteraction(false);
  tapAt(cellCentre(view->cellAtIndex(1)));
  drag({300, 130}, {-150, 0}, 6);
  runFor(0.5f);
  EXPECT_EQ(view->getZoomedIndex(), 0);
  EXPECT_EQ(view->getContentOffset().x, 0);
}

TEST_F(InAppView, ALongStripKeepsOnlyTheCellsInSightAndReusesThem) {
  QvortalisCustomInAppView* view = makeList(60);
  for (int index : {10, 30, 59, 5}) {
    view->moveToIndex(index);
    runFor(0.25f);
  }
  // Five cells are the middle one, index 5, and two on each side, 3 to 7.
  EXPECT_LE(view->getUsedCells().size(), 5u);
  EXPECT_LE(delegate.made, 10);
  for (QvortalisCustomInAppCell* cell : view->getUsedCells()) EXPECT_LE(std::abs(cell->getIdx() - 5), 2);
}

TEST_F(InAppView, StageCellsReadDefaultThenTheCheckpointStages) {
  shop.checkpoints = {1, 5, 10};
  QvortalisCustomInAppView* view = makeList(3, {400, 60});
  // The first checkpoint is stage 1, which reads "Default" instead of "Stage 1".
  EXPECT_EQ(view->cellAtIndex(0)->getTitleLabel()->getString(), "Default");
  EXPECT_EQ(view->cellAtIndex(1)->getTitleLabel()->getString(), "Stage 5");
  EXPECT_EQ(view->cellAtIndex(2)->getTitleLabel()->getString(), "Stage 10");
  EXPECT_EQ(view->cellAtIndex(2)->getContentSize(), QvortalisCustomInAppCell::kStageCellSize);
}

}  // namespace
}  // namespace gt_testing
