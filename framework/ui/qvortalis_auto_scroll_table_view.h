#pragma once
// A vertical table that scrolls through its cells by itself, as film credits roll.
//
// Once `begainAutoScroll()` has run, the table waits the delay time (5 s at creation) and then
// scrolls to the end of its list: from its start, 30 seconds to offset (0, 0). A finger on the
// table halts a running scroll where it is; lifting it starts the wait-then-scroll cycle again,
// from wherever the list then stands, at the same pace as the first run (the whole list in 30 s),
// so a restarted scroll always continues to the end. Main thread only.

#include "engine/ui/table_view.h"

class QvortalisAutoScrollTableView : public engine::TableView {
public:
  static constexpr float kDefaultDelay = 5.0f;
  static constexpr float kWholeListTime = 30.0f;

  // A new table (autoreleased) over `viewSize`, cells laid out at once.
  static QvortalisAutoScrollTableView* getAutoScrollView(engine::TableViewDataSource* dataSource, engine::Size viewSize);

  void begainAutoScroll();
  void startScrollAnimation();
  float getDelayTime() const { return delayTime_; }
  void setDelayTime(float seconds) { delayTime_ = seconds; }
  bool getStartScroll() const { return startScroll_; }
  void setStartScroll(bool start) { startScroll_ = start; }

  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;

protected:
  QvortalisAutoScrollTableView() = default;
  ~QvortalisAutoScrollTableView() override = default;

private:
  void halt();

  float delayTime_ = kDefaultDelay;
  bool startScroll_ = false;
};
