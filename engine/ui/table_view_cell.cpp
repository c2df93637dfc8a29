#include "engine/ui/table_view_cell.h"

namespace engine {

TableViewCell* TableViewCell::create() {
  auto* cell = new TableViewCell();
  cell->autorelease();
  return cell;
}

}  // namespace engine
