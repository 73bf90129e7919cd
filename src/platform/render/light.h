#pragma once
// A light: directional (like the sun) or a point; its colour, intensity and shadows.

#include <array>

#include "platform/core/color.h"
#include "platform/core/enabled_field.h"
#include "platform/core/engine.h"
#include "platform/core/enum_field.h"

namespace engine {

/// The kind of a light: directional lights shine along the object's +Z from infinitely far;
/// point lights shine from the object's position in every direction up to their range.
enum class LightType { Directional, Point };

/// How a light casts shadows.
enum class LightShadows { None, Hard, Soft };

template <>
struct EnumNames<LightType> {
  static constexpr const char* type = "light type";
  static constexpr std::array<std::pair<LightType, const char*>, 2> items{{
      {LightType::Directional, "directional"},
      {LightType::Point, "point"},
  }};
};

template <>
struct EnumNames<LightShadows> {
  static constexpr const char* type = "shadows";
  static constexpr std::array<std::pair<LightShadows, const char*>, 3> items{{
      {LightShadows::None, "none"},
      {LightShadows::Hard, "hard"},
      {LightShadows::Soft, "soft"},
  }};
};

class Light : public Component {
 public:
  /// Directional or point.
  LightType type = LightType::Directional;
  /// Colour of the light.
  Color color{1, 1, 1, 1};
  /// Brightness factor (0 gives no light).
  float intensity = 1;
  /// Reach of a point light, in metres.
  float range = 10;
  /// Shadows cast by this light (none switches them off).
  LightShadows shadows = LightShadows::None;
  /// Darkness of the shadows, 0 (none) to 1 (full).
  float shadowStrength = 1;

  void onEnable() override;
  void onDisable() override;
  static void describe(TypeBuilder<Light>& t);

 private:
  EnabledField enabledField_{*this};
};

}  // namespace engine
