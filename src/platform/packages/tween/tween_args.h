#pragma once
// A tween request: named arguments, kept in the order the caller set them.

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/packages/tween/ease.h"
#include "platform/packages/tween/loop_type.h"

namespace engine {

/// One argument: a number (always kept as a float), a flag, a text, an object, an ease or a
/// loop type.
using TweenValue = std::variant<float, bool, std::string, ObjectRef, EaseType, LoopType>;

/// Arguments of a tween request, built by chaining:
/// `TweenArgs().set("z", -88).set("delay", 0.1f).set("islocal", true)`.
class TweenArgs {
 public:
  struct Entry {
    std::string key;
    TweenValue value;
  };

  /// Sets a number; ints and doubles are taken as floats.
  template <class N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) TweenArgs& set(std::string_view key,
                                                                               N value) {
    return put(key, TweenValue(std::in_place_type<float>, static_cast<float>(value)));
  }
  /// Sets a flag.
  TweenArgs& set(std::string_view key, bool value) {
    return put(key, TweenValue(std::in_place_type<bool>, value));
  }
  /// Sets a text (an ease or loop name, a method name).
  TweenArgs& set(std::string_view key, std::string value) {
    return put(key, TweenValue(std::in_place_type<std::string>, std::move(value)));
  }
  /// Sets a text.
  TweenArgs& set(std::string_view key, const char* value) { return set(key, std::string(value)); }
  /// Sets a text.
  TweenArgs& set(std::string_view key, std::string_view value) {
    return set(key, std::string(value));
  }
  /// Sets an object (a callback target).
  TweenArgs& set(std::string_view key, ObjectRef value) {
    return put(key, TweenValue(std::in_place_type<ObjectRef>, value));
  }
  /// Sets an object (a callback target).
  TweenArgs& set(std::string_view key, const GameObject& value) {
    return set(key, ObjectRef(&value));
  }
  /// Sets an object (a callback target); null is an unset handle.
  TweenArgs& set(std::string_view key, const GameObject* value) {
    return set(key, ObjectRef(value));
  }
  /// Sets an ease by value.
  TweenArgs& set(std::string_view key, EaseType value) {
    return put(key, TweenValue(std::in_place_type<EaseType>, value));
  }
  /// Sets a loop type by value.
  TweenArgs& set(std::string_view key, LoopType value) {
    return put(key, TweenValue(std::in_place_type<LoopType>, value));
  }

  /// The arguments in the order first set.
  const std::vector<Entry>& entries() const { return entries_; }
  /// The value of a key matched without regard to case, or null.
  [[nodiscard]] const TweenValue* find(std::string_view key) const;

 private:
  // A key set again (in any case) keeps its first place and takes the new value.
  TweenArgs& put(std::string_view key, TweenValue value);
  std::vector<Entry> entries_;
};

}  // namespace engine
