#pragma once
// A sound clip, named as a content asset of kind "clips".

#include <string>

#include "platform/core/field_traits.h"

namespace engine {

struct AudioClip {
  /// Asset name; empty for no clip.
  std::string name;
  /// True when a clip is set.
  explicit operator bool() const { return !name.empty(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

/// Scenes write a clip by its asset name; a name the content does not list is an error.
template <>
struct FieldTraits<AudioClip> {
  static std::string name() { return "clip"; }
  static bool fromJson(AudioClip& v, const nlohmann::json& j, RefResolver& r, std::string& e) {
    if (j.is_null()) {
      v = AudioClip{};
      return true;
    }
    if (!j.is_string()) {
      e = "expected a clip name, got " + detail::jsonTypeName(j);
      return false;
    }
    const std::string& n = j.get_ref<const std::string&>();
    if (!n.empty() && !r.asset("clips", n, e)) return false;
    v.name = n;
    return true;
  }
  static Value toValue(const AudioClip& v) { return v.name; }
  static std::string toText(const AudioClip& v) { return v.name.empty() ? "null" : v.name; }
};

}  // namespace engine
