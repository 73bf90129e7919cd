#pragma once
// An on-screen steering wheel: turned by dragging a finger around it, springing back when let go.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace levelplay {

class steercontroling : public engine::Component {
 public:
  engine::Ref<engine::Image> UI_Element;
  float maximumSteeringAngle = 200;
  float wheelReleasedSpeed = 200;
  float angle = 0;

  void start() override;
  void update() override;

  /// The wheel angle in degrees, within the steering limit.
  float GetAngle() const { return wheelAngle; }
  /// The wheel angle as a fraction of the limit, -1 to 1.
  float GetClampedValue() const;

  void PressEvent(const engine::PointerEventData& event);
  void DragEvent(const engine::PointerEventData& event);
  void ReleaseEvent(const engine::PointerEventData& event);

  static void describe(engine::TypeBuilder<steercontroling>& t);

 private:
  float angleFromUp(engine::Vec2 p) const;

  engine::Ref<engine::RectTransform> rectT;
  engine::Vec2 centerPoint{0, 0};
  float wheelAngle = 0;
  float wheelPrevAngle = 0;
  bool wheelBeingHeld = false;
};

}  // namespace levelplay
