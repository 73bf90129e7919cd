// The render module's places in the frame.
#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/particle_system.h"

namespace engine {

void Graphics::advanceTweens(float dt) {
  World& world = engine_.world();
  for (ComponentId id : particles_)
    if (auto* p = static_cast<ParticleSystem*>(world.get(id))) p->simulate(dt);
  for (ComponentId id : animations_)
    if (auto* a = static_cast<Animation*>(world.get(id))) a->advance(dt);
}

void Graphics::render() {
  // Enabled cameras on active objects, by depth; equal depths in the order they were enabled.
  renderOrder_.clear();
  World& world = engine_.world();
  for (ComponentId id : cameras_)
    if (auto* c = static_cast<Camera*>(world.get(id))) renderOrder_.push_back(c);
  for (std::size_t i = 1; i < renderOrder_.size(); ++i)
    for (std::size_t k = i; k > 0 && renderOrder_[k - 1]->depth > renderOrder_[k]->depth; --k)
      std::swap(renderOrder_[k - 1], renderOrder_[k]);
  for (std::size_t i = 0; i < renderOrder_.size(); ++i) {
    // A hook may destroy a later camera at once.
    Camera* c = renderOrder_[i];
    if (world.get(c->id()) == c) renderCamera(*c, false);
  }
}

}  // namespace engine
