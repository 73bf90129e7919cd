#pragma once
// A button: pressing it calls the methods bound to it in the scene.

#include <vector>

#include "platform/core/binding.h"
#include "platform/core/engine.h"
#include "platform/core/enabled_field.h"

namespace engine {

class Button : public Component {
 public:
  /// Whether the button responds to touches.
  bool interactable = true;
  /// Methods called, in order, when the button is pressed.
  std::vector<MethodBinding> onClick;

  /// Active in the hierarchy, enabled and interactable.
  bool pressable() const { return isActiveAndEnabled() && interactable; }
  /// Calls the bound methods when pressable; false when the press is refused.
  bool press();

  static void describe(TypeBuilder<Button>& t);

 private:
  EnabledField enabledField_{*this};
};

}  // namespace engine
