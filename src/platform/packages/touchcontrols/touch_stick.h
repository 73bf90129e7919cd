#pragma once
// An on-screen stick of the touch-controls package: a drag away from its centre sets two axes.

#include <string>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/pointer_events.h"

namespace engine {

/// The centre is the middle of its RectTransform, or where the pointer went down when it has
/// none; the axes run from -1 to 1 over `radius` pixels and return to 0 when the pointer lifts.
class TouchStick : public Component, public PointerHandler {
 public:
  /// The touch-controls axis for left and right.
  std::string horizontalAxis = "Joystick Move X";
  /// The touch-controls axis for down and up.
  std::string verticalAxis = "Joystick Move Y";
  /// Pixels from the centre that give full deflection.
  float radius = 100;

  /// The axes' values it set last: (0, 0) while no pointer holds it.
  Vec2 deflection() const { return deflection_; }

  void onPointerEvent(EventTriggerType type, const PointerEventData& event) override;
  /// A stick that goes away while held is let go.
  void onDisable() override;
  static void describe(TypeBuilder<TouchStick>& t);

 private:
  void publish(const Vec2& v);
  Vec2 centre_{0, 0};
  Vec2 deflection_{0, 0};
  bool held_ = false;
};

}  // namespace engine
