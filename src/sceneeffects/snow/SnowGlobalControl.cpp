/*
 * Moves the snow cover a little in each physics step and publishes it for the other snow classes.
 * fixedUpdate publishes the settings, ends the snowfall at offLevel, derives the direction and
 * then calls Acumulate, which needs that direction. The cover is read back from each surface's
 * material, so without a usable surface varAcum keeps its old value.
 */
#include "sceneeffects/snow/SnowGlobalControl.h"

#include <algorithm>

#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "shared/names.h"

namespace sceneeffects {

using engine::Engine;
using engine::GameObject;

SnowGlobalControlShared& SnowGlobalControl::shared() {
  return engine::classFieldsOf<SnowGlobalControlShared>();
}

void SnowGlobalControl::fixedUpdate() {
  SnowGlobalControlShared& s = shared();
  s.extSnowFall = snowFall;
  s.extTransitionSpeed = transitionSpeed;
  // With offLevel 0.8, a cover of 0.8 switches the snow off. extSnowFall was copied before this
  // and still shows true for the step.
  if (!(s.varAcum < offLevel)) snowFall = false;
  // Snowfall wins over melt when both are set.
  s.snowDir = snowFall ? 1 : melt ? -1 : 0;
  Acumulate();
}

void SnowGlobalControl::Acumulate() {
  Engine& e = Engine::current();
  const std::vector<GameObject*> surfaces = e.world().findAllWithTag(tags::kSnowSurfaces);
  const std::vector<GameObject*> particles = e.world().findAllWithTag(tags::kSnowParticles);
  SnowGlobalControlShared& s = shared();
  for (GameObject* surface : surfaces) {
    auto* renderer = surface->getComponent<engine::Renderer>();
    if (!renderer) continue;  // nothing on it could show the cover
    // Its own copy, so that surfaces sharing a material still change separately.
    engine::Material& material = *renderer->material();
    engine::Color color = material.color();
    const float a = color.w;  // alpha
    // Speed 100 and a step of 0.02 s give 0.001, so an alpha of 0.5 becomes 0.501 while snowing.
    // The clamp keeps a negative speed from reversing the direction.
    const float t = std::clamp(e.time().deltaTime() * transitionSpeed * 0.0005f, 0.0f, 1.0f);
    const float v = a + static_cast<float>(s.snowDir) * t;
    s.varAcum = v;
    // Values outside the band are published but not stored: 0.9995 + 0.001 sets varAcum to 1.0005
    // and leaves the alpha at 0.9995.
    if (0.1f < v && v < 1.0f) {
      color.w = v;
      material.setColor(color);
    }
  }
  for (GameObject* p : particles)
    if (auto* emitter = p->getComponent<engine::ParticleSystem>()) emitter->emitting = snowFall;
}

void SnowGlobalControl::describe(engine::TypeBuilder<SnowGlobalControl>& t) {
  t.name("SnowGlobalControl")
      .field("snowFall", &SnowGlobalControl::snowFall)
      .field("transitionSpeed", &SnowGlobalControl::transitionSpeed)
      .field("offLevel", &SnowGlobalControl::offLevel)
      .field("melt", &SnowGlobalControl::melt)
      .classField("varAcum", &SnowGlobalControlShared::varAcum)
      .classField("snowDir", &SnowGlobalControlShared::snowDir)
      .classField("extSnowFall", &SnowGlobalControlShared::extSnowFall)
      .classField("extTransitionSpeed", &SnowGlobalControlShared::extTransitionSpeed)
      .method("Acumulate", &SnowGlobalControl::Acumulate);
}

}  // namespace sceneeffects
