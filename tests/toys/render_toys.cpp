/*
 * Lets scripts drive renderers, meshes, cameras and textures through one component whose fields
 * choose what is acted on. Most calls first resolve their object through subject() and do nothing
 * when the component they need is absent. The texture calls use the component's own texture handle
 * instead, which the post-render callback also fills. The tally of copies is kept in the engine's
 * class fields, so it is common to all instances.
 */
#include "toys/render_toys.h"

#include "platform/core/object_copy.h"
#include "platform/render/asset_fields.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace toys {

// Resolved anew on each call, so changing `other` redirects the next call; a null reference falls
// back to the component's own object.
engine::GameObject& Painter::subject() {
  engine::GameObject* o = other.get();
  return o ? *o : gameObject();
}

void Painter::tintShared() {
  if (auto* r = subject().getComponent<engine::Renderer>())
    if (engine::Material* m = r->sharedMaterial().get()) m->setColor(tint);
}

void Painter::tintOwn() {
  // Asking for material() instead of sharedMaterial() keeps the tint off other renderers that use
  // the shared one.
  if (auto* r = subject().getComponent<engine::Renderer>()) r->material()->setColor(tint);
}

void Painter::lift(float dy) {
  auto* f = subject().getComponent<engine::MeshFilter>();
  if (!f) return;
  engine::Mesh& mesh = *f->mesh();
  // This is a copy, so the mesh sees the raised positions only once setVertices hands them back.
  std::vector<engine::Vec3> vertices = mesh.vertices();
  for (engine::Vec3& v : vertices) v.y += dy;
  mesh.setVertices(vertices);
  // Must follow setVertices, so that the normals come from the new positions.
  mesh.recalculateNormals();
}

void Painter::renderNow() {
  if (auto* c = subject().getComponent<engine::Camera>()) c->render();
}

void Painter::renderCube(int faceMask) {
  if (auto* c = subject().getComponent<engine::Camera>()) c->renderToCubemap(target, faceMask);
}

void Painter::paint(int x) {
  if (engine::Texture* t = texture.get()) {
    t->setPixel(x, 0, tint);
    t->apply();
  }
}

void Painter::dropTexture() {
  engine::graphics().assets().destroy(texture);
}

void Painter::copyOther() {
  engine::GameObject& original = subject();
  engine::copyObject(original, original.transform().parent());
  // Counted on the current engine's class fields and not on this instance, so copies made through
  // different Painters add up in one number.
  ++engine::Engine::current().classFields<Shared>().copies;
}

void Painter::onPostRender() {
  engine::Texture* t = texture.get();
  if (!t) return;
  // The area read is sized by the texture, starting at the corner, so the texture's dimensions
  // decide how much is taken.
  t->readPixels({0, 0, t->width(), t->height()}, 0, 0, false);
  t->apply(false);
  ++readbacks;
}

void Painter::describe(engine::TypeBuilder<Painter>& t) {
  t.name("Painter")
      .field("other", &Painter::other)
      .field("tint", &Painter::tint)
      .field("texture", &Painter::texture)
      .field("textures", &Painter::textures)
      .field("target", &Painter::target)
      .state("readbacks", &Painter::readbacks)
      .classField("copies", &Shared::copies)
      .classField("level", &Shared::level)
      .method("tintShared", &Painter::tintShared)
      .method("tintOwn", &Painter::tintOwn)
      .method("lift", &Painter::lift)
      .method("renderNow", &Painter::renderNow)
      .method("renderCube", &Painter::renderCube)
      .method("paint", &Painter::paint)
      .method("dropTexture", &Painter::dropTexture)
      .method("copyOther", &Painter::copyOther);
}

void registerRenderToys(engine::TypeRegistry& types) {
  types.add<Painter>();
}

}  // namespace toys
