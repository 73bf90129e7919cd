/*
 * Turns stored paint numbers into colours and storage keys, and applies a colour to a renderer.
 */
#include "frontend/showroom/paint.h"

#include "platform/render/material.h"

namespace frontend {

std::optional<engine::Color> paintColour(int value) {
  switch (value) {
    case 1:
      return engine::Color(0, 1, 0, 1);
    case 2:
      return engine::Color(1, 0, 0, 1);
    case 3:
      return engine::Color(0, 0, 1, 1);
    case 4:
      // About 0.92 green and 0.016 blue.
      return engine::Color(1, 235.0f / 255, 4.0f / 255, 1);
    default:
      // Lets a caller leave a car's look alone when its stored number is no paint, as selectcar
      // does at start.
      return std::nullopt;
  }
}

std::string paintKey(int k) {
  return "color[" + std::to_string(k) + "]";
}

void paint(const engine::Ref<engine::Renderer>& renderer, const engine::Color& colour) {
  // Both the renderer and its material are checked before use.
  if (engine::Renderer* r = renderer.get())
    if (engine::MaterialRef own = r->material()) own->setColor(colour);
}

}  // namespace frontend
