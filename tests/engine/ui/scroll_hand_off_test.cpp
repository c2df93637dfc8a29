#include "engine/ui/scroll_hand_off.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/events/event_listener_touch.h"
#include "engine/events/touch.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

enum class Mode { Claim, ClaimWithHandOff, Share };

// Every cell carries a button over its whole area with its own listener. A claiming button logs
// "press", "release" (its action) and "cancel"; a sharing one fires ("release") on touch-down and
// answers false, as the game's share mode does.
class ButtonCells : public SizedDataSource {
public:
  ButtonCells(Mode buttonMode, std::vector<std::string>* eventLog)
      : SizedDataSource(std::vector<Size>(10, Size{100, 50})), mode(buttonMode), log(eventLog) {}

  TableViewCell* tableCellAtIndex(TableView* table, int index) override {
    if (TableViewCell* cell = table->dequeueCell()) return cell;
    TableViewCell* cell = SizedDataSource::tableCellAtIndex(table, index);
    Node* button = Node::create();
    button->setContentSize({100, 50});
    cell->addChild(button);
    auto* listener = EventListenerTouchOneByOne::create();
    std::vector<std::string>* events = log;
    Mode buttonMode = mode;
    listener->onTouchBegan = [button, events, buttonMode](Touch* touch) {
      Vec2 p = button->convertToNodeSpace(touch->getLocation());
      if (!Rect{0, 0, 100, 50}.containsPoint(p)) return false;
      if (buttonMode == Mode::Share) {
        events->push_back("release");
        return false;
      }
      events->push_back("press");
      return true;
    };
    listener->onTouchMoved = [events](Touch*) { events->push_back("move"); };
    listener->onTouchEnded = [events](Touch*) { events->push_back("release"); };
    listener->onTouchCancelled = [events](Touch*) { events->push_back("cancel"); };
    if (buttonMode == Mode::ClaimWithHandOff) handOffDragsToScrollView(listener);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    return cell;
  }

  Mode mode;
  std::vector<std::string>* log;
};

class ScrollHandOffTest : public UiTest {
protected:
  TableView* makeTable(ButtonCells* source) {
    TableView* table = TableView::create(source, Size{100, 100});
    table->setPosition(100, 100);
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    table->setDelegate(&delegate);
    scene->addChild(table);
    table->reloadData();
    return table;
  }

  RecordingScrollDelegate delegate;
  std::vector<std::string> events;
};

TEST_F(ScrollHandOffTest, WhoGetsTheTouchDependsOnTheButtonMode) {
  // Down on cell 1's button (world y 100-150 at the start), then either lifted in place or
  // dragged 40 points up.
  struct Case {
    Mode mode;
    bool drag;
    std::vector<std::string> buttonEvents;
    bool tableScrolled;
    std::vector<int> cellsTouched;
  };
  const Case cases[] = {
      {Mode::Claim, false, {"press", "release"}, false, {}},
      {Mode::Claim, true, {"press", "move", "move", "release"}, false, {}},
      {Mode::ClaimWithHandOff, false, {"press", "release"}, false, {}},
      {Mode::ClaimWithHandOff, true, {"press", "cancel"}, true, {}},
      {Mode::Share, false, {"release"}, false, {1}},
      {Mode::Share, true, {"release"}, true, {}},
  };
  for (const Case& c : cases) {
    ButtonCells source(c.mode, &events);
    TableView* table = makeTable(&source);
    events.clear();
    delegate.touched.clear();
    Vec2 start = table->getContentOffset();
    down({150, 110});
    if (c.drag) {
      move({150, 120});
      move({150, 150});
      up({150, 150});
    } else {
      up({150, 110});
    }
    EXPECT_EQ(events, c.buttonEvents) << static_cast<int>(c.mode) << c.drag;
    EXPECT_EQ(table->getContentOffset() != start, c.tableScrolled) << static_cast<int>(c.mode) << c.drag;
    EXPECT_EQ(delegate.touched, c.cellsTouched) << static_cast<int>(c.mode) << c.drag;
    EXPECT_FALSE(table->dragging());
    frames(90);
    table->removeFromParent();
  }
}

TEST_F(ScrollHandOffTest, AHandedDragFollowsTheFingerAndEndsWithMomentum) {
  ButtonCells source(Mode::ClaimWithHandOff, &events);
  TableView* table = makeTable(&source);
  Vec2 start = table->getContentOffset();
  down({150, 110});
  move({150, 119});  // past the threshold: the table takes over without a jump
  EXPECT_TRUE(table->dragging());
  EXPECT_TRUE(table->isTouchMoved());
  EXPECT_EQ(table->getContentOffset(), start);
  move({150, 139});
  EXPECT_EQ(table->getContentOffset(), (start + Vec2{0, 20}));
  up({150, 139});
  EXPECT_FALSE(table->dragging());
  EXPECT_TRUE(table->isDecelerating());
}

TEST_F(ScrollHandOffTest, AHandedDragEndsAsLiftedWhenItsCellIsRecycled) {
  // The finger keeps its cell in view while it drags; only a jump of the offset made by the
  // owner during the drag can take the cell away, and with it the button's listener.
  ButtonCells source(Mode::ClaimWithHandOff, &events);
  TableView* table = makeTable(&source);
  down({150, 110});  // cell 1
  move({150, 120});
  ASSERT_TRUE(table->dragging());
  table->setContentOffset({0, 0});  // shows cells 8 and 9
  EXPECT_EQ(table->cellAtIndex(1), nullptr);
  EXPECT_FALSE(table->dragging());
  EXPECT_TRUE(table->isDecelerating());
  up({150, 120});  // reaches nobody
  frames(30);
  down({150, 150});  // a button claims it; the drag is handed over again
  move({150, 160});
  EXPECT_TRUE(table->dragging());
  up({150, 160});
}

}  // namespace
}  // namespace engine::testing
