/*
 * Creates cells already autoreleased, so the caller has no reference to release.
 */
#include "engine/ui/table_view_cell.h"

namespace engine {

TableViewCell* TableViewCell::create() {
  return autoreleased(new TableViewCell());
}

}  // namespace engine
