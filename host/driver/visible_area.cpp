/*
 * Asks the director for its current visible origin and size at each call, caching nothing.
 */
#include "host/driver/visible_area.h"

#include "engine/app/director.h"

namespace host {

VisibleArea VisibleArea::current() {
  const engine::Director* director = engine::Director::getInstance();
  return {director->getVisibleOrigin(), director->getVisibleSize()};
}

}  // namespace host
