#pragma once
// Where the references of a copied object tree point: originals map to their copies.

#include <unordered_map>

#include "platform/core/handle.h"

namespace engine {

/// Maps objects and components of a copied tree to their copies; anything else maps to itself.
class CopyRemap {
 public:
  /// Records that `to` is the copy of `from`.
  void add(ObjectId from, ObjectId to) { objects_[from] = to; }
  /// Records that `to` is the copy of `from`.
  void add(ComponentId from, ComponentId to) { components_[from] = to; }
  /// The copy of `id` when it was copied, else `id` itself.
  ObjectId object(ObjectId id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? id : it->second;
  }
  /// The copy of `id` when it was copied, else `id` itself.
  ComponentId component(ComponentId id) const {
    auto it = components_.find(id);
    return it == components_.end() ? id : it->second;
  }
  /// A remap that changes nothing (plain field copies).
  static const CopyRemap& none() {
    static const CopyRemap empty;
    return empty;
  }

 private:
  std::unordered_map<ObjectId, ObjectId> objects_;
  std::unordered_map<ComponentId, ComponentId> components_;
};

}  // namespace engine
