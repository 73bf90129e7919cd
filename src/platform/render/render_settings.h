#pragma once
// Scene-wide render settings: the ambient light colour, written in the scene file.

#include <cstdint>

#include "platform/core/color.h"
#include "platform/core/scene_section.h"

namespace engine {

class RenderSettings {
 public:
  /// Ambient light when a scene does not give one.
  static constexpr Color kDefaultAmbient{0.2f, 0.2f, 0.2f, 1};

  /// The scene's ambient light colour.
  const Color& ambientLight() const { return ambient_; }
  /// Sets the ambient light colour (until the next scene load).
  void setAmbientLight(const Color& c) {
    ambient_ = c;
    ++version_;
  }
  /// Counts the changes, for the drawing code.
  std::uint64_t version() const { return version_; }

  /// Checks a scene's "render" value: {"ambientLight": [r, g, b, a]}.
  static void check(const nlohmann::json& value, const std::string& file,
                    std::vector<LoadError>& errors);
  /// Takes a scene's checked "render" value; null restores the defaults.
  void apply(const nlohmann::json* value);

 private:
  Color ambient_ = kDefaultAmbient;
  std::uint64_t version_ = 0;
};

}  // namespace engine
