#pragma once
// Handles to render assets: checked on every use, a destroyed asset reads as unset.

#include "platform/core/ref.h"
#include "platform/render/asset.h"

namespace engine {

class Material;
class Texture;
class RenderTexture;
class Mesh;

/// The live asset of type T with this id, or null (defined for the four asset kinds).
template <class T>
T* resolveAsset(AssetId id);

/// A handle to an asset of type T; reads as unset once the asset is destroyed.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(AssetId id) : id_(id) {}

  /// The asset, or null when unset or destroyed.
  T* get() const { return id_.isNull() ? nullptr : resolveAsset<T>(id_); }
  /// The asset; throws NullReference when it is gone.
  T* operator->() const {
    T* a = get();
    if (!a) throw NullReference(id_.isNull() ? "asset is not set" : "asset was destroyed");
    return a;
  }
  /// The asset; throws NullReference when it is gone.
  T& operator*() const { return *operator->(); }
  /// True while the asset exists.
  explicit operator bool() const { return get() != nullptr; }
  /// The raw id (null when unset).
  AssetId id() const { return id_; }
  friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.id_ == b.id_; }

 private:
  AssetId id_{};
};

using MaterialRef = AssetRef<Material>;
using TextureRef = AssetRef<Texture>;
using RenderTextureRef = AssetRef<RenderTexture>;
using MeshRef = AssetRef<Mesh>;

}  // namespace engine
