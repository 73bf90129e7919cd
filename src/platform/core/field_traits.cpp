/*
 * Turns JSON values into typed field values and typed values back into text, with a plain reason
 * in `e` whenever an input is refused. Script text passes through `textToJson` first, so the
 * `fromJson` functions see JSON whichever way a value was written. The number readers in `detail`
 * hold the range checks that the numeric and vector fields build on, while references hand their
 * path or name to the resolver. Each `fromJson` here assigns its target only after its checks have
 * passed, so a refused input leaves the old value in place.
 */
#include "platform/core/field_traits.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/call_arg.h"
#include "platform/core/engine.h"
#include "platform/services/json_text.h"

namespace engine {

namespace detail {

// Tries three readings in order: JSON, a number too large for a double, then bare text. A word
// such as Door, which is not JSON, comes back as a string of the same characters; empty text
// becomes an empty string without reaching the parser.
nlohmann::json textToJson(std::string_view text) {
  if (text.empty()) return std::string();
  JsonText parsed;
  std::string error;
  if (parseJsonText(text, "value", parsed, error)) return std::move(parsed.value);
  // A number too large for a double reads as the infinity it rounds to, so the field's own
  // check can say what is wrong with it.
  double d = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
  // The number has to use up the whole text: 1e999 becomes infinity, while 1e999x stops before the
  // x and stays text.
  if (ec == std::errc::result_out_of_range && end == text.data() + text.size())
    return text.front() == '-' ? -HUGE_VAL : HUGE_VAL;
  return std::string(text);
}

// The integer test must come before `is_number`, which is also true for whole numbers; otherwise 3
// would be reported as just "a number".
std::string jsonTypeName(const nlohmann::json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "true/false";
  if (j.is_number_integer()) return "a whole number";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "text";
  if (j.is_array()) return "a list";
  return "an object";
}

bool readFinite(const nlohmann::json& j, float& out, std::string& e) {
  if (!j.is_number()) {
    e = "expected a number, got " + jsonTypeName(j);
    return false;
  }
  const double d = j.get<double>();
  // Checked as a double, before narrowing: 1e39 is a finite double but lies above FLT_MAX (about
  // 3.4e38), so it is refused here.
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) {
    e = fmt::format("expected a finite number of at most {:g} either way, got {:g}", FLT_MAX, d);
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

bool readFloats(const nlohmann::json& j, float* out, int n, std::string& e) {
  if (!j.is_array() || j.size() != static_cast<std::size_t>(n)) {
    e = fmt::format("expected a list of {} numbers", n);
    return false;
  }
  // Collects the numbers until the last one has passed, so a bad third entry leaves `out`
  // untouched. The four slots are the limit for `n`.
  float read[4];
  for (int i = 0; i < n; ++i) {
    if (!readFinite(j[i], read[i], e)) {
      e = fmt::format("expected a list of {} finite numbers: [{}]: {}", n, i, e);
      return false;
    }
  }
  std::copy(read, read + n, out);
  return true;
}

bool readWhole(const nlohmann::json& j, std::int64_t lo, std::int64_t hi, std::int64_t& out,
               std::string& e) {
  const auto outside = [&] {
    e = fmt::format("expected a whole number from {} to {}, got {}", lo, hi, jsonForMessage(j));
    return false;
  };
  // `is_number_integer` is true for unsigned values too, so this branch has to come first. It
  // compares with `hi` alone, which relies on callers passing a `lo` of zero or less and a `hi`
  // that is not negative.
  if (j.is_number_unsigned()) {
    // Above the signed range is outside every field's range; get<int64_t> would wrap it.
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(hi)) return outside();
    out = static_cast<std::int64_t>(u);
    return true;
  }
  if (j.is_number_integer()) {
    const auto i = j.get<std::int64_t>();
    if (i < lo || i > hi) return outside();
    out = i;
    return true;
  }
  // A float is whole when rounding it down changes nothing: 3.0 is read as 3, while 3.5 falls
  // through to the last message.
  if (j.is_number_float() && std::isfinite(j.get<double>()) &&
      std::floor(j.get<double>()) == j.get<double>()) {
    const double d = j.get<double>();
    // The 9e18 bound keeps the cast below inside the int64 range. The largest int64 rounds up to
    // 2^63 as a double, so a test against such a `hi` alone would let 2^63 through.
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi) || std::fabs(d) > 9e18)
      return outside();
    out = static_cast<std::int64_t>(d);
    return true;
  }
  e = "expected a whole number, got " + jsonTypeName(j);
  return false;
}

}  // namespace detail

using detail::jsonTypeName;

bool FieldTraits<bool>::fromJson(bool& v, const nlohmann::json& j, RefResolver&, std::string& e) {
  if (!j.is_boolean()) {
    e = "expected true or false, got " + jsonTypeName(j);
    return false;
  }
  v = j.get<bool>();
  return true;
}

bool FieldTraits<int>::fromJson(int& v, const nlohmann::json& j, RefResolver&, std::string& e) {
  std::int64_t i = 0;
  if (!detail::readWhole(j, INT_MIN, INT_MAX, i, e)) return false;
  // The cast cannot change the number: `readWhole` has already refused anything outside int, such
  // as 2147483648.
  v = static_cast<int>(i);
  return true;
}

bool FieldTraits<float>::fromJson(float& v, const nlohmann::json& j, RefResolver&, std::string& e) {
  return detail::readFinite(j, v, e);
}

std::string FieldTraits<float>::toText(float v) {
  // Six significant digits, without trailing zeros: 0.5 stays 0.5, but 1234567 shows as
  // 1.23457e+06. The text is therefore not an exact copy of the value.
  return fmt::format("{:g}", v);
}

bool FieldTraits<std::string>::fromJson(std::string& v, const nlohmann::json& j, RefResolver&,
                                        std::string& e) {
  if (!j.is_string()) {
    e = "expected text, got " + jsonTypeName(j);
    return false;
  }
  v = j.get<std::string>();
  return true;
}

namespace {
// Hands `readFloats` the address of the first component as an array of N floats, so V must store
// its components side by side and in order.
template <int N, class V>
bool readVector(V& v, const nlohmann::json& j, std::string& e) {
  V out;
  if (!detail::readFloats(j, &out[0], N, e)) return false;
  v = out;
  return true;
}
}  // namespace

bool FieldTraits<Vec3>::fromJson(Vec3& v, const nlohmann::json& j, RefResolver&, std::string& e) {
  return readVector<3>(v, j, e);
}
std::string FieldTraits<Vec3>::toText(const Vec3& v) {
  return fmt::format("({:g}, {:g}, {:g})", v.x, v.y, v.z);
}
bool FieldTraits<Vec2>::fromJson(Vec2& v, const nlohmann::json& j, RefResolver&, std::string& e) {
  return readVector<2>(v, j, e);
}
std::string FieldTraits<Vec2>::toText(const Vec2& v) {
  return fmt::format("({:g}, {:g})", v.x, v.y);
}

// The path is resolved while reading, and the field keeps the resulting id, not the path. JSON
// null clears the reference without asking the resolver.
bool FieldTraits<ObjectRef>::fromJson(ObjectRef& v, const nlohmann::json& j, RefResolver& r,
                                      std::string& e) {
  if (j.is_null()) {
    v = ObjectRef();
    return true;
  }
  if (!j.is_string()) {
    e = "expected an object path, got " + jsonTypeName(j);
    return false;
  }
  ObjectId id;
  if (!r.object(j.get_ref<const std::string&>(), id, e)) return false;
  v = ObjectRef(id);
  return true;
}

// A reference with no object behind it gives the text "null", not an empty Value.
Value FieldTraits<ObjectRef>::toValue(const ObjectRef& v) {
  GameObject* o = v.get();
  return o ? o->path() : std::string("null");
}

std::string FieldTraits<ObjectRef>::toText(const ObjectRef& v) {
  GameObject* o = v.get();
  return o ? o->path() : "null";
}

bool FieldTraits<TemplateRef>::fromJson(TemplateRef& v, const nlohmann::json& j, RefResolver& r,
                                        std::string& e) {
  if (j.is_null()) {
    v = TemplateRef();
    return true;
  }
  if (!j.is_string()) {
    e = "expected a template name, got " + jsonTypeName(j);
    return false;
  }
  // The resolver just confirms the name; the field stores the name itself, unlike an object
  // reference, which stores an id.
  if (!r.templateRef(j.get_ref<const std::string&>(), e)) return false;
  v.name = j.get<std::string>();
  return true;
}

// Reads the three keys without testing them, so the caller must have made sure that they exist and
// hold text. The outputs are filled along the way and may be partly set when this returns false;
// use them only after true.
bool readBindingTarget(const nlohmann::json& j, RefResolver& r, ObjectId& target,
                       std::string& component, std::string& method, const MethodInfo*& info,
                       std::string& e) {
  const std::string path = j["target"].get<std::string>();
  component = j["component"].get<std::string>();
  method = j["method"].get<std::string>();
  const TypeInfo* type = r.type(component);
  if (!type) {
    e = "unknown component type \"" + component + "\"";
    return false;
  }
  if (!r.object(path, target, e)) return false;
  if (!r.hasComponent(path, *type)) {
    e = "\"" + path + "\" has no " + component;
    return false;
  }
  info = type->method(method);
  if (!info) {
    e = component + " has no method \"" + method + "\"";
    return false;
  }
  return true;
}

bool FieldTraits<MethodBinding>::fromJson(MethodBinding& v, const nlohmann::json& j, RefResolver& r,
                                          std::string& e) {
  if (!j.is_object() || !j.contains("target") || !j.contains("component") ||
      !j.contains("method") || !j["target"].is_string() || !j["component"].is_string() ||
      !j["method"].is_string()) {
    e = "a binding is {\"target\": path, \"component\": type, \"method\": name, \"arg\": optional}";
    return false;
  }
  // Refuses stray keys so that a misspelt optional one, such as "args", is reported; the test
  // above looks at the required keys only.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    if (k != "target" && k != "component" && k != "method" && k != "arg") {
      e = "unknown binding key \"" + k + "\"";
      return false;
    }
  }
  ObjectId id;
  std::string comp;
  std::string method;
  const MethodInfo* m = nullptr;
  if (!readBindingTarget(j, r, id, comp, method, m, e)) return false;
  const auto written = j.find("arg");
  CallArg arg;
  // A binding without "arg" passes a null pointer, which keeps it distinct from an "arg" written
  // as JSON null.
  if (!callArgFor(*m, WrittenArg::fromJson(written == j.end() ? nullptr : &*written), arg, e))
    return false;
  v.target = ObjectRef(id);
  v.component = comp;
  v.method = method;
  v.arg = std::move(arg);
  return true;
}

// Shows object path, component type and method, for example Hall/Door:Hinge.open; the argument is
// left out.
std::string FieldTraits<MethodBinding>::toText(const MethodBinding& v) {
  return fmt::format("{}:{}.{}", FieldTraits<ObjectRef>::toText(v.target), v.component, v.method);
}

std::string componentRefText(ComponentId id) {
  // A null id is answered without touching the engine; any other id is looked up in the current
  // engine's world.
  Component* c = id.isNull() ? nullptr : Engine::current().world().get(id);
  return c ? c->gameObject().path() + ":" + c->type().name() : "null";
}

}  // namespace engine
