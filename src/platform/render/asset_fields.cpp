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

// Names resolve to shared content assets; an object defines a new asset, made only when the
// scene is built (a check reads it into a scratch copy and drops it) and owned by that load.
template <class T, class ByName, class Inline>
bool readAsset(AssetRef<T>& v, const nlohmann::json& j, RefResolver& r, std::string& e,
               const char* kind, ByName byName, Inline readInline) {
  if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
    v = AssetRef<T>();
    return true;
  }
  RenderAssets& assets = graphics().assets();
  if (j.is_string()) {
    AssetRef<T> ref = byName(assets, j.get<std::string>(), e);
    if (!ref) return false;
    v = ref;
    return true;
  }
  if (!j.is_object()) {
    e = std::string("expected a ") + kind + " name or definition, got " + detail::jsonTypeName(j);
    return false;
  }
  std::unique_ptr<T> made = readInline(assets, j, e);
  if (!made) return false;
  if (!r.building()) return true;
  made->setSceneLoad(Engine::current().scenes().loadCount());
  v = assets.add(std::move(made));
  return true;
}

template <class T>
Value refValue(const AssetRef<T>& v) {
  T* a = v.get();
  return a ? Value{assetRefText(a)} : Value{std::string("null")};
}

}  // namespace

bool FieldTraits<MaterialRef>::fromJson(MaterialRef& v, const nlohmann::json& j, RefResolver& r,
                                        std::string& e) {
  return readAsset(
      v, j, r, e, "material",
      [](RenderAssets& a, const std::string& n, std::string& err) { return a.material(n, err); },
      [](RenderAssets& a, const nlohmann::json& d, std::string& err) {
        return readMaterial(d, a, err);
      });
}
Value FieldTraits<MaterialRef>::toValue(const MaterialRef& v) {
  return refValue(v);
}
std::string FieldTraits<MaterialRef>::toText(const MaterialRef& v) {
  return assetRefText(v.get());
}

bool FieldTraits<TextureRef>::fromJson(TextureRef& v, const nlohmann::json& j, RefResolver& r,
                                       std::string& e) {
  return readAsset(
      v, j, r, e, "texture",
      [](RenderAssets& a, const std::string& n, std::string& err) { return a.texture(n, err); },
      [](RenderAssets&, const nlohmann::json& d, std::string& err) { return readTexture(d, err); });
}
Value FieldTraits<TextureRef>::toValue(const TextureRef& v) {
  return refValue(v);
}
std::string FieldTraits<TextureRef>::toText(const TextureRef& v) {
  return assetRefText(v.get());
}

bool FieldTraits<RenderTextureRef>::fromJson(RenderTextureRef& v, const nlohmann::json& j,
                                             RefResolver& r, std::string& e) {
  return readAsset(
      v, j, r, e, "render texture",
      [](RenderAssets& a, const std::string& n, std::string& err) {
        return a.renderTexture(n, err);
      },
      [](RenderAssets&, const nlohmann::json& d, std::string& err) {
        return readRenderTexture(d, err);
      });
}
Value FieldTraits<RenderTextureRef>::toValue(const RenderTextureRef& v) {
  return refValue(v);
}
std::string FieldTraits<RenderTextureRef>::toText(const RenderTextureRef& v) {
  return assetRefText(v.get());
}

bool FieldTraits<MeshRef>::fromJson(MeshRef& v, const nlohmann::json& j, RefResolver& r,
                                    std::string& e) {
  return readAsset(
      v, j, r, e, "mesh",
      [](RenderAssets& a, const std::string& n, std::string& err) { return a.mesh(n, err); },
      [](RenderAssets&, const nlohmann::json& d, std::string& err) { return readMesh(d, err); });
}
Value FieldTraits<MeshRef>::toValue(const MeshRef& v) {
  return refValue(v);
}
std::string FieldTraits<MeshRef>::toText(const MeshRef& v) {
  return assetRefText(v.get());
}

}  // namespace engine
