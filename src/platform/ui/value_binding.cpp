/*
 * Calls a method chosen by name with one float, and reads such a binding from scene JSON. Reading
 * checks the target and the method's kind up front; calling looks the component up again each time
 * and reports NoTarget when there is none.
 */
#include "platform/ui/value_binding.h"

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace engine {

CallStatus ValueBinding::call(float value) const {
  Component* c = boundComponent(target, component, method);
  return c ? callByName(*c, method, CallArg{value}) : CallStatus::NoTarget;
}

bool FieldTraits<ValueBinding>::fromJson(ValueBinding& v, const nlohmann::json& j, RefResolver& r,
                                         std::string& e) {
  // Three required keys and a size of three together rule out any extra key.
  if (!j.is_object() || !j.contains("target") || !j.contains("component") ||
      !j.contains("method") || !j["target"].is_string() || !j["component"].is_string() ||
      !j["method"].is_string() || j.size() != 3) {
    e = "a value binding is {\"target\": path, \"component\": type, \"method\": name}";
    return false;
  }
  ObjectId id;
  std::string comp;
  std::string method;
  const MethodInfo* m = nullptr;
  if (!readBindingTarget(j, r, id, comp, method, m, e)) return false;
  // Refused at load: Button.press, for one, takes no number.
  if (m->kind != MethodKind::FloatArg) {
    e = comp + "." + method + " does not take one number";
    return false;
  }
  // Written only after the checks, so a failed read leaves v unchanged.
  v.target = ObjectRef(id);
  v.component = comp;
  v.method = method;
  return true;
}

std::string FieldTraits<ValueBinding>::toText(const ValueBinding& v) {
  return fmt::format("{}:{}.{}", FieldTraits<ObjectRef>::toText(v.target), v.component, v.method);
}

}  // namespace engine
