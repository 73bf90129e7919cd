#pragma once
// Pointer events on screen elements: a finger going down, dragging and lifting.

#include <string_view>

#include "platform/core/fwd.h"
#include "platform/core/math.h"

namespace engine {

/// The kinds of pointer event an element receives.
enum class EventTriggerType { PointerDown, Drag, PointerUp };

/// One pointer event: where the pointer is, in screen pixels from the bottom-left corner.
struct PointerEventData {
  Vec2 position{0, 0};
};

/// Implemented by components that take pointer events on their object (event triggers,
/// on-screen sticks and buttons).
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  /// One pointer event on this component's object.
  virtual void onPointerEvent(EventTriggerType type, const PointerEventData& event) = 0;
};

/// Name of an event kind as scenes and scripts write it ("PointerDown", "Drag", "PointerUp").
std::string_view eventTriggerTypeName(EventTriggerType type);
/// Event kind by name; false when the name is unknown.
bool parseEventTriggerType(std::string_view name, EventTriggerType& out);

/// Number of enabled pointer handlers on the object (0 when it is inactive).
int pointerHandlerCount(const GameObject& obj);
/// Delivers an event to every enabled pointer handler of an active object; returns how many
/// took it. Exceptions in handlers are logged.
int dispatchPointer(GameObject& obj, EventTriggerType type, const PointerEventData& event);

}  // namespace engine
