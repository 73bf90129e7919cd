#include "platform/render/renderer.h"

namespace engine {

void Renderer::describe(TypeBuilder<Renderer>& t) {
  t.name("Renderer")
      .field("enabled", &Renderer::enabledField_)
      .field("material", &Renderer::material)
      .field("color", &Renderer::color);
}

}  // namespace engine
