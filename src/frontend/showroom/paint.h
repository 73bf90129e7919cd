#pragma once
// Car paint: the four colours, the key each car's paint is stored under, and painting one
// renderer.

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/ref.h"
#include "platform/render/renderer.h"

namespace frontend {

/// The colour of paint value 1 to 4 (green, red, blue, yellow); nothing for any other value.
std::optional<engine::Color> paintColour(int value);

/// "color[k]": where the paint of car index k is stored.
std::string paintKey(int k);

/// Makes `colour` the main colour of the renderer's own material; an unset or destroyed
/// renderer is passed over.
void paint(const engine::Ref<engine::Renderer>& renderer, const engine::Color& colour);

}  // namespace frontend
