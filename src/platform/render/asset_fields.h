#pragma once
// Asset handles as field types: scenes name a content asset or define one inline.

#include <string>

#include "platform/core/field_traits.h"
#include "platform/render/asset_ref.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"

namespace engine {

/// The text `print` shows for an asset handle: its name, "(inline)" or "null".
std::string assetRefText(const Asset* asset);

/// What the four asset field types share: a scene writes the content name of an asset (shared by
/// every user of the name), an inline definition (an asset of that field's own, made when the
/// scene is built and gone with the scene), or null for none.
template <class T>
struct AssetFieldTraits {
  static bool fromJson(AssetRef<T>& v, const nlohmann::json& j, RefResolver& r, std::string& e);
  static Value toValue(const AssetRef<T>& v) {
    const T* a = v.get();
    return a ? Value{assetRefText(a)} : Value{std::string("null")};
  }
  static std::string toText(const AssetRef<T>& v) { return assetRefText(v.get()); }
};

/// A material: a content name (materials/NAME.json) or an inline material.
template <>
struct FieldTraits<MaterialRef> : AssetFieldTraits<Material> {
  static std::string name() { return "material"; }
};

/// A texture: a content name (textures/NAME.png or NAME.json) or an inline blank one.
template <>
struct FieldTraits<TextureRef> : AssetFieldTraits<Texture> {
  static std::string name() { return "texture"; }
};

/// A render texture: a content name (rendertextures/NAME.json) or an inline definition.
template <>
struct FieldTraits<RenderTextureRef> : AssetFieldTraits<RenderTexture> {
  static std::string name() { return "render texture"; }
};

/// A mesh: a primitive ("box", "sphere", "plane", "quad"), a content name (meshes/NAME.json) or
/// an inline mesh.
template <>
struct FieldTraits<MeshRef> : AssetFieldTraits<Mesh> {
  static std::string name() { return "mesh"; }
};

}  // namespace engine
