/*
 * Reads and prints the physics field types whose scene values have limits. Each fromJson parses
 * into a local or tests the value first, and assigns the field only once everything has passed, so
 * a refused value leaves the field as it was and puts the reason in the error string. The number
 * and vector types share one range check.
 */
#include "platform/physics/physics_fields.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "platform/services/json_text.h"

namespace engine {

namespace {
// Zero is refused and the upper limit itself is accepted. The range is tested after the parse, so
// out can hold a refused number; callers pass a local for that reason.
bool positive(const nlohmann::json& j, float& out) {
  std::string unused;
  return detail::readFinite(j, out, unused) && out > 0 && out <= kMaxPhysicsMagnitude;
}
}  // namespace

bool FieldTraits<PositiveFloat>::fromJson(PositiveFloat& v, const nlohmann::json& j, RefResolver&,
                                          std::string& e) {
  float f = 0;
  if (!positive(j, f)) {
    // A number out of range is quoted back with the limits, while any other JSON type is reported
    // by its type name.
    e = j.is_number() ? fmt::format("must be above 0 and at most {:g}, got {}",
                                    kMaxPhysicsMagnitude, jsonForMessage(j))
                      : "expected a number above 0, got " + detail::jsonTypeName(j);
    return false;
  }
  v.value = f;
  return true;
}

std::string FieldTraits<PositiveFloat>::toText(PositiveFloat v) {
  return fmt::format("{:g}", v.value);
}

bool FieldTraits<PositiveVec3>::fromJson(PositiveVec3& v, const nlohmann::json& j, RefResolver&,
                                         std::string& e) {
  if (!j.is_array() || j.size() != 3) {
    e = "expected three numbers above 0, got " + detail::jsonTypeName(j);
    return false;
  }
  Vec3 out;
  for (int i = 0; i < 3; ++i) {
    if (!positive(j[i], out[i])) {
      // One bad component refuses the whole vector, and the message shows the full array.
      e = fmt::format("every component must be above 0 and at most {:g}, got {}",
                      kMaxPhysicsMagnitude, jsonForMessage(j));
      return false;
    }
  }
  v.value = out;
  return true;
}

std::string FieldTraits<PositiveVec3>::toText(const PositiveVec3& v) {
  return fmt::format("({:g}, {:g}, {:g})", v.value.x, v.value.y, v.value.z);
}

bool FieldTraits<TriangleList>::fromJson(TriangleList& v, const nlohmann::json& j, RefResolver&,
                                         std::string& e) {
  if (!j.is_array()) {
    e = "expected a list of vertex indices, got " + detail::jsonTypeName(j);
    return false;
  }
  if (j.empty()) {
    e = "a mesh needs at least one triangle";
    return false;
  }
  // Six indices make two triangles; seven are refused, since the last triangle would lack corners.
  if (j.size() % 3 != 0) {
    e = fmt::format("expected three indices per triangle, got {} indices", j.size());
    return false;
  }
  std::vector<int> out;
  out.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    // The type is tested before the value is read, and the 64-bit read lets 3000000000 be refused
    // instead of wrapping when narrowed to int. Whether an index fits the vertex list is not
    // checked here, as the vertices are not known.
    if (!j[i].is_number_integer() || j[i].get<std::int64_t>() < 0 ||
        j[i].get<std::int64_t>() > INT32_MAX) {
      e = fmt::format("[{}]: expected a vertex index (a whole number from 0)", i);
      return false;
    }
    out.push_back(j[i].get<int>());
  }
  v.indices = std::move(out);
  return true;
}

std::string FieldTraits<TriangleList>::toText(const TriangleList& v) {
  return fmt::format("{} triangles", v.indices.size() / 3);
}

bool FieldTraits<Axis>::fromJson(Axis& v, const nlohmann::json& j, RefResolver&, std::string& e) {
  // Only JSON integers pass, so 1.0 is refused although it equals 1.
  if (j.is_number_integer() && j.get<std::int64_t>() >= 0 && j.get<std::int64_t>() <= 2) {
    v.index = j.get<int>();
    return true;
  }
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    // The comma expression stores the index and then returns true.
    if (s == "X" || s == "x") return v.index = 0, true;
    if (s == "Y" || s == "y") return v.index = 1, true;
    if (s == "Z" || s == "z") return v.index = 2, true;
  }
  e = "expected an axis: 0, 1 or 2 (\"X\", \"Y\" or \"Z\"), got " + jsonForMessage(j);
  return false;
}

}  // namespace engine
