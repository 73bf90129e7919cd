#pragma once
// An on-screen button of the touch-controls package: held while a pointer is down on it.

#include <string>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/pointer_events.h"

namespace engine {

class TouchButton : public Component, public PointerHandler {
 public:
  /// The touch-controls button it holds ("Fire", "Jump", ...).
  std::string buttonName;

  void onPointerEvent(EventTriggerType type, const PointerEventData& event) override;
  /// A button that goes away while held is released.
  void onDisable() override;
  static void describe(TypeBuilder<TouchButton>& t);

 private:
  bool held_ = false;
};

}  // namespace engine
