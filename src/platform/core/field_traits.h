/*
 * Gives each field type one set of conversions and wraps them in a type-erased table.
 * `codecFor<T>()` builds a `FieldCodec` whose functions take void pointers, cast them back to T
 * and call `FieldTraits<T>`, so code that holds just the codec can read, show and copy a field.
 * Scene JSON goes straight to `fromJson`, while script text is turned into JSON first and then
 * meets the same checks. Lists recurse into the traits of their elements. Copies carry a
 * `CopyRemap` along, through which references are redirected.
 */
#pragma once
// How each field type reads scene JSON and script text, and shows itself.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/binding.h"
#include "platform/core/copy_remap.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/ref_resolver.h"
#include "platform/core/type_info.h"

namespace engine {

/// Specialise for each field type: name, fromJson, toValue, toText, and `copy` where a plain
/// assignment is wrong (references that follow an object copy, proxies).
template <class T>
struct FieldTraits;

namespace detail {
/// Parses script text as JSON where it looks like a literal, else as a bare string.
nlohmann::json textToJson(std::string_view text);
std::string jsonTypeName(const nlohmann::json& j);
/// Reads a list of exactly `n` finite numbers that a float holds into `out`.
bool readFloats(const nlohmann::json& j, float* out, int n, std::string& e);
/// Reads a number that is finite and that a float holds (a larger one would turn infinite).
bool readFinite(const nlohmann::json& j, float& out, std::string& e);
/// Reads a whole number from `lo` to `hi` (a number with no fraction counts): one outside the
/// range is refused, never wrapped.
bool readWhole(const nlohmann::json& j, std::int64_t lo, std::int64_t hi, std::int64_t& out,
               std::string& e);

// True when `FieldTraits<T>` has a `copy` callable with these arguments. One with a different
// signature does not match, and `copyValue` then falls back to plain assignment without a compile
// error.
template <class T>
concept HasCopy = requires(T& d, const T& s, const CopyRemap& m) {
  FieldTraits<T>::copy(d, s, m);
};

/// Copies one field value: the type's own copy where it has one, else assignment.
template <class T>
void copyValue(T& dst, const T& src, const CopyRemap& remap) {
  if constexpr (HasCopy<T>)
    FieldTraits<T>::copy(dst, src, remap);
  else
    dst = src;
}

// List access for the codec table. This general form serves fields that are not lists: size 0, no
// elements and a null element codec.
template <class T>
struct ListTraits {
  static std::size_t size(const void*) { return 0; }
  static void* element(void*, std::size_t) { return nullptr; }
  static const FieldCodec* codec() { return nullptr; }
};
// Being a full specialisation, this wins over the `std::vector<T>` form below, whose `element`
// could not compile for packed bits. To users of the codec, a list of bools therefore looks like a
// field without elements, though it still reads, shows and copies as a whole.
template <>
struct ListTraits<std::vector<bool>> {  // packed bits: no element has an address
  static std::size_t size(const void*) { return 0; }
  static void* element(void*, std::size_t) { return nullptr; }
  static const FieldCodec* codec() { return nullptr; }
};
template <class T>
struct ListTraits<std::vector<T>> {
  static std::size_t size(const void* f) { return static_cast<const std::vector<T>*>(f)->size(); }
  // The index is not checked, so it must be below `size`. The pointer leads into the vector's own
  // storage and goes stale when the vector reallocates.
  static void* element(void* f, std::size_t i) { return &(*static_cast<std::vector<T>*>(f))[i]; }
  // Nested lists unfold one level at a time: the codec of a list of lists of int leads to that of
  // a list of int, and that one to the codec of int.
  static const FieldCodec* codec() { return &codecFor<T>(); }
};
}  // namespace detail

// Builds one codec per T on first use and returns the same object from then on, so its address
// stays valid until the program's static objects are destroyed. The void pointers given to its
// functions must point to a real T, because the casts cannot check it.
template <class T>
const FieldCodec& codecFor() {
  static const FieldCodec codec{
      FieldTraits<T>::name(),
      [](void* f, const nlohmann::json& j, RefResolver& r, std::string& e) {
        return FieldTraits<T>::fromJson(*static_cast<T*>(f), j, r, e);
      },
      [](void* f, std::string_view text, RefResolver& r, std::string& e) {
        // The text 5 reaches `FieldTraits<int>` as the JSON number 5, so scripts get the same
        // range checks and messages as scenes.
        return FieldTraits<T>::fromJson(*static_cast<T*>(f), detail::textToJson(text), r, e);
      },
      [](const void* f) { return FieldTraits<T>::toValue(*static_cast<const T*>(f)); },
      [](const void* f) { return FieldTraits<T>::toText(*static_cast<const T*>(f)); },
      [](void* d, const void* s, const CopyRemap& m) {
        detail::copyValue(*static_cast<T*>(d), *static_cast<const T*>(s), m);
      },
      &detail::ListTraits<T>::size,
      &detail::ListTraits<T>::element,
      detail::ListTraits<T>::codec(),
  };
  return codec;
}

template <>
struct FieldTraits<bool> {
  static std::string name() { return "bool"; }
  static bool fromJson(bool& v, const nlohmann::json& j, RefResolver&, std::string& e);
  static Value toValue(bool v) { return v; }
  static std::string toText(bool v) { return v ? "true" : "false"; }
};

template <>
struct FieldTraits<int> {
  static std::string name() { return "int"; }
  static bool fromJson(int& v, const nlohmann::json& j, RefResolver&, std::string& e);
  // Widened to 64 bits, the whole-number form in a Value; the length of a list is given in the
  // same form.
  static Value toValue(int v) { return std::int64_t{v}; }
  static std::string toText(int v) { return std::to_string(v); }
};

template <>
struct FieldTraits<float> {
  static std::string name() { return "float"; }
  static bool fromJson(float& v, const nlohmann::json& j, RefResolver&, std::string& e);
  static Value toValue(float v) { return double{v}; }
  static std::string toText(float v);
};

template <>
struct FieldTraits<std::string> {
  static std::string name() { return "string"; }
  static bool fromJson(std::string& v, const nlohmann::json& j, RefResolver&, std::string& e);
  static Value toValue(const std::string& v) { return v; }
  static std::string toText(const std::string& v) { return "\"" + v + "\""; }
};

template <>
struct FieldTraits<Vec3> {
  static std::string name() { return "vector3"; }
  static bool fromJson(Vec3& v, const nlohmann::json& j, RefResolver&, std::string& e);
  // `Numbers` has room for four; the trailing 3 is the count in use and the 0 just fills the spare
  // slot.
  static Value toValue(const Vec3& v) { return Numbers{{v.x, v.y, v.z, 0}, 3}; }
  static std::string toText(const Vec3& v);
};

template <>
struct FieldTraits<Vec2> {
  static std::string name() { return "vector2"; }
  static bool fromJson(Vec2& v, const nlohmann::json& j, RefResolver&, std::string& e);
  static Value toValue(const Vec2& v) { return Numbers{{v.x, v.y, 0, 0}, 2}; }
  static std::string toText(const Vec2& v);
};

template <>
struct FieldTraits<ObjectRef> {
  static std::string name() { return "object"; }
  static bool fromJson(ObjectRef& v, const nlohmann::json& j, RefResolver& r, std::string& e);
  static Value toValue(const ObjectRef& v);
  static std::string toText(const ObjectRef& v);
  // Stores the id that the remap gives for the source's id, so a reference can follow its object
  // into a copy. A plain assignment would keep pointing at the source's object.
  static void copy(ObjectRef& d, const ObjectRef& s, const CopyRemap& m) {
    d = ObjectRef(m.object(s.id()));
  }
};

template <>
struct FieldTraits<TemplateRef> {
  static std::string name() { return "template"; }
  static bool fromJson(TemplateRef& v, const nlohmann::json& j, RefResolver& r, std::string& e);
  static Value toValue(const TemplateRef& v) { return v.name; }
  // An unset template shows as "null" here, whereas `toValue` gives the empty name.
  static std::string toText(const TemplateRef& v) { return v.name.empty() ? "null" : v.name; }
};

template <>
struct FieldTraits<MethodBinding> {
  static std::string name() { return "binding"; }
  static bool fromJson(MethodBinding& v, const nlohmann::json& j, RefResolver& r, std::string& e);
  // A binding has no script value, so scripts get an empty Value; `toText` still describes it.
  static Value toValue(const MethodBinding&) { return {}; }
  static std::string toText(const MethodBinding& v);
  static void copy(MethodBinding& d, const MethodBinding& s, const CopyRemap& m) {
    // Assign everything first, then replace the target: in the other order the assignment would
    // overwrite the remapped target with the original one.
    d = s;
    d.target = ObjectRef(m.object(s.target.id()));
  }
};

/// Reads and checks the "target", "component" and "method" of a scene binding.
bool readBindingTarget(const nlohmann::json& j, RefResolver& r, ObjectId& target,
                       std::string& component, std::string& method, const MethodInfo*& info,
                       std::string& e);

/// Path text of a component handle, shared by every Ref<T>.
std::string componentRefText(ComponentId id);

// A handle to a component of type T, read from an object path and kept as a component id. All T
// share the name "component", so the name alone does not tell which type is expected.
template <class T>
struct FieldTraits<Ref<T>> {
  static std::string name() { return "component"; }
  static bool fromJson(Ref<T>& v, const nlohmann::json& j, RefResolver& r, std::string& e);
  static Value toValue(const Ref<T>& v) {
    return v ? Value{componentRefText(v.id())} : Value{std::string("null")};
  }
  static std::string toText(const Ref<T>& v) { return componentRefText(v.id()); }
  static void copy(Ref<T>& d, const Ref<T>& s, const CopyRemap& m) {
    d = Ref<T>(m.component(s.id()));
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static std::string name() { return "list of " + FieldTraits<T>::name(); }
  static bool fromJson(std::vector<T>& v, const nlohmann::json& j, RefResolver& r, std::string& e) {
    if (!j.is_array()) {
      e = "expected a list, got " + detail::jsonTypeName(j);
      return false;
    }
    // Elements are read into a fresh list that replaces `v` only when all have passed, so one bad
    // entry leaves the old list whole. T needs a default constructor.
    std::vector<T> out(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      // Through a local: a list of bools has no element to bind to.
      T item = out[i];
      if (!FieldTraits<T>::fromJson(item, j[i], r, e)) {
        // Each level puts its index in front: a bad first number in the third inner list reads
        // "[2]: [0]: expected ...".
        e = "[" + std::to_string(i) + "]: " + e;
        return false;
      }
      out[i] = std::move(item);
    }
    v = std::move(out);
    return true;
  }
  // Scripts see a list as its length: three elements give 3, not the elements themselves.
  static Value toValue(const std::vector<T>& v) { return std::int64_t(v.size()); }
  static std::string toText(const std::vector<T>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + FieldTraits<T>::toText(v[i]);
    return s + "]";
  }
  static void copy(std::vector<T>& d, const std::vector<T>& s, const CopyRemap& m) {
    // Packed bits cannot bind to the `T&` that `copyValue` takes, and bools hold no references to
    // remap, so the whole list is assigned.
    if constexpr (std::is_same_v<T, bool>) {
      d = s;
    } else {
      d.resize(s.size());
      // Goes through `copyValue` for each element, so references inside a list, or inside lists of
      // lists, are remapped too.
      for (std::size_t i = 0; i < s.size(); ++i) detail::copyValue(d[i], s[i], m);
    }
  }
};

template <class T>
bool FieldTraits<Ref<T>>::fromJson(Ref<T>& v, const nlohmann::json& j, RefResolver& r,
                                   std::string& e) {
  // Null and empty text both clear the reference, before the type lookup, so clearing works even
  // when T is not registered.
  if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
    v = Ref<T>();
    return true;
  }
  if (!j.is_string()) {
    e = "expected an object path, got " + detail::jsonTypeName(j);
    return false;
  }
  // Looks T up by its C++ type, so T must be registered before a scene or script names a component
  // for this field.
  const TypeInfo* t = r.type(std::type_index(typeid(T)));
  if (!t) {
    e = "component type is not registered";
    return false;
  }
  ComponentId id;
  if (!r.component(j.get_ref<const std::string&>(), *t, id, e)) return false;
  v = Ref<T>(id);
  return true;
}

}  // namespace engine
