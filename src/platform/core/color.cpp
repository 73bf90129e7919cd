#include "platform/core/color.h"

#include <cmath>

#include <fmt/format.h>

namespace engine {

bool readColor(const nlohmann::json& j, Color& v, std::string& e) {
  // Alpha is always written: a colour of three numbers is more often a slip than opaque on purpose.
  if (!j.is_array() || j.size() != 4) {
    e = j.is_array()
            ? fmt::format("expected a colour of four numbers [r, g, b, a], got {}", j.size())
            : "expected a colour [r, g, b, a], got " + detail::jsonTypeName(j);
    return false;
  }
  Color c(0, 0, 0, 1);
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!detail::readFinite(j[i], c[static_cast<int>(i)], e)) {
      e = "colour component " + std::to_string(i) + " is not a finite number";
      return false;
    }
  }
  v = c;
  return true;
}

std::string FieldTraits<Color>::toText(const Color& v) {
  return fmt::format("[{:g}, {:g}, {:g}, {:g}]", v.x, v.y, v.z, v.w);
}

}  // namespace engine
