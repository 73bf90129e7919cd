#pragma once
// Showing, hiding and finding the scene objects that components hold as links.

#include <string_view>

#include "platform/core/engine.h"

namespace links {

/// Activates or deactivates a linked object; false (and nothing done) when the link is unset.
inline bool setActive(const engine::ObjectRef& ref, bool on) {
  engine::GameObject* o = ref.get();
  if (!o) return false;
  o->setActive(on);
  return true;
}

/// Component T on the first active object named `name`, or null.
template <class T>
T* findOn(std::string_view name) {
  engine::GameObject* o = engine::Engine::current().world().find(name);
  return o ? o->getComponent<T>() : nullptr;
}

/// Component T on a linked object, or null.
template <class T>
T* on(const engine::ObjectRef& ref) {
  engine::GameObject* o = ref.get();
  return o ? o->getComponent<T>() : nullptr;
}

}  // namespace links
