#pragma once
// The screen elements in canvas order, and the one a pointer lands on.

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/rect_transform.h"

namespace engine {

/// Refills `out` with every object active in the hierarchy that has a RectTransform, in canvas
/// order: root objects in scene order, each before its children, siblings in order. Later
/// elements draw over earlier ones. `out` keeps its storage from call to call.
void canvasOrder(const World& world, std::vector<RectTransform*>& out);

/// True when a screen point lies inside the element's rectangle as turned and scaled.
bool containsPoint(const RectTransform& element, Vec2 point);

/// What a pointer at a screen point lands on.
struct PointerTarget {
  /// The topmost element under the point that shows something (image, text, slider) or takes
  /// pointers (a button or a pointer handler); null when the point misses the UI.
  GameObject* element = nullptr;
  /// That element, or its nearest ancestor, with a button or an enabled pointer handler: what
  /// the press goes to. Null when none has one: the element catches the press and nothing
  /// takes it.
  GameObject* receiver = nullptr;
};

/// The element a pointer at `point` (screen pixels, origin bottom-left) lands on; `scratch`
/// holds the canvas order between calls.
PointerTarget pointerTargetAt(const World& world, Vec2 point, std::vector<RectTransform*>& scratch);

}  // namespace engine
