/*
 * Looks up a component type's fields and methods by name, and runs a named method on a live
 * component. Member lookups start at the type itself and follow the base pointers upward, so a
 * derived entry hides a base entry of the same name. callByName resolves the name and passes the
 * result to callMethod, which checks the argument, refuses timed steps on inactive objects, runs
 * the immediate part under the world's guard and then queues a delayed part with the scheduler.
 */
#include "platform/core/type_info.h"

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace engine {

bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const FieldInfo& f : t->fields_)
      if (f.name == n) return &f;
  return nullptr;
}

const ClassFieldInfo* TypeInfo::classField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const ClassFieldInfo& f : t->classFields_)
      if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const MethodInfo& m : t->methods_)
      if (m.name == n) return &m;
  return nullptr;
}

// Inserting at the front turns the derived-to-base walk into base-first order. A name declared at
// two levels appears twice here, while field() returns just the derived one.
std::vector<const FieldInfo*> TypeInfo::allFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->base_) chain.insert(chain.begin(), t);
  std::vector<const FieldInfo*> out;
  for (const TypeInfo* t : chain)
    for (const FieldInfo& f : t->fields_) out.push_back(&f);
  return out;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  // The map is keyed by std::string, so the view is copied into a temporary key.
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

CallStatus callMethod(Component& c, const MethodInfo& m, const CallArg& arg) {
  bool fits = false;
  switch (m.kind) {
    case MethodKind::NoArg:
      fits = std::holds_alternative<std::monostate>(arg);
      break;
    case MethodKind::IntArg:
      fits = std::holds_alternative<int>(arg);
      break;
    case MethodKind::FloatArg:
    case MethodKind::TimedStep:
      fits = std::holds_alternative<float>(arg);
      break;
    case MethodKind::StringArg:
      fits = std::holds_alternative<std::string>(arg);
      break;
  }
  if (!fits) {
    Engine::current().log().error(
        fmt::format("{}: {}: wrong argument for this method", c.describeSelf(), m.name));
    return CallStatus::WrongArgument;
  }
  if (m.kind == MethodKind::TimedStep && !c.gameObject().activeInHierarchy()) {
    Engine::current().log().warning(fmt::format(
        "{}: timed step \"{}\" not started: the object is inactive", c.describeSelf(), m.name));
    return CallStatus::Failed;
  }
  CallStatus status = CallStatus::Ok;
  World& world = c.gameObject().world();
  // Taken before the call because the method may destroy its own component; afterwards the
  // component is looked up again by id instead of through c.
  const ComponentId id = c.id();
  // With afterWait set, only atStart can act now. If it is empty nothing runs, status stays Ok and
  // the step still reaches the scheduler.
  const bool actsNow = m.afterWait ? static_cast<bool>(m.atStart) : static_cast<bool>(m.invoke);
  if (actsNow)
    world.guarded(c, [&] {
      try {
        if (m.afterWait)
          m.atStart(c);
        else
          m.invoke(c, arg);
      } catch (...) {
        // Records the failure for the return value and to keep the step from being queued, then
        // rethrows so that guarded still sees the exception.
        status = CallStatus::Failed;
        throw;
      }
    });
  // A step without a routine waits in the scheduler, unless its start part ended its owner.
  if (m.afterWait && status == CallStatus::Ok)
    if (Component* owner = world.get(id); owner && owner->gameObject().activeInHierarchy())
      Engine::current().scheduler().addStep(*owner, m, std::get<float>(arg));
  return status;
}

CallStatus callByName(Component& c, std::string_view name, const CallArg& arg) {
  const MethodInfo* m = c.type().method(name);
  if (!m) {
    Engine::current().log().warning(fmt::format("{}: no method \"{}\"", c.describeSelf(), name));
    return CallStatus::NoSuchMethod;
  }
  return callMethod(c, *m, arg);
}

}  // namespace engine
