/*
 * Converts pointer event kinds to and from their names, and counts or calls the pointer handlers
 * on an object. Handlers are found with dynamic_cast, because PointerHandler is not itself a
 * Component.
 */
#include "platform/ui/pointer_events.h"

#include "platform/core/engine.h"

namespace engine {

std::string_view eventTriggerTypeName(EventTriggerType type) {
  switch (type) {
    case EventTriggerType::PointerDown:
      return "PointerDown";
    case EventTriggerType::Drag:
      return "Drag";
    case EventTriggerType::PointerUp:
      return "PointerUp";
  }
  return "?";
}

bool parseEventTriggerType(std::string_view name, EventTriggerType& out) {
  // A new kind must be listed here as well as in the switch, or its name will not parse.
  for (EventTriggerType t :
       {EventTriggerType::PointerDown, EventTriggerType::Drag, EventTriggerType::PointerUp}) {
    if (eventTriggerTypeName(t) == name) {
      out = t;
      return true;
    }
  }
  return false;
}

int pointerHandlerCount(const GameObject& obj) {
  if (!obj.activeInHierarchy()) return 0;
  int n = 0;
  for (Component* c : obj.components())
    if (c->enabled() && dynamic_cast<PointerHandler*>(c)) ++n;
  return n;
}

int dispatchPointer(GameObject& obj, EventTriggerType type, const PointerEventData& event) {
  int n = 0;
  obj.world().dispatch(obj, [&](Component& c) {
    if (auto* h = dynamic_cast<PointerHandler*>(&c)) {
      // Counted before the call, so a handler that throws is still counted.
      ++n;
      h->onPointerEvent(type, event);
    }
  });
  return n;
}

}  // namespace engine
