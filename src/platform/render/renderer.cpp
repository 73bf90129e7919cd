/*
 * Decides which material each slot draws with: the shared one, or this renderer's own copy once it
 * exists. Two lists run in parallel by slot, and `own_` may be the shorter, so its size is tested
 * before it is indexed. Own copies come from `material` or `onCopied` and end in
 * `setSharedMaterial` or the destructor.
 */
#include "platform/render/renderer.h"

#include "platform/render/asset_fields.h"
#include "platform/render/graphics.h"

namespace engine {

MaterialRef FirstMaterialField::get() const {
  return owner_->sharedMaterial(0);
}

void FirstMaterialField::set(MaterialRef m) {
  owner_->setSharedMaterial(m, 0);
}

template <>
struct FieldTraits<FirstMaterialField> {
  static std::string name() { return "material"; }
  // Parses into a local first, so a bad value leaves the field as it was. A good one goes through
  // `set`, which also drops slot 0's own copy.
  static bool fromJson(FirstMaterialField& v, const nlohmann::json& j, RefResolver& r,
                       std::string& e) {
    MaterialRef m;
    if (!FieldTraits<MaterialRef>::fromJson(m, j, r, e)) return false;
    v.set(m);
    return true;
  }
  static Value toValue(const FirstMaterialField& v) {
    return FieldTraits<MaterialRef>::toValue(v.get());
  }
  static std::string toText(const FirstMaterialField& v) {
    return FieldTraits<MaterialRef>::toText(v.get());
  }
  // The list field copies slot 0 already.
  static void copy(FirstMaterialField&, const FirstMaterialField&, const CopyRemap&) {}
};

MaterialRef Renderer::sharedMaterial(std::size_t slot) const {
  return slot < sharedMaterials.size() ? sharedMaterials[slot] : MaterialRef();
}

// The own copy has to go because `drawnMaterial` prefers it and would keep hiding `m`. Setting
// slot 2 of an empty renderer grows the list to three, with slots 0 and 1 unset.
void Renderer::setSharedMaterial(MaterialRef m, std::size_t slot) {
  if (sharedMaterials.size() <= slot) sharedMaterials.resize(slot + 1);
  sharedMaterials[slot] = m;
  if (slot < own_.size() && own_[slot]) {
    graphics().assets().destroy(own_[slot]);
    own_[slot] = {};
  }
}

// Despite reading like a getter, this can add slots: asking for slot 3 of a one-slot renderer
// raises `materialCount` to 4. Later calls return the same copy until the shared material is set
// again.
MaterialRef Renderer::material(std::size_t slot) {
  if (slot < own_.size() && own_[slot]) return own_[slot];
  if (sharedMaterials.size() <= slot) sharedMaterials.resize(slot + 1);
  if (own_.size() <= slot) own_.resize(slot + 1);
  const Material* shared = sharedMaterials[slot].get();
  auto copy = shared ? shared->clone() : std::make_unique<Material>(ShaderKind::Lit);
  copy->setName((shared ? shared->name() : std::string("default")) + " (own)");
  own_[slot] = graphics().assets().add(std::move(copy));
  return own_[slot];
}

std::vector<MaterialRef> Renderer::materials() {
  std::vector<MaterialRef> out;
  for (std::size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(material(i));
  return out;
}

MaterialRef Renderer::ownMaterial(std::size_t slot) const {
  return slot < own_.size() ? own_[slot] : MaterialRef();
}

MaterialRef Renderer::drawnMaterial(std::size_t slot) const {
  const MaterialRef own = ownMaterial(slot);
  return own ? own : sharedMaterial(slot);
}

Renderer::~Renderer() {
  // Own copies belong to this renderer alone; the module is gone only at engine shutdown.
  if (own_.empty() || !Engine::exists()) return;
  if (Graphics* g = Engine::current().module<Graphics>())
    for (const MaterialRef& m : own_) g->assets().destroy(m);
}

void Renderer::onEnable() {
  graphics().enlist(*this);
}

void Renderer::onDisable() {
  graphics().delist(*this);
}

// Slots without an own copy are skipped and go on using the shared material. The clone takes the
// original's name unchanged, so " (own)" is not added a second time.
void Renderer::onCopied(const Component& original) {
  // A copy draws like the original: it gets copies of the original's own materials.
  const auto& from = static_cast<const Renderer&>(original);
  for (std::size_t i = 0; i < from.own_.size(); ++i) {
    const Material* m = from.own_[i].get();
    if (!m) continue;
    if (own_.size() <= i) own_.resize(i + 1);
    auto copy = m->clone();
    copy->setName(m->name());
    own_[i] = graphics().assets().add(std::move(copy));
  }
}

void Renderer::describe(TypeBuilder<Renderer>& t) {
  // Both material fields write `sharedMaterials`: "material" reaches slot 0 through its wrapper,
  // "materials" is the whole list.
  t.name("Renderer")
      .field("enabled", &Renderer::enabledField_)
      .field("material", &Renderer::materialField_)
      .field("materials", &Renderer::sharedMaterials);
}

}  // namespace engine
