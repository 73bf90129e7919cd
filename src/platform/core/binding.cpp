#include "platform/core/binding.h"

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace engine {

CallStatus MethodBinding::call() const {
  Engine& e = Engine::current();
  GameObject* obj = target.get();
  const TypeInfo* type = e.types().find(component);
  Component* c = obj && type ? obj->getComponent(*type) : nullptr;
  if (!c) {
    e.log().warning(fmt::format("binding {}.{}: target is gone", component, method));
    return CallStatus::NoTarget;
  }
  return callByName(*c, method, arg);
}

void callAll(const std::vector<MethodBinding>& bindings) {
  for (const MethodBinding& b : bindings) b.call();
}

}  // namespace engine
