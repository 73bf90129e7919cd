/*
 * Builds a material from its JSON description, stopping at the first error and returning null with
 * a message in err. readMaterial checks the keys, then applies shader, colours, textures and queue
 * in turn; readTextureProperty handles one texture entry, looking names up in the render assets.
 * Callers put their own key in front of an inner message, so the final text gives the path to the
 * bad value.
 */
#include <fmt/format.h>

#include "platform/core/field_traits.h"
#include "platform/render/asset_defs.h"
#include "platform/render/def_keys.h"
#include "platform/render/render_assets.h"

namespace engine {

namespace {

bool readTextureProperty(const std::string& name, const nlohmann::json& v, Material& m,
                         RenderAssets& assets, std::string& err) {
  // A null still creates the property, with no texture in it, whereas a name left out of
  // "textures" adds nothing.
  if (v.is_null()) {
    m.setTexture(name, TextureRef());
    return true;
  }
  if (v.is_string()) {
    TextureRef t = assets.texture(v.get<std::string>(), err);
    if (!t) return false;
    m.setTexture(name, t);
    return true;
  }
  if (!v.is_object()) {
    err = "expected a texture name or {\"texture\", \"offset\", \"scale\"}";
    return false;
  }
  if (!onlyKeys(v, {"texture", "renderTexture", "offset", "scale"}, err)) return false;
  // Tests presence, not value, so giving both keys is refused even when one is null.
  if (v.contains("texture") && v.contains("renderTexture")) {
    err = "give \"texture\" or \"renderTexture\", not both";
    return false;
  }
  for (const char* key : {"texture", "renderTexture"}) {
    // A null here leaves the texture unset but lets offset and scale still apply.
    if (!v.contains(key) || v[key].is_null()) continue;
    if (!v[key].is_string()) {
      err = std::string(key) + ": expected a name";
      return false;
    }
    const std::string asset = v[key].get<std::string>();
    // Compared as a string_view because == on two char pointers would compare addresses, not text.
    if (std::string_view(key) == "texture") {
      TextureRef t = assets.texture(asset, err);
      if (!t) return false;
      m.setTexture(name, t);
    } else {
      RenderTextureRef t = assets.renderTexture(asset, err);
      if (!t) return false;
      m.setTexture(name, t);
    }
  }
  for (const char* key : {"offset", "scale"}) {
    if (!v.contains(key)) continue;
    Vec2 xy;
    // Fills both components through a pointer to x, which relies on y following it directly in
    // Vec2.
    if (!detail::readFloats(v[key], &xy.x, 2, err)) {
      err = std::string(key) + ": " + err;
      return false;
    }
    if (std::string_view(key) == "offset")
      m.setTextureOffset(name, xy);
    else
      m.setTextureScale(name, xy);
  }
  return true;
}

}  // namespace

std::unique_ptr<Material> readMaterial(const nlohmann::json& j, RenderAssets& assets,
                                       std::string& err) {
  if (!j.is_object()) {
    err = "a material is {\"shader\", \"color\", \"colors\", \"textures\", \"renderQueue\"}";
    return nullptr;
  }
  if (!onlyKeys(j, {"shader", "color", "colors", "textures", "renderQueue"}, err)) return nullptr;
  ShaderKind shader = ShaderKind::Lit;
  if (j.contains("shader")) {
    if (!j["shader"].is_string() || !enumFromName(j["shader"].get<std::string>(), shader)) {
      err = "shader: expected \"unlit\", \"lit\" or \"transparent\"";
      return nullptr;
    }
  }
  // Held by a unique_ptr from here on, so a later error return frees the half-filled material.
  auto m = std::make_unique<Material>(shader);
  if (j.contains("color")) {
    Color c;
    if (!readColor(j["color"], c, err)) {
      err = "color: " + err;
      return nullptr;
    }
    m->setColor(c);
  }
  if (j.contains("colors")) {
    if (!j["colors"].is_object()) {
      err = "colors: expected {\"NAME\": [r, g, b, a], ...}";
      return nullptr;
    }
    // Runs after "color", so a "_Color" entry here replaces the value set by that key.
    for (auto it = j["colors"].begin(); it != j["colors"].end(); ++it) {
      Color c;
      if (!readColor(it.value(), c, err)) {
        err = "colors." + it.key() + ": " + err;
        return nullptr;
      }
      m->setColor(it.key(), c);
    }
  }
  if (j.contains("textures")) {
    if (!j["textures"].is_object()) {
      err = "textures: expected {\"NAME\": texture, ...}";
      return nullptr;
    }
    for (auto it = j["textures"].begin(); it != j["textures"].end(); ++it) {
      if (!readTextureProperty(it.key(), it.value(), *m, assets, err)) {
        // A bad offset on "_MainTex" thus reads "textures._MainTex: offset: " followed by the
        // reason.
        err = "textures." + it.key() + ": " + err;
        return nullptr;
      }
    }
  }
  // Here -1 stands for a missing key and leaves the shader's default queue in force. A -1 written
  // in the file is refused below, so a description drops the key to get the default.
  int queue = -1;
  if (!optionalInt(j, "renderQueue", queue, err)) return nullptr;
  if (j.contains("renderQueue") && queue < 0) {
    err = "renderQueue: expected 0 or more";
    return nullptr;
  }
  m->setRenderQueue(queue);
  return m;
}

}  // namespace engine
