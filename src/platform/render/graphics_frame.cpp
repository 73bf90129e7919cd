// The render module's places in the frame.
#include "platform/render/animation.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/particle_system.h"

namespace engine {

void Graphics::joinFrame(FrameHooks& frame) {
  frame.add(FramePhase::Animate, ModuleOrder::Render,
            [this] { animate(engine_.time().deltaTime()); });
  frame.add(FramePhase::Render, ModuleOrder::Render, [this] { render(); });
}

void Graphics::animate(float dt) {
  World& world = engine_.world();
  for (ComponentId id : particles_)
    if (auto* p = static_cast<ParticleSystem*>(world.get(id))) p->simulate(dt);
  for (ComponentId id : animations_)
    if (auto* a = static_cast<Animation*>(world.get(id))) a->advance(dt);
}

void Graphics::sortByDepth(std::vector<ComponentId>& ids) const {
  // By depth; equal depths in the order they were enabled.
  World& world = engine_.world();
  auto depth = [&](ComponentId id) { return static_cast<Camera*>(world.get(id))->depth; };
  for (std::size_t i = 1; i < ids.size(); ++i)
    for (std::size_t k = i; k > 0 && depth(ids[k - 1]) > depth(ids[k]); --k)
      std::swap(ids[k - 1], ids[k]);
}

void Graphics::render() {
  // Enabled cameras on active objects, by depth.
  World& world = engine_.world();
  renderOrder_ = cameras_;
  sortByDepth(renderOrder_);
  // By id: a hook may destroy or switch off a later camera at once.
  for (ComponentId id : renderOrder_)
    if (auto* c = static_cast<Camera*>(world.get(id)); c && c->isActiveAndEnabled())
      renderCamera(*c, false);
}

}  // namespace engine
