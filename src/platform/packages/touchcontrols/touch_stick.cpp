/*
 * Turns pointer events into a deflection no longer than 1 and hands it to the named touch-controls
 * axes. A press fixes the centre, further events while held are measured from it, and a release or
 * a disable while held publishes zero.
 */
#include "platform/packages/touchcontrols/touch_stick.h"

#include <glm/geometric.hpp>

#include "platform/packages/touchcontrols/touch_controls.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void TouchStick::publish(const Vec2& v) {
  deflection_ = v;
  TouchControls& tc = touchControls();
  if (!horizontalAxis.empty()) tc.setAxis(horizontalAxis, v.x);
  if (!verticalAxis.empty()) tc.setAxis(verticalAxis, v.y);
}

void TouchStick::onPointerEvent(EventTriggerType type, const PointerEventData& event) {
  if (type == EventTriggerType::PointerUp) {
    held_ = false;
    publish(Vec2(0, 0));
    return;
  }
  if (type == EventTriggerType::PointerDown) {
    held_ = true;
    const auto* rt = gameObject().getComponent<RectTransform>();
    if (rt) {
      const ScreenRect r = rt->rect();
      centre_ = Vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    } else {
      // With the centre at the pointer, the press itself gives zero deflection.
      centre_ = event.position;
    }
  }
  // Ignores events without a press before them; the negated test also stops a NaN radius, not just
  // 0 or less.
  if (!held_ || !(radius > 0)) return;
  Vec2 v = (event.position - centre_) / radius;
  const float length = glm::length(v);
  // Limits the length, not each axis, so direction is kept: radius 100 and offset (300, 400) give
  // (3, 4), then (0.6, 0.8).
  if (length > 1) v /= length;
  publish(v);
}

void TouchStick::onDisable() {
  if (!held_) return;
  held_ = false;
  publish(Vec2(0, 0));
}

void TouchStick::describe(TypeBuilder<TouchStick>& t) {
  t.name("TouchStick")
      .field("horizontalAxis", &TouchStick::horizontalAxis)
      .field("verticalAxis", &TouchStick::verticalAxis)
      .field("radius", &TouchStick::radius);
}

}  // namespace engine
