/*
 * Adds the touch-controls module unless the engine already has one, so its state survives a
 * repeated call, then registers the button and stick types.
 */
#include "platform/packages/touchcontrols/install.h"

#include "platform/packages/touchcontrols/touch_button.h"
#include "platform/packages/touchcontrols/touch_controls.h"
#include "platform/packages/touchcontrols/touch_stick.h"

namespace engine {

void installTouchControls(Engine& engine) {
  if (!engine.module<TouchControls>()) engine.addModule(std::make_unique<TouchControls>());
  engine.types().add<TouchButton>();
  engine.types().add<TouchStick>();
}

}  // namespace engine
