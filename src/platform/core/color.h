#pragma once
// Colours as four floats (red, green, blue, alpha), and how scenes write them.

#include <glm/vec4.hpp>

#include "platform/core/field_traits.h"

namespace engine {

/// Red, green, blue and alpha, each 0 to 1.
using Color = glm::vec4;

/// Reads a colour written as four numbers [r, g, b, a].
bool readColor(const nlohmann::json& j, Color& out, std::string& e);

/// Scenes write a colour as four numbers [r, g, b, a].
template <>
struct FieldTraits<Color> {
  static std::string name() { return "color"; }
  static bool fromJson(Color& v, const nlohmann::json& j, RefResolver&, std::string& e) {
    return readColor(j, v, e);
  }
  static Value toValue(const Color& v) { return Numbers{{v.x, v.y, v.z, v.w}, 4}; }
  static std::string toText(const Color& v);
};

}  // namespace engine
