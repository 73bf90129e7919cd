#include "platform/render/install.h"

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace engine {

void installRender(Engine& engine) {
  engine.types().add<Camera>();
  engine.types().add<Renderer>();
}

}  // namespace engine
