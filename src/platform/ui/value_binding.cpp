#include "platform/ui/value_binding.h"

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace engine {

CallStatus ValueBinding::call(float value) const {
  Engine& e = Engine::current();
  GameObject* obj = target.get();
  const TypeInfo* type = e.types().find(component);
  Component* c = obj && type ? obj->getComponent(*type) : nullptr;
  if (!c) {
    e.log().warning(fmt::format("binding {}.{}: target is gone", component, method));
    return CallStatus::NoTarget;
  }
  return callByName(*c, method, CallArg{value});
}

bool FieldTraits<ValueBinding>::fromJson(ValueBinding& v, const nlohmann::json& j, RefResolver& r,
                                         std::string& e) {
  if (!j.is_object() || !j.contains("target") || !j.contains("component") ||
      !j.contains("method") || !j["target"].is_string() || !j["component"].is_string() ||
      !j["method"].is_string() || j.size() != 3) {
    e = "a value binding is {\"target\": path, \"component\": type, \"method\": name}";
    return false;
  }
  const std::string path = j["target"].get<std::string>();
  const std::string comp = j["component"].get<std::string>();
  const std::string method = j["method"].get<std::string>();
  const TypeInfo* type = r.type(comp);
  if (!type) {
    e = "unknown component type \"" + comp + "\"";
    return false;
  }
  ObjectId id;
  if (!r.object(path, id, e)) return false;
  if (!r.hasComponent(path, *type)) {
    e = "\"" + path + "\" has no " + comp;
    return false;
  }
  const MethodInfo* m = type->method(method);
  if (!m) {
    e = comp + " has no method \"" + method + "\"";
    return false;
  }
  if (m->kind != MethodKind::FloatArg) {
    e = comp + "." + method + " does not take one number";
    return false;
  }
  v.target = ObjectRef(id);
  v.component = comp;
  v.method = method;
  return true;
}

std::string FieldTraits<ValueBinding>::toText(const ValueBinding& v) {
  return fmt::format("{}:{}.{}", FieldTraits<ObjectRef>::toText(v.target), v.component, v.method);
}

}  // namespace engine
