/*
 * Gives an object a private mesh on demand. The first mesh() call copies the shared one into the
 * asset pool, and from then on the filter must destroy that copy itself, on a new shared mesh or
 * at its end.
 */
#include "platform/render/mesh_filter.h"

#include "platform/render/asset_fields.h"
#include "platform/render/graphics.h"

namespace engine {

namespace {
MeshRef copyOf(const Mesh* m) {
  auto copy = std::make_unique<Mesh>(m ? *m : Mesh());
  copy->setName((m ? m->name() : std::string("empty")) + " (own)");
  // Load 0 keeps the copy out of dropSceneAssets, which only takes loads above 0.
  copy->setSceneLoad(0);
  return graphics().assets().add(std::move(copy));
}
}  // namespace

MeshRef MeshFilter::mesh() {
  if (!own_) own_ = copyOf(sharedMesh.get());
  return own_;
}

void MeshFilter::setSharedMesh(MeshRef m) {
  sharedMesh = m;
  if (own_) graphics().assets().destroy(own_);
  own_ = {};
}

MeshFilter::~MeshFilter() {
  // The filter may outlive the engine, and the pool with it.
  if (own_.id().isNull() || !Engine::exists()) return;
  if (Graphics* g = Engine::current().module<Graphics>()) g->assets().destroy(own_);
}

void MeshFilter::onCopied(const Component& original) {
  const auto& from = static_cast<const MeshFilter&>(original);
  if (const Mesh* m = from.own_.get()) {
    own_ = copyOf(m);
    // Restores the name, or " (own)" would be appended twice.
    own_->setName(m->name());
  }
}

void MeshFilter::describe(TypeBuilder<MeshFilter>& t) {
  t.name("MeshFilter").field("mesh", &MeshFilter::sharedMesh);
}

}  // namespace engine
