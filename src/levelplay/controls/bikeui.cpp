/*
 * Registers the marker component under its name, with no fields or methods.
 */
#include "levelplay/controls/bikeui.h"

namespace levelplay {

void bikeui::describe(engine::TypeBuilder<bikeui>& t) {
  t.name("bikeui");
}

}  // namespace levelplay
