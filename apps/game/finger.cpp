/*
 * Plays one finger on the screen. A press goes to a UI element, else to a drawn GUI button, else
 * to a physics object. Only a UI element is held for the drags and the lift that follow; the other
 * two get their whole press at once. The held element is kept by id and looked up again at each
 * use, because handlers may remove it. Drags and lifts without a press before them do nothing.
 */
#include "game/finger.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics_module.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gui.h"

namespace play {

int sendPointer(engine::GameObject& element, engine::EventTriggerType type, engine::Vec2 at) {
  return engine::dispatchPointer(element, type, engine::PointerEventData{at});
}

engine::GameObject* Finger::held() const {
  return engine_.world().get(held_);
}

void Finger::down(engine::Vec2 at) {
  down_ = true;
  held_ = {};
  const engine::PointerTarget target = engine::pointerTargetAt(engine_.world(), at, scratch_);
  if (target.receiver) {
    held_ = target.receiver->id();
    sendPointer(*target.receiver, engine::EventTriggerType::PointerDown, at);
  } else if (!target.element && !pressControlAt(at)) {
    // Reached only with no UI element under the finger: one that takes no press still covers what
    // lies behind it.
    pressObjectAt(at);
  }
}

void Finger::drag(engine::Vec2 at) {
  if (!down_) return;
  if (engine::GameObject* o = held()) sendPointer(*o, engine::EventTriggerType::Drag, at);
}

void Finger::up(engine::Vec2 at) {
  if (!down_) return;
  down_ = false;
  const engine::ObjectId id = held_;
  // Cleared before the handlers run, so they find the finger already lifted.
  held_ = {};
  engine::GameObject* o = engine_.world().get(id);
  if (!o) return;
  sendPointer(*o, engine::EventTriggerType::PointerUp, at);
  // The handlers may have removed it; a button takes a press only when lifted on it, as `tap`
  // presses it.
  if (!(o = engine_.world().get(id))) return;
  auto* button = o->getComponent<engine::Button>();
  auto* rect = o->getComponent<engine::RectTransform>();
  if (button && rect && engine::containsPoint(*rect, at)) button->press();
}

bool Finger::pressControlAt(engine::Vec2 at) {
  auto* pass = engine_.module<engine::gui::GuiModule>();
  if (!pass) return false;
  // Control rectangles run from the top-left corner.
  const float fromTop = static_cast<float>(engine_.device().screenHeight()) - at.y;
  // Goes from the last drawn control to the first, so the topmost of two overlapping buttons wins.
  for (std::size_t i = pass->drawnCount(); i-- > 0;) {
    const engine::gui::DrawnControl& c = pass->drawn()[i];
    if (c.kind != engine::gui::ControlKind::Button) continue;
    if (at.x >= c.rect.x && at.x < c.rect.x + c.rect.width && fromTop >= c.rect.y &&
        fromTop < c.rect.y + c.rect.height) {
      pass->pressButton(c.text);
      return true;
    }
  }
  return false;
}

// The ray ends at the camera's far plane and uses its culling mask, so objects on layers the
// camera leaves out cannot be pressed.
void Finger::pressObjectAt(engine::Vec2 at) {
  // The camera drawn last onto the screen is the view the finger touches.
  const engine::Camera* front = engine::graphics().frontScreenCamera();
  auto* physics = engine_.module<engine::PhysicsModule>();
  if (!front || !physics) return;
  const engine::CameraRay ray =
      front->screenPointToRay(at, engine_.device().screenWidth(), engine_.device().screenHeight());
  engine::RaycastHit hit;
  if (!physics->raycast(ray.origin, ray.direction, front->farClipPlane, hit,
                        front->cullingMask.bits))
    return;
  engine::GameObject& o = hit.collider->gameObject();
  engine_.world().dispatch(o, [](engine::Component& c) { c.onPointerPress(); });
}

}  // namespace play
