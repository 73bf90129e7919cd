#pragma once
// Small checks shared by the readers of asset definitions.

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// False, naming the first key of `j` that is not among `known`.
inline bool onlyKeys(const nlohmann::json& j, std::initializer_list<std::string_view> known,
                     std::string& err) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool ok = false;
    for (std::string_view k : known) ok = ok || it.key() == k;
    if (!ok) {
      err = it.key() + ": unknown key";
      return false;
    }
  }
  return true;
}

/// Reads an optional whole number `key` of `j` into `out`; false when it is there but not one.
inline bool optionalInt(const nlohmann::json& j, const char* key, int& out, std::string& err) {
  if (!j.contains(key)) return true;
  if (!j[key].is_number_integer()) {
    err = std::string(key) + ": expected a whole number";
    return false;
  }
  const auto v = j[key].get<long long>();
  if (v < -(1ll << 30) || v > (1ll << 30)) {
    err = std::string(key) + ": out of range";
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

}  // namespace engine
