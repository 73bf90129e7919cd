/*
 * Gives an engine the render module and registers the six component types that work with it.
 */
#include "platform/render/install.h"

#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace engine {

void installRender(Engine& engine) {
  // A module already there, perhaps added by graphics() on first use, is kept with its assets and
  // settings.
  if (!engine.module<Graphics>()) engine.addModule(std::make_unique<Graphics>(engine));
  engine.types().add<Camera>();
  engine.types().add<Renderer>();
  engine.types().add<MeshFilter>();
  engine.types().add<Light>();
  engine.types().add<ParticleSystem>();
  engine.types().add<Animation>();
}

}  // namespace engine
