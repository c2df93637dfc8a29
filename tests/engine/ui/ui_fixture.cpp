/*
 * Runs the director by hand for the tests: a scene is started in it, then frames and touches reach
 * it only when a test asks. The recorders keep events in call order for later checks.
 */
#include "ui_fixture.h"

#include "engine/app/director.h"
#include "engine/events/event_dispatcher.h"

namespace engine::testing {

void UiTest::SetUp() {
  Director* director = Director::getInstance();
  scene = Scene::create();
  director->runWithScene(scene);
  director->runFrame(0, nullptr);
}

void UiTest::TearDown() {
  // The pool is drained after the director is gone, so objects autoreleased during its shutdown do
  // not outlive the test.
  Director::destroyInstance();
  AutoreleasePool::current().drain();
}

void UiTest::frame(float dt) { Director::getInstance()->runFrame(dt, nullptr); }

void UiTest::frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

void UiTest::down(Vec2 p, int id) { Director::getInstance()->getEventDispatcher()->touchesBegan(id, p); }
void UiTest::move(Vec2 p, int id) { Director::getInstance()->getEventDispatcher()->touchesMoved(id, p); }
void UiTest::up(Vec2 p, int id) { Director::getInstance()->getEventDispatcher()->touchesEnded(id, p); }
void UiTest::cancel(Vec2 p, int id) { Director::getInstance()->getEventDispatcher()->touchesCancelled(id, p); }

void RecordingScrollDelegate::scrollViewDidScroll(ScrollView* view) {
  log.push_back("scroll");
  // A list shared with a CountingScrollView shows how scrolls and stops interleave.
  if (shared) shared->push_back("scroll");
  offsets.push_back(view->getContentOffset());
}

CountingScrollView* CountingScrollView::create(Size viewSize, Size contentSize) {
  auto* view = new CountingScrollView();
  view->init(viewSize, nullptr);
  view->setContentSize(contentSize);
  return autoreleased(view);
}

void CountingScrollView::onScrollStoped() {
  ++stops;
  if (log) log->push_back("stop");
}

TableViewCell* SizedDataSource::tableCellAtIndex(TableView* table, int) {
  // `made` grows only when the free list is empty, which lets tests measure reuse.
  if (TableViewCell* cell = table->dequeueCell()) return cell;
  ++made;
  return TableViewCell::create();
}

void ClipRecorder::pushClip(const Rect& worldRect) {
  clips.push_back(worldRect);
  ++depth;
}

void ClipRecorder::popClip() {
  --depth;
  // Catches a pop without a push; a push left open shows as a positive `depth`.
  EXPECT_GE(depth, 0);
}

}  // namespace engine::testing
