#pragma once
// Enumerations as scene and script values: each value has one name, written as text.

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/field_traits.h"

namespace engine {

/// Specialise with `static constexpr const char* type` and `static constexpr std::array items`
/// of {value, name} pairs to make an enumeration a field type.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::type;
  EnumNames<E>::items;
};

/// The name of an enumeration value ("?" for a value without one).
template <NamedEnum E>
std::string_view enumName(E value) {
  for (const auto& [v, n] : EnumNames<E>::items)
    if (v == value) return n;
  return "?";
}

/// The value of a name; false when no value has it.
template <NamedEnum E>
bool enumFromName(std::string_view name, E& out) {
  for (const auto& [v, n] : EnumNames<E>::items)
    if (name == n) {
      out = v;
      return true;
    }
  return false;
}

/// Scenes and scripts write one of the names, as text.
template <NamedEnum E>
struct FieldTraits<E> {
  static std::string name() { return EnumNames<E>::type; }
  static bool fromJson(E& v, const nlohmann::json& j, RefResolver&, std::string& e) {
    if (j.is_string() && enumFromName(j.get_ref<const std::string&>(), v)) return true;
    e = "expected one of";
    const char* sep = " ";
    for (const auto& item : EnumNames<E>::items) {
      e += sep + std::string("\"") + item.second + "\"";
      sep = ", ";
    }
    e += ", got " + (j.is_string() ? "\"" + j.get<std::string>() + "\"" : detail::jsonTypeName(j));
    return false;
  }
  static Value toValue(E v) { return std::string(enumName(v)); }
  static std::string toText(E v) { return std::string(enumName(v)); }
};

}  // namespace engine
