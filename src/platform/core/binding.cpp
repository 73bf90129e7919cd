/*
 * Looks up a binding's target and component type afresh at each call, so a target that no longer
 * resolves gives a logged warning and NoTarget.
 */
#include "platform/core/binding.h"

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace engine {

Component* boundComponent(const ObjectRef& target, const std::string& component,
                          const std::string& method) {
  Engine& e = Engine::current();
  GameObject* obj = target.get();
  const TypeInfo* type = e.types().find(component);
  Component* c = obj && type ? obj->getComponent(*type) : nullptr;
  if (!c) e.log().warning(fmt::format("binding {}.{}: target is gone", component, method));
  return c;
}

CallStatus MethodBinding::call() const {
  Component* c = boundComponent(target, component, method);
  return c ? callByName(*c, method, arg) : CallStatus::NoTarget;
}

void callAll(const std::vector<MethodBinding>& bindings) {
  // The status is dropped, so a binding that fails does not keep the later ones from running.
  for (const MethodBinding& b : bindings) b.call();
}

}  // namespace engine
