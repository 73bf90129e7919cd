#pragma once
// Storage of one kind of asset: slots with generations, so stale handles never resolve.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/asset_ref.h"

namespace engine {

template <class T>
class AssetPool {
 public:
  /// Takes ownership of an asset and returns its handle.
  AssetRef<T> add(std::unique_ptr<T> asset) {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    AssetId id;
    id.index = index;
    id.generation = slot.generation;
    asset->id_ = id;
    slot.asset = std::move(asset);
    ++live_;
    return AssetRef<T>(id);
  }
  /// The asset with this id, or null when it was destroyed.
  T* get(AssetId id) const {
    if (id.isNull() || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.asset.get() : nullptr;
  }
  /// Destroys the asset now; false when it was already gone.
  bool destroy(AssetId id) {
    if (!get(id)) return false;
    Slot& s = slots_[id.index];
    if (++s.generation == 0) s.generation = 1;
    s.asset.reset();
    free_.push_back(id.index);
    --live_;
    return true;
  }
  /// Calls `fn` with every live asset.
  template <class Fn>
  void forEach(Fn&& fn) const {
    for (const Slot& s : slots_)
      if (s.asset) fn(*s.asset);
  }
  /// Number of live assets.
  std::size_t size() const { return live_; }

 private:
  struct Slot {
    std::uint32_t generation = 1;
    std::unique_ptr<T> asset;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

}  // namespace engine
