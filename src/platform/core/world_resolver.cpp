/*
 * Turns textual paths and names into ids, types or yes-no answers by asking the engine's world,
 * type registry and scene content at the time of the call. The checks that fill `err` accept an
 * empty or "null" reference as a valid absence, and write the message only when they return false.
 */
#include "platform/core/world_resolver.h"

#include "platform/core/engine.h"

namespace engine {

namespace {
bool isNullPath(std::string_view p) {
  return p.empty() || p == "null";
}
}  // namespace

bool WorldResolver::object(std::string_view path, ObjectId& out, std::string& err) {
  // Cleared first, so a null path succeeds with a null id and a failure leaves no earlier id
  // behind.
  out = {};
  if (isNullPath(path)) return true;
  GameObject* o = engine_.world().findPath(path);
  if (!o) {
    err = "no object at \"" + std::string(path) + "\"";
    return false;
  }
  out = o->id();
  return true;
}

bool WorldResolver::component(std::string_view path, const TypeInfo& type, ComponentId& out,
                              std::string& err) {
  out = {};
  if (isNullPath(path)) return true;
  GameObject* o = engine_.world().findPath(path);
  Component* c = o ? o->getComponent(type) : nullptr;
  if (!c) {
    err = "no " + type.name() + " at \"" + std::string(path) + "\"";
    return false;
  }
  out = c->id();
  return true;
}

const TypeInfo* WorldResolver::type(std::string_view name) {
  return engine_.types().find(name);
}

const TypeInfo* WorldResolver::type(std::type_index cls) {
  return engine_.types().find(cls);
}

bool WorldResolver::hasComponent(std::string_view path, const TypeInfo& type) {
  // No null-path exception here: neither "" nor "null" starts with a slash, so findPath returns
  // null and the answer is false.
  GameObject* o = engine_.world().findPath(path);
  return o && o->getComponent(type);
}

bool WorldResolver::templateRef(std::string_view name, std::string& err) {
  if (isNullPath(name)) return true;
  // The detailed load errors are dropped; the caller gets one summary message.
  std::vector<LoadError> errors;
  if (engine_.scenes().content().templ(std::string(name), errors)) return true;
  err = "template \"" + std::string(name) + "\" cannot be used";
  return false;
}

bool WorldResolver::asset(std::string_view kind, std::string_view name, std::string& err) {
  if (isNullPath(name) || engine_.scenes().content().hasAsset(kind, name)) return true;
  err = "no " + std::string(kind) + " named \"" + std::string(name) + "\"";
  return false;
}

}  // namespace engine
