/*
 * Keeps the fields in registration order in a deque and finds one through a map from its joined
 * type and field name to its index.
 */
#include "platform/core/class_field_table.h"

namespace engine {

namespace {

std::string key(std::string_view type, std::string_view name) {
  std::string k;
  k.reserve(type.size() + 2 + name.size());
  k.append(type).append("::").append(name);
  return k;
}

}  // namespace

void ClassFieldTable::add(ClassFieldInfo info) {
  const std::string k = key(info.type, info.name);
  auto it = byName_.find(k);
  // A repeated registration overwrites the entry in place, so its index and the pointers already
  // handed out stay valid.
  if (it != byName_.end()) {
    fields_[it->second] = std::move(info);
    return;
  }
  byName_.emplace(k, fields_.size());
  fields_.push_back(std::move(info));
}

const ClassFieldInfo* ClassFieldTable::find(std::string_view type, std::string_view name) const {
  auto it = byName_.find(key(type, name));
  return it == byName_.end() ? nullptr : &fields_[it->second];
}

bool ClassFieldTable::hasType(std::string_view type) const {
  // Goes through the fields one by one, since the map is keyed by type and name together.
  for (const ClassFieldInfo& f : fields_)
    if (f.type == type) return true;
  return false;
}

std::vector<const ClassFieldInfo*> ClassFieldTable::fieldsOf(std::string_view type) const {
  std::vector<const ClassFieldInfo*> out;
  for (const ClassFieldInfo& f : fields_)
    if (f.type == type) out.push_back(&f);
  return out;
}

}  // namespace engine
