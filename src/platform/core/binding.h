#pragma once
// A method call bound in a scene: target object, component type, method and argument.

#include <string>
#include <vector>

#include "platform/core/call.h"
#include "platform/core/ref.h"

namespace engine {

struct MethodBinding {
  ObjectRef target;
  std::string component;
  std::string method;
  CallArg arg;

  /// Calls the bound method; a missing target or method is logged and reported.
  CallStatus call() const;
};

/// Calls every binding in order.
void callAll(const std::vector<MethodBinding>& bindings);

/// The component a binding names on its target; null, and logged, when it is gone.
Component* boundComponent(const ObjectRef& target, const std::string& component,
                          const std::string& method);

}  // namespace engine
