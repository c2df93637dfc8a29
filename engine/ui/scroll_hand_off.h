#pragma once
// Hand-off of a drag from a widget inside a scroll view to the scroll view.
//
// The dispatcher gives each touch to the one listener that claims it, front-most first, and keeps
// that claim until the finger is lifted: a button inside a table cell that claims a touch-down
// would keep the table from scrolling when the finger starts there. The dispatcher has no way to
// move a claim, so the hand-off happens inside the widget's listener instead:
//
//   handOffDragsToScrollView(listener) wraps the listener's callbacks (set them first). Its
//   touch-down is unchanged. When a claimed finger has travelled past the scroll view's move
//   threshold along its direction, the nearest scroll view above the listener's node adopts the
//   touch (ScrollView::adoptDraggedTouch); if it accepts, the widget gets its cancel (the press is
//   dropped) and from then on the moves, the lift and a cancel of that touch go to the scroll view,
//   which drags, and starts momentum on the lift, as if it had claimed the touch itself. A tap, or
//   a small wobble within the threshold, stays the widget's.
//
// The scroll view is looked up at every phase (no pointer is kept), so the wrapper is safe when
// the widget moves to another view or the view goes away. If the widget's cell is recycled by a
// table while the drag is handed over, the table ends the drag as if the finger were lifted
// (the widget's listener no longer receives the touch once it is out of the scene).
//
// Widgets in share mode (they fire on touch-down and answer false) need none of this: the touch
// goes on to the scroll view's own listener at once.

namespace engine {

class EventListenerTouchOneByOne;

void handOffDragsToScrollView(EventListenerTouchOneByOne* listener);

}  // namespace engine
