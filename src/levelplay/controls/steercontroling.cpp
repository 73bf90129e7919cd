/*
 * Turns presses and drags on the wheel image into a steering angle. start() hooks the three
 * handlers to the image's event trigger and measures the wheel's centre, which the angle maths
 * depends on. A press stores the pointer's angle, each drag adds the change since the previous
 * event, and a release makes one last drag step before letting go. update() unwinds the angle
 * towards zero while nobody holds the wheel and turns the image to match.
 */
#include "levelplay/controls/steercontroling.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace levelplay {

using engine::Vec2;
using engine::Vec3;

void steercontroling::start() {
  engine::Image* picture = UI_Element.get();
  if (!picture) return;
  engine::GameObject& obj = picture->gameObject();
  rectT = obj.getComponent<engine::RectTransform>();

  engine::EventTrigger* trigger = obj.getComponent<engine::EventTrigger>();
  if (!trigger) trigger = &obj.addComponent<engine::EventTrigger>();
  // The callbacks reach the wheel through this Ref and test it on every event, so one that finds
  // it null does nothing.
  const engine::Ref<steercontroling> self(this);
  auto entry = [&](engine::EventTriggerType type,
                   void (steercontroling::*handler)(const engine::PointerEventData&)) {
    engine::EventTrigger::Entry e;
    e.eventID = type;
    e.callbacks.push_back([self, handler](const engine::PointerEventData& data) {
      if (steercontroling* wheel = self.get()) (wheel->*handler)(data);
    });
    trigger->triggers.push_back(std::move(e));
  };
  entry(engine::EventTriggerType::PointerDown, &steercontroling::PressEvent);
  entry(engine::EventTriggerType::Drag, &steercontroling::DragEvent);
  entry(engine::EventTriggerType::PointerUp, &steercontroling::ReleaseEvent);

  if (engine::RectTransform* rect = rectT.get()) {
    Vec3 corners[4];
    rect->worldCorners(corners);
    // Opposite corners are enough for the midpoint: (100, 50) and (300, 250) give the centre (200,
    // 150).
    const Vec3 L = corners[0];
    const Vec3 R = corners[2];
    const float width = R.x - L.x;
    const float height = R.y - L.y;
    centerPoint = Vec2(L.x + width * 0.5f, R.y - height * 0.5f);
  }
}

// Unsigned angle between straight up and the pointer, 0 to 180 degrees. Points directly left and
// directly right both give 90, so DragEvent() has to pick the sign from the side.
float steercontroling::angleFromUp(Vec2 p) const {
  const Vec2 d = p - centerPoint;
  const float length = glm::length(d);
  // Exactly on the centre there is no direction: 0, never NaN.
  if (!(length > 0)) return 0;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  const float cosine = std::clamp(d.y / length, -1.0f, 1.0f);
  return std::acos(cosine) * 57.29577951308232f;
}

void steercontroling::PressEvent(const engine::PointerEventData& event) {
  wheelBeingHeld = true;
  wheelPrevAngle = angleFromUp(event.position);
}

void steercontroling::DragEvent(const engine::PointerEventData& event) {
  const Vec2 p = event.position;
  const float now = angleFromUp(p);
  angle = wheelAngle;
  // Close to the centre a tiny movement swings the angle widely, so it is not counted.
  // wheelPrevAngle still follows below, which prevents a jump once the finger moves out again.
  if (glm::length(p - centerPoint) > 20) {
    // Clockwise motion raises the unsigned angle on the right and lowers it on the left. Going
    // from 30 to 50 on the right adds 20, and so does 50 to 30 on the left.
    if (p.x > centerPoint.x)
      wheelAngle += now - wheelPrevAngle;
    else
      wheelAngle -= now - wheelPrevAngle;
  }
  // A negative limit from the scene would give clamp an empty range (undefined behaviour).
  const float limit = std::fabs(maximumSteeringAngle);
  wheelAngle = std::clamp(wheelAngle, -limit, limit);
  wheelPrevAngle = now;
}

void steercontroling::ReleaseEvent(const engine::PointerEventData& event) {
  DragEvent(event);
  wheelBeingHeld = false;
}

void steercontroling::update() {
  if (!wheelBeingHeld && wheelAngle != 0) {
    const float step = wheelReleasedSpeed * engine::Engine::current().time().deltaTime();
    // A step longer than what is left would overshoot and swing around zero. At speed 200 and a
    // 0.02 s frame the step is 4, so an angle of 3 snaps to 0.
    if (std::fabs(step) > std::fabs(wheelAngle))
      wheelAngle = 0;
    else if (wheelAngle > 0)
      wheelAngle -= step;
    else
      wheelAngle += step;
  }
  if (engine::Image* picture = UI_Element.get())
    picture->transform().setLocalEulerAngles(Vec3(0, 0, -wheelAngle));
}

float steercontroling::GetClampedValue() const {
  // With a limit of 200, an angle of -50 gives -0.25. A zero limit returns 0 instead of dividing
  // by it.
  return maximumSteeringAngle == 0 ? 0 : wheelAngle / maximumSteeringAngle;
}

void steercontroling::describe(engine::TypeBuilder<steercontroling>& t) {
  t.name("steercontroling")
      .field("UI_Element", &steercontroling::UI_Element)
      .field("maximumSteeringAngle", &steercontroling::maximumSteeringAngle)
      .field("wheelReleasedSpeed", &steercontroling::wheelReleasedSpeed)
      .field("angle", &steercontroling::angle)
      .state("wheelAngle", &steercontroling::wheelAngle)
      .state("wheelPrevAngle", &steercontroling::wheelPrevAngle)
      .state("wheelBeingHeld", &steercontroling::wheelBeingHeld);
}

}  // namespace levelplay
