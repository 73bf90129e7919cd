#pragma once
// The proxies of one kind of component: owned in registration order, found by component slot.

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/handle.h"

namespace engine {

/// Proxies of type P (which has a `ComponentId id`), in registration order, indexed by the
/// component's slot so that finding one is a lookup, not a scan.
template <class P>
class ProxyTable {
 public:
  /// The proxy of this component, or null when it is not registered.
  [[nodiscard]] P* find(ComponentId id) const {
    if (id.index >= bySlot_.size()) return nullptr;
    P* p = bySlot_[id.index];
    return p && p->id == id ? p : nullptr;
  }

  /// Registers a new proxy for `id` at the end of the order.
  P& insert(ComponentId id) {
    auto owned = std::make_unique<P>();
    P& p = *owned;
    p.id = id;
    if (bySlot_.size() <= id.index) bySlot_.resize(id.index + 1, nullptr);
    bySlot_[id.index] = &p;
    items_.push_back(std::move(owned));
    return p;
  }

  /// Unregisters and frees a proxy of this table.
  void erase(P* p) {
    bySlot_[p->id.index] = nullptr;
    auto it =
        std::find_if(items_.begin(), items_.end(), [p](const auto& u) { return u.get() == p; });
    if (it != items_.end()) items_.erase(it);
  }

  /// The proxies in registration order.
  [[nodiscard]] const std::vector<std::unique_ptr<P>>& items() const { return items_; }

 private:
  std::vector<std::unique_ptr<P>> items_;
  std::vector<P*> bySlot_;
};

}  // namespace engine
