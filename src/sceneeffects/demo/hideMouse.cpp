/*
 * Turns the cursor off once, in start(); nothing here turns it on again.
 */
#include "sceneeffects/demo/hideMouse.h"

#include "platform/input/input.h"

namespace sceneeffects {

void hideMouse::start() {
  engine::input().setCursorVisible(false);
}

void hideMouse::describe(engine::TypeBuilder<hideMouse>& t) {
  t.name("hideMouse");
}

}  // namespace sceneeffects
