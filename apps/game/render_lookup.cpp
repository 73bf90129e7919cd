/*
 * Turns script words into a material, texture or mesh, found through a component on a scene object
 * or, for textures, also by content name. The material and texture lookups tell two kinds of null
 * apart: `error` is for words that cannot be resolved, `absent` for a place that exists but holds
 * nothing. A caller must therefore look at both strings after a null.
 */
#include "game/render_lookup.h"

#include <charconv>

#include "game/field_access.h"
#include "platform/render/asset_fields.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"

namespace play {

namespace {
// Either failure, no object or no such component, ends in null with its own message, so callers
// need only test the pointer.
template <class T>
T* componentAt(Session& s, const std::string& path, const char* type, std::string& error) {
  engine::GameObject* o = s.object(path);
  T* c = o ? o->getComponent<T>() : nullptr;
  if (!c) error = o ? path + " has no " + type : "no object at " + path;
  return c;
}
}  // namespace

engine::Material* lookupMaterial(Session& s, const std::string& path, const std::string& which,
                                 std::string& error, std::string& absent) {
  auto* r = componentAt<engine::Renderer>(s, path, "Renderer", error);
  if (!r) return nullptr;
  // For "own[1]" the kind becomes "own" and the slot 1; without a bracket the whole word is the
  // kind and the slot stays 0.
  const auto open = which.find('[');
  const std::string kind = which.substr(0, open);
  std::size_t slot = 0;
  if (open != std::string::npos) {
    const char* b = which.data() + open + 1;
    const char* e = which.data() + which.size() - 1;
    auto [p, ec] = std::from_chars(b, e, slot);
    if (which.back() != ']' || ec != std::errc() || p != e) {
      error = "bad material slot " + which;
      return nullptr;
    }
  }
  if (kind != "shared" && kind != "own") {
    error = "expected shared or own (optionally with a slot, shared[1]), got " + which;
    return nullptr;
  }
  const engine::MaterialRef m = kind == "own" ? r->ownMaterial(slot) : r->sharedMaterial(slot);
  if (!m)
    absent = kind == "own" ? "no own material in slot " + std::to_string(slot)
                           : "no shared material in slot " + std::to_string(slot);
  return m.get();
}

engine::Texture* lookupTexture(Session& s, const std::vector<std::string>& words, std::size_t at,
                               std::size_t& used, std::string& error, std::string& absent) {
  if (at >= words.size()) {
    error = "expected a texture: PATH TYPE.FIELD or a content texture name";
    return nullptr;
  }
  if (words[at].empty() || words[at][0] != '/') {
    used = 1;
    return engine::graphics().assets().texture(words[at], error).get();
  }
  // Set before the checks below, so `used` is 2 even when the field lookup then fails.
  used = 2;
  if (at + 1 >= words.size()) {
    error = "expected TYPE.FIELD after " + words[at];
    return nullptr;
  }
  FieldSlot slot;
  if (!resolveField(s, words[at], words[at + 1], slot, error)) return nullptr;
  // Codecs are compared by address; a match is what makes the cast of the raw field address to a
  // TextureRef valid.
  if (slot.codec != &engine::codecFor<engine::TextureRef>()) {
    error = words[at + 1] + " is not a texture (" + slot.codec->typeName + ")";
    return nullptr;
  }
  engine::Texture* t = static_cast<engine::TextureRef*>(slot.address)->get();
  if (!t) absent = words[at + 1] + " holds no texture";
  return t;
}

// An object whose filter holds no mesh is reported through `error`, since this lookup has no
// `absent`.
engine::Mesh* lookupMesh(Session& s, const std::string& path, std::string& error) {
  auto* f = componentAt<engine::MeshFilter>(s, path, "MeshFilter", error);
  if (!f) return nullptr;
  engine::Mesh* m = f->drawnMesh().get();
  if (!m) error = path + " has no mesh";
  return m;
}

}  // namespace play
