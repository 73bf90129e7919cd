#pragma once
// Built-in meshes that scenes name: "box", "sphere", "plane" and "quad".

#include <memory>
#include <string_view>

#include "platform/render/mesh.h"

namespace engine {

/// A new mesh of the primitive `name`, or null when no primitive has that name:
/// "box" (1 x 1 x 1, centred), "sphere" (radius 0.5, 24 x 16 segments), "plane" (10 x 10 in X
/// and Z, facing +Y, 10 x 10 cells) and "quad" (1 x 1 in X and Y, facing -Z).
std::unique_ptr<Mesh> makePrimitive(std::string_view name);

}  // namespace engine
