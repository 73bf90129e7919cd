#pragma once
// A method bound in a scene that receives a control's new value (a slider's, say).

#include <string>

#include "platform/core/call.h"
#include "platform/core/field_traits.h"
#include "platform/core/ref.h"

namespace engine {

struct ValueBinding {
  ObjectRef target;
  std::string component;
  std::string method;

  /// Calls the bound method with the value; a missing target or method is logged and reported.
  CallStatus call(float value) const;
};

/// Scenes write {"target": path, "component": type, "method": name}; the method takes one float.
template <>
struct FieldTraits<ValueBinding> {
  static std::string name() { return "value binding"; }
  static bool fromJson(ValueBinding& v, const nlohmann::json& j, RefResolver& r, std::string& e);
  static Value toValue(const ValueBinding&) { return {}; }
  static std::string toText(const ValueBinding& v);
  static void copy(ValueBinding& d, const ValueBinding& s, const CopyRemap& m) {
    d = s;
    d.target = ObjectRef(m.object(s.target.id()));
  }
};

}  // namespace engine
