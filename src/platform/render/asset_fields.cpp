#include "platform/render/asset_fields.h"

#include "platform/core/engine.h"
#include "platform/render/asset_defs.h"
#include "platform/render/graphics.h"

namespace engine {

std::string assetRefText(const Asset* asset) {
  if (!asset) return "null";
  return asset->name().empty() ? "(inline)" : asset->name();
}

namespace {

// How each kind is found by name and read inline.
template <class T>
struct AssetKind;
template <>
struct AssetKind<Material> {
  static constexpr const char* kind = "material";
  static MaterialRef byName(RenderAssets& a, const std::string& n, std::string& e) {
    return a.material(n, e);
  }
  static std::unique_ptr<Material> read(RenderAssets& a, const nlohmann::json& j, std::string& e) {
    return readMaterial(j, a, e);
  }
};
template <>
struct AssetKind<Texture> {
  static constexpr const char* kind = "texture";
  static TextureRef byName(RenderAssets& a, const std::string& n, std::string& e) {
    return a.texture(n, e);
  }
  static std::unique_ptr<Texture> read(RenderAssets&, const nlohmann::json& j, std::string& e) {
    return readTexture(j, e);
  }
};
template <>
struct AssetKind<RenderTexture> {
  static constexpr const char* kind = "render texture";
  static RenderTextureRef byName(RenderAssets& a, const std::string& n, std::string& e) {
    return a.renderTexture(n, e);
  }
  static std::unique_ptr<RenderTexture> read(RenderAssets&, const nlohmann::json& j,
                                             std::string& e) {
    return readRenderTexture(j, e);
  }
};
template <>
struct AssetKind<Mesh> {
  static constexpr const char* kind = "mesh";
  static MeshRef byName(RenderAssets& a, const std::string& n, std::string& e) {
    return a.mesh(n, e);
  }
  static std::unique_ptr<Mesh> read(RenderAssets&, const nlohmann::json& j, std::string& e) {
    return readMesh(j, e);
  }
};

}  // namespace

template <class T>
bool AssetFieldTraits<T>::fromJson(AssetRef<T>& v, const nlohmann::json& j, RefResolver& r,
                                   std::string& e) {
  if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
    v = AssetRef<T>();
    return true;
  }
  RenderAssets& assets = graphics().assets();
  if (j.is_string()) {
    AssetRef<T> ref = AssetKind<T>::byName(assets, j.get<std::string>(), e);
    if (!ref) return false;
    v = ref;
    return true;
  }
  if (!j.is_object()) {
    e = std::string("expected a ") + AssetKind<T>::kind + " name or definition, got " +
        detail::jsonTypeName(j);
    return false;
  }
  std::unique_ptr<T> made = AssetKind<T>::read(assets, j, e);
  if (!made) return false;
  // A check reads into a scratch component: the asset is made only when the scene is built.
  if (!r.building()) return true;
  made->setSceneLoad(Engine::current().scenes().loadCount());
  v = assets.add(std::move(made));
  return true;
}

template struct AssetFieldTraits<Material>;
template struct AssetFieldTraits<Texture>;
template struct AssetFieldTraits<RenderTexture>;
template struct AssetFieldTraits<Mesh>;

}  // namespace engine
