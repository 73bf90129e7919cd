/*
 * Raises, sinks and ploughs a snow mesh vertex by vertex. In each physics step fixedUpdate copies
 * the cover and speed published by SnowGlobalControl, sets the two flags that eachVertex reads,
 * and starts Deform while the cover is above 0.52. Deform has eachVertex move a copy of the
 * vertices and writes the copy to the mesh after its wait. Ploughing depends on the speed
 * published by SnowFootprints; the rigid-body walker publishes into a record that is not read
 * here.
 */
#include "sceneeffects/snow/SnowDeform.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "sceneeffects/common/capped_copies.h"
#include "sceneeffects/snow/SnowFootprints.h"
#include "sceneeffects/snow/SnowGlobalControl.h"
#include "shared/names.h"

namespace sceneeffects {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;

SnowDeformShared& SnowDeform::shared() {
  return engine::classFieldsOf<SnowDeformShared>();
}

void SnowDeform::awake() {
  mytransform = &gameObject();
  // The object's own copy of its mesh, so that two objects with one mesh deform separately.
  auto* filter = gameObject().getComponent<engine::MeshFilter>();
  vertCount = filter ? filter->mesh()->vertexCount() : 0;
}

void SnowDeform::fixedUpdate() {
  const SnowGlobalControlShared& snow = SnowGlobalControl::shared();
  transitionSpeed = snow.extTransitionSpeed;
  acum = snow.varAcum;
  // With maximumHeight 0.8, a cover of 0.6 lets the mesh move and a cover of 0.8 stops it, while
  // ploughing goes on. Must be set before Deform, whose loop reads it.
  snowRise = acum >= 0.52f && acum < maximumHeight;
  if (acum > 0.52f) {
    snowPlow = true;
    Deform();
  } else {
    snowPlow = false;
  }
}

engine::Routine SnowDeform::Deform() {
  Engine& e = Engine::current();
  const int d = SnowGlobalControl::shared().snowDir;
  auto* filter = gameObject().getComponent<engine::MeshFilter>();
  const GameObject* own = mytransform.get();
  // Without a mesh filter or its own object the pass ends before anything is changed.
  if (!filter || !own) co_return;
  const engine::MeshRef mesh = filter->mesh();
  vertices_.assign(mesh->vertices().begin(), mesh->vertices().end());

  GameObject* player = e.world().findWithTag(tags::kPlayer);
  shared().plow = player;
  plowTransform = player;

  eachVertex(own->transform(), player, d);

  co_await engine::WaitFixedStep{};
  // The mesh may be gone after the wait, so the reference is resolved again here.
  if (engine::Mesh* m = mesh.get()) {
    m->setVertices(vertices_);
    // The normals still describe the old shape until they are computed from the new vertices.
    m->recalculateNormals();
  }
}

void SnowDeform::eachVertex(const engine::Transform& mine, const GameObject* player, int d) {
  // The zero position is only a filler: without a player, plough is false and the distance
  // measured from it has no effect.
  const Vec3 playerPosition = player ? player->transform().position() : Vec3(0);
  const float stepTime = Engine::current().time().deltaTime();
  // Float, not int: riseScale times -1 overflows an int at its lowest value.
  const float rise =
      static_cast<float>(riseScale) * static_cast<float>(d) * stepTime * transitionSpeed * 0.0005f;
  // Thicker cover is pressed down faster: plowPower 10, cover 0.8 and a step of 0.02 s give 10 *
  // 0.8 * 0.02 * 0.02 = 0.0032 per step.
  const float press = static_cast<float>(plowPower) * acum * stepTime * 0.02f;
  // Without a player the mesh still rises, and nothing is ploughed.
  const bool plough = player && snowPlow && SnowFootprints::shared().playerVelocity > 0.1f;
  // vertCount was taken when the object was made; the mesh may have fewer vertices by now.
  const int count = std::min(vertCount, static_cast<int>(vertices_.size()));
  for (int i = 0; i < count; ++i) {
    Vec3& v = vertices_[i];
    // The player's position is in world space, so the distance is measured there, but the vertex
    // itself moves along the mesh's local y.
    const Vec3 w = mine.transformPoint(v);
    const float dist = glm::distance(playerPosition, w);
    // The sign comes from d: riseScale 100, speed 1 and a step of 0.02 s give +0.001 while
    // snowing, -0.001 while melting and 0 while holding.
    if (snowRise) v.y += rise;
    if (dist < plowDistance && plough) {
      instantiateCapped(plowParticles, playerPosition, engine::Quat(1, 0, 0, 0), kPlowParticleCap,
                        *this);
      v.y -= press;
    }
  }
}

void SnowDeform::describe(engine::TypeBuilder<SnowDeform>& t) {
  t.name("SnowDeform")
      .field("riseScale", &SnowDeform::riseScale)
      .field("maximumHeight", &SnowDeform::maximumHeight)
      .field("plowDistance", &SnowDeform::plowDistance)
      .field("plowPower", &SnowDeform::plowPower)
      .field("plowParticles", &SnowDeform::plowParticles)
      .state("acum", &SnowDeform::acum)
      .state("transitionSpeed", &SnowDeform::transitionSpeed)
      .state("snowRise", &SnowDeform::snowRise)
      .state("snowPlow", &SnowDeform::snowPlow)
      .state("mytransform", &SnowDeform::mytransform)
      .state("vertCount", &SnowDeform::vertCount)
      .state("plowTransform", &SnowDeform::plowTransform)
      .classField("plow", &SnowDeformShared::plow)
      .method("Deform", &SnowDeform::Deform);
}

}  // namespace sceneeffects
