#pragma once
// Field types of the physics components whose scene values are checked at load.

#include <string>
#include <vector>

#include "platform/core/field_traits.h"
#include "platform/core/math.h"

namespace engine {

/// The largest size, radius, height or mass a scene may give: beyond it Bullet's single-precision
/// contact maths overflows and its steps go non-finite.
inline constexpr float kMaxPhysicsMagnitude = 1e6f;

/// A float that scenes must give above 0 and at most kMaxPhysicsMagnitude (sizes, radii,
/// masses).
struct PositiveFloat {
  float value = 1;

  PositiveFloat() = default;
  PositiveFloat(float v) : value(v) {}  // NOLINT: reads and writes like a float
  /// The plain number.
  operator float() const { return value; }
};

/// A vector whose three components scenes must give above 0 and at most kMaxPhysicsMagnitude
/// (box sizes).
struct PositiveVec3 {
  Vec3 value{1};

  PositiveVec3() = default;
  PositiveVec3(const Vec3& v) : value(v) {}  // NOLINT: reads and writes like a Vec3
  /// The plain vector.
  operator Vec3() const { return value; }
};

/// Triangle corner indices into a vertex list, three per triangle; scenes must give at least one.
struct TriangleList {
  std::vector<int> indices;
};

/// A local axis: 0 = X, 1 = Y, 2 = Z (a scene may also write "X", "Y" or "Z").
struct Axis {
  int index = 1;
};

template <>
struct FieldTraits<PositiveFloat> {
  static std::string name() { return "positive number"; }
  static bool fromJson(PositiveFloat& v, const nlohmann::json& j, RefResolver&, std::string& e);
  static Value toValue(PositiveFloat v) { return double{v.value}; }
  static std::string toText(PositiveFloat v);
};

template <>
struct FieldTraits<PositiveVec3> {
  static std::string name() { return "positive vector3"; }
  static bool fromJson(PositiveVec3& v, const nlohmann::json& j, RefResolver&, std::string& e);
  static Value toValue(const PositiveVec3& v) { return FieldTraits<Vec3>::toValue(v.value); }
  static std::string toText(const PositiveVec3& v);
};

template <>
struct FieldTraits<TriangleList> {
  static std::string name() { return "triangle list"; }
  static bool fromJson(TriangleList& v, const nlohmann::json& j, RefResolver&, std::string& e);
  static Value toValue(const TriangleList& v) { return std::int64_t(v.indices.size() / 3); }
  static std::string toText(const TriangleList& v);
};

template <>
struct FieldTraits<Axis> {
  static std::string name() { return "axis"; }
  static bool fromJson(Axis& v, const nlohmann::json& j, RefResolver&, std::string& e);
  static Value toValue(Axis v) { return std::int64_t{v.index}; }
  static std::string toText(Axis v) { return std::to_string(v.index); }
};

}  // namespace engine
