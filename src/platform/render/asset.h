#pragma once
// What every render asset (material, texture, render texture, mesh) has: a name and an id.

#include <cstdint>
#include <string>

#include "platform/core/handle.h"

namespace engine {

/// Slot index plus generation of an asset; the zero id is null.
struct AssetId : SlotId {};

class Asset {
 public:
  virtual ~Asset() = default;
  /// The content name ("crate"), or a made-up one for assets made by code; may be empty.
  const std::string& name() const { return name_; }
  /// Renames the asset (content lookups by the old name keep finding it).
  void setName(std::string name) { name_ = std::move(name); }
  /// This asset's generation-checked id (null until it is added to its pool).
  AssetId id() const { return id_; }
  /// The scene load that defined this asset inline (0: it lives until destroyed by code).
  int sceneLoad() const { return sceneLoad_; }
  /// Ties the asset to a scene load: it goes when a later scene replaces that one.
  void setSceneLoad(int load) { sceneLoad_ = load; }

 protected:
  Asset() = default;
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;

 private:
  template <class T>
  friend class AssetPool;
  std::string name_;
  AssetId id_{};
  int sceneLoad_ = 0;
};

}  // namespace engine
