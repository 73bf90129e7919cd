#pragma once
// Elements of the arrays that a scene gives a component, which may hold fewer entries than
// the component's operations reach for.

#include <cstddef>
#include <vector>

#include <fmt/format.h>

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace frontend {

/// Element k of `owner`'s scene array `name`, or null, with a line in the log, when it has none.
template <class T>
const T* entryOf(const engine::Component& owner, const std::vector<T>& list, int k,
                 const char* name) {
  if (k >= 0 && static_cast<std::size_t>(k) < list.size()) return &list[k];
  engine::debugLog(fmt::format("{}: {} has no entry {} ({} entries); skipped", owner.describeSelf(),
                               name, k, list.size()));
  return nullptr;
}

}  // namespace frontend
