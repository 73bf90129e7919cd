#include "platform/ui/button.h"

namespace engine {

bool Button::press() {
  if (!pressable()) return false;
  // A copy: a bound method may change this button's bindings or destroy it.
  const std::vector<MethodBinding> bindings = onClick;
  callAll(bindings);
  return true;
}

void Button::describe(TypeBuilder<Button>& t) {
  t.name("Button")
      .field("enabled", &Button::enabledField_)
      .field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick)
      .method("press", &Button::press);
}

}  // namespace engine
