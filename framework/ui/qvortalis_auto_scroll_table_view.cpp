/*
 * Runs a cycle of waiting and scrolling on top of the engine's table view. begainAutoScroll queues
 * the wait, whose callback startScrollAnimation moves the content to the end; an accepted touch
 * halts both, and its end or cancellation queues a new wait if startScroll_ is set.
 */
#include "framework/ui/qvortalis_auto_scroll_table_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/composite_actions.h"

QvortalisAutoScrollTableView* QvortalisAutoScrollTableView::getAutoScrollView(engine::TableViewDataSource* dataSource,
                                                                             engine::Size viewSize) {
  auto* table = new QvortalisAutoScrollTableView();
  table->initTable(dataSource, viewSize);
  table->reloadData();
  return engine::autoreleased(table);
}

void QvortalisAutoScrollTableView::halt() {
  stopAllActions();
  getContainer()->stopAllActions();
  unscheduleAllCallbacks();
}

bool QvortalisAutoScrollTableView::onTouchBegan(engine::Touch* touch) {
  // A touch the base class refuses leaves the scroll running.
  if (!TableView::onTouchBegan(touch)) return false;
  halt();
  return true;
}

void QvortalisAutoScrollTableView::onTouchEnded(engine::Touch* touch) {
  if (startScroll_) begainAutoScroll();
  TableView::onTouchEnded(touch);
}

void QvortalisAutoScrollTableView::onTouchCancelled(engine::Touch* touch) {
  if (startScroll_) begainAutoScroll();
  TableView::onTouchCancelled(touch);
}

void QvortalisAutoScrollTableView::begainAutoScroll() {
  startScroll_ = true;
  // Drops a wait still pending, so repeated calls restart the delay instead of stacking scrolls.
  stopAllActions();
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(delayTime_), engine::CallFunc::create([this] { startScrollAnimation(); })}));
}

void QvortalisAutoScrollTableView::startScrollAnimation() {
  const float low = minContainerOffset().y;
  const float high = maxContainerOffset().y;
  const float current = getContentOffset().y;
  const float span = high - low;
  // Also keeps the division below away from a zero span.
  if (span <= 0 || current >= high) return;
  // The end of the list is offset 0; the pace is that of the first run, whole list in 30 s.
  const float duration = kWholeListTime * (high - std::max(current, low)) / span;
  // With low -600, high 0 and current -200, 200 of 600 remain, giving 10 seconds.
  setContentOffsetInDuration({0, high}, duration);
}
