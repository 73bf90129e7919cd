/*
 * Passes pointer presses on a screen button to the shared touch controls under the button's name,
 * and releases it when the component is disabled.
 */
#include "platform/packages/touchcontrols/touch_button.h"

#include "platform/packages/touchcontrols/touch_controls.h"

namespace engine {

void TouchButton::onPointerEvent(EventTriggerType type, const PointerEventData&) {
  if (type == EventTriggerType::Drag || buttonName.empty()) return;
  // Apart from drags, which are ignored, anything but a press releases the button.
  held_ = type == EventTriggerType::PointerDown;
  touchControls().setButton(buttonName, held_);
}

void TouchButton::onDisable() {
  if (!held_) return;
  held_ = false;
  touchControls().setButton(buttonName, false);
}

void TouchButton::describe(TypeBuilder<TouchButton>& t) {
  t.name("TouchButton").field("buttonName", &TouchButton::buttonName);
}

}  // namespace engine
