/*
 * Turns the paths written in scene fields into object and component ids by looking them up in a
 * parsed tree. Without a list of built objects it only checks: ids stay null and component types
 * are matched against the definitions. With one, the node index found in the tree selects the live
 * object. Relative paths depend on the node set last, so setNode() must come before each node's
 * fields are resolved.
 */
#include "platform/core/def_resolver.h"

#include "platform/core/content_store.h"
#include "platform/core/object.h"
#include "platform/core/type_info.h"
#include "platform/core/world.h"

namespace engine {

DefResolver::DefResolver(const ContentDef& def, TypeRegistry& types, ContentStore* content)
    : def_(def), types_(types), content_(content) {}

DefResolver::DefResolver(const ContentDef& def, TypeRegistry& types, ContentStore* content,
                         World& world, const std::vector<ObjectId>& built)
    : def_(def), types_(types), content_(content), world_(&world), built_(&built) {}

int DefResolver::resolve(std::string_view path) const {
  if (!path.empty() && path[0] == '/') {
    // Inside a template, an absolute path names the scene it is placed in.
    if (def_.isTemplate) return -2;
    return def_.findAbsolute(path);
  }
  // A node with a base searches from that base, so a template placed twice finds its own children
  // each time. With no node set, or no base, the search starts at the roots.
  const int base = node_ >= 0 ? def_.nodes[node_].base : -1;
  if (base < 0) return def_.findFromRoots(path);
  return def_.findRelative(base, path);
}

GameObject* DefResolver::outside(std::string_view path) const {
  return world_ ? world_->findPath(path) : nullptr;
}

static bool isNullPath(std::string_view path) {
  return path.empty() || path == "null";
}

bool DefResolver::object(std::string_view path, ObjectId& out, std::string& err) {
  out = {};
  if (isNullPath(path)) return true;
  const int n = resolve(path);
  // Leaving the template counts as success even when nothing is found: out then stays null and err
  // is untouched.
  if (n == -2) {
    if (GameObject* o = outside(path)) out = o->id();
    return true;  // checked where the template is placed
  }
  if (n < 0) {
    err = "no object at \"" + std::string(path) + "\"";
    return false;
  }
  if (built_) out = (*built_)[n];
  return true;
}

bool DefResolver::component(std::string_view path, const TypeInfo& type, ComponentId& out,
                            std::string& err) {
  out = {};
  if (isNullPath(path)) return true;
  const int n = resolve(path);
  if (n == -2) {
    if (GameObject* o = outside(path))
      if (Component* c = o->getComponent(type)) out = c->id();
    return true;
  }
  if (n < 0) {
    err = "no object at \"" + std::string(path) + "\"";
    return false;
  }
  // While checking there are no live components to ask, so the parsed definitions of the node are
  // searched instead.
  if (!built_) {
    for (const ComponentDef& c : def_.componentsOf(n))
      if (c.type && c.type->isA(type)) return true;
    err = "\"" + std::string(path) + "\" has no " + type.name();
    return false;
  }
  if (GameObject* o = world_->get((*built_)[n]))
    if (Component* c = o->getComponent(type)) out = c->id();
  return true;
}

const TypeInfo* DefResolver::type(std::string_view name) {
  return types_.find(name);
}

const TypeInfo* DefResolver::type(std::type_index cls) {
  return types_.find(cls);
}

bool DefResolver::hasComponent(std::string_view path, const TypeInfo& type) {
  const int n = resolve(path);
  // The target lies outside this tree and cannot be inspected here, so it is assumed to fit.
  if (n == -2) return true;
  if (n < 0) return false;
  for (const ComponentDef& c : def_.componentsOf(n))
    if (c.type && c.type->isA(type)) return true;
  return false;
}

bool DefResolver::templateRef(std::string_view name, std::string& err) {
  if (isNullPath(name) || !content_) return true;
  std::vector<LoadError> errors;
  // Fetching the template also checks it, so a broken template fails the reference to it; only its
  // first error is quoted.
  if (content_->templ(std::string(name), errors)) return true;
  err = "template \"" + std::string(name) + "\" cannot be used";
  if (!errors.empty()) err += ": " + errors.front().text();
  return false;
}

bool DefResolver::asset(std::string_view kind, std::string_view name, std::string& err) {
  if (isNullPath(name) || !content_ || content_->hasAsset(kind, name)) return true;
  err = "no " + std::string(kind) + " named \"" + std::string(name) + "\"";
  return false;
}

}  // namespace engine
