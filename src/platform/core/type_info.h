#pragma once
// The type registry: component types with their scene fields and methods callable by name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/call.h"
#include "platform/core/class_field_table.h"
#include "platform/core/component.h"
#include "platform/core/value.h"

namespace engine {

class Routine;

/// Operations on one C++ field type, shared by every field of that type.
struct FieldCodec {
  std::string typeName;
  /// Reads a scene value; `err` says what is wrong when it returns false.
  bool (*fromJson)(void* field, const nlohmann::json& value, RefResolver& refs, std::string& err);
  /// Reads a script value (`set` command).
  bool (*fromText)(void* field, std::string_view text, RefResolver& refs, std::string& err);
  /// Scalar view for expectations.
  Value (*toValue)(const void* field);
  /// Text for `print`.
  std::string (*toText)(const void* field);
};

struct FieldInfo {
  std::string name;
  const FieldCodec* codec = nullptr;
  std::function<void*(Component&)> address;
  bool sceneSettable = true;  // false: state visible to scripts but not set by scenes
  bool required = false;      // a scene must give it a value (a mandatory link)
};

enum class MethodKind { NoArg, IntArg, FloatArg, StringArg, TimedStep };

struct MethodInfo {
  std::string name;
  MethodKind kind = MethodKind::NoArg;
  bool delayedCall = false;  // registered for delayed calls by name
  std::function<void(Component&, const CallArg&)> invoke;
  /// A timed step without a routine: what it does once its wait is over; starts of it at the
  /// same moment share one waiting entry (see Scheduler::addStep).
  std::function<void(Component&)> afterWait;
  /// Such a step's part that acts at once when it is started; may be empty.
  std::function<void(Component&)> atStart;
};

class TypeInfo {
 public:
  /// Registered name, as scenes and bindings write it.
  const std::string& name() const { return name_; }
  /// The base type this one derives from, or null.
  const TypeInfo* base() const { return base_; }
  /// True when this type is `other` or derives from it.
  bool isA(const TypeInfo& other) const;
  /// Field by name, searching base types too; null when absent.
  const FieldInfo* field(std::string_view name) const;
  /// Method by name, searching base types too; null when absent.
  const MethodInfo* method(std::string_view name) const;
  /// This type's own fields in registration order.
  const std::vector<FieldInfo>& fields() const { return fields_; }
  /// Every field including those of base types, base first.
  std::vector<const FieldInfo*> allFields() const;
  /// Creates a component with its constructor defaults.
  std::unique_ptr<Component> create() const { return factory_(); }
  /// Callback phases the C++ class overrides.
  std::uint32_t phases() const { return phases_; }
  /// False for abstract bases that scenes cannot place.
  bool creatable() const { return static_cast<bool>(factory_); }
  /// The C++ class behind this type.
  std::type_index cppType() const { return cppType_; }

 private:
  template <class T>
  friend class TypeBuilder;
  friend class TypeRegistry;
  std::string name_;
  const TypeInfo* base_ = nullptr;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
  std::function<std::unique_ptr<Component>()> factory_;
  std::uint32_t phases_ = 0;
  std::type_index cppType_ = std::type_index(typeid(void));
};

/// Calls a method with an argument of its kind; a mismatch is WrongArgument, never a throw.
CallStatus callMethod(Component& c, const MethodInfo& m, const CallArg& arg);
/// Finds a method by name on one component and calls it; a missing name is logged.
CallStatus callByName(Component& c, std::string_view name, const CallArg& arg);

/// Codec for a field type; specialised by `FieldTraits<T>` (field_traits.h).
template <class T>
const FieldCodec& codecFor();

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(TypeInfo& info, TypeRegistry& registry) : info_(info), registry_(registry) {}

  /// The name scenes and bindings use for this type.
  TypeBuilder& name(std::string n) {
    info_.name_ = std::move(n);
    return *this;
  }
  /// Declares the registered base class (fields and methods are inherited).
  template <class B>
  TypeBuilder& base();
  // Fields and methods may be members of a C++ base class of T that is not registered itself.

  /// A field that scenes may set and scripts may read and set.
  template <class F, class C>
  requires std::is_base_of_v<C, T> TypeBuilder& field(std::string n, F C::*member) {
    return addField(std::move(n), member, true);
  }
  /// State that scripts may read and set but scenes may not.
  template <class F, class C>
  requires std::is_base_of_v<C, T> TypeBuilder& state(std::string n, F C::*member) {
    return addField(std::move(n), member, false);
  }
  /// A method callable by name with no argument.
  template <class R, class C>
  requires std::is_base_of_v<C, T> TypeBuilder& method(std::string n, R (C::*fn)()) {
    MethodInfo m;
    m.name = std::move(n);
    m.kind = MethodKind::NoArg;
    m.invoke = [fn](Component& c, const CallArg&) { (static_cast<T&>(c).*fn)(); };
    info_.methods_.push_back(std::move(m));
    return *this;
  }
  /// A method callable by name with one int, float or string argument.
  template <class R, class A, class C>
  requires std::is_base_of_v<C, T> TypeBuilder& method(std::string n, R (C::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    MethodInfo m;
    m.name = std::move(n);
    if constexpr (std::is_same_v<Arg, int>) {
      m.kind = MethodKind::IntArg;
      m.invoke = [fn](Component& c, const CallArg& a) {
        (static_cast<T&>(c).*fn)(std::get<int>(a));
      };
    } else if constexpr (std::is_same_v<Arg, float>) {
      m.kind = MethodKind::FloatArg;
      m.invoke = [fn](Component& c, const CallArg& a) {
        (static_cast<T&>(c).*fn)(std::get<float>(a));
      };
    } else {
      static_assert(std::is_same_v<Arg, std::string>, "argument must be int, float or string");
      m.kind = MethodKind::StringArg;
      m.invoke = [fn](Component& c, const CallArg& a) {
        (static_cast<T&>(c).*fn)(std::get<std::string>(a));
      };
    }
    info_.methods_.push_back(std::move(m));
    return *this;
  }
  /// Marks the field registered last as one every scene must set (a mandatory link).
  TypeBuilder& required() {
    info_.fields_.back().required = true;
    return *this;
  }
  /// A timed step: a routine started by name with one number of seconds.
  TypeBuilder& timedStep(std::string n, Routine (T::*fn)(float));
  /// A timed step that runs no routine: `afterWait` acts once the seconds have passed, and
  /// `atStart`, when given, at once on every start. Starting it every frame while the time
  /// scale is 0 costs no memory per frame.
  template <class C>
  requires std::is_base_of_v<C, T> TypeBuilder& timedStep(std::string n, void (C::*afterWait)()) {
    MethodInfo m;
    m.name = std::move(n);
    m.kind = MethodKind::TimedStep;
    m.afterWait = [afterWait](Component& c) { (static_cast<T&>(c).*afterWait)(); };
    info_.methods_.push_back(std::move(m));
    return *this;
  }
  /// As above, with a part that acts at once on every start.
  template <class C, class D>
  requires std::is_base_of_v<C, T> && std::is_base_of_v<D, T> TypeBuilder& timedStep(
      std::string n, void (C::*afterWait)(), void (D::*atStart)()) {
    timedStep(std::move(n), afterWait);
    info_.methods_.back().atStart = [atStart](Component& c) { (static_cast<T&>(c).*atStart)(); };
    return *this;
  }
  /// A class-wide field that scripts may read as TYPE::FIELD: a member of S, the class's
  /// storage that `Engine::classFields<S>()` keeps (defined in class_fields.h).
  template <class S, class F>
  TypeBuilder& classField(std::string n, F S::*member);
  /// A no-argument method that may be called by name after a delay.
  TypeBuilder& delayedCall(std::string n, void (T::*fn)()) {
    method(std::move(n), fn);
    info_.methods_.back().delayedCall = true;
    return *this;
  }

 private:
  template <class F, class C>
  TypeBuilder& addField(std::string n, F C::*member, bool settable) {
    FieldInfo f;
    f.name = std::move(n);
    f.codec = &codecFor<F>();
    f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    f.sceneSettable = settable;
    info_.fields_.push_back(std::move(f));
    return *this;
  }
  TypeInfo& info_;
  TypeRegistry& registry_;
};

class TypeRegistry {
 public:
  /// Registers T through its static describe function; registering twice is harmless.
  template <class T>
  const TypeInfo& add();
  /// Type by registered name, or null.
  const TypeInfo* find(std::string_view name) const;
  /// Type of a C++ class, or null when not registered.
  template <class T>
  const TypeInfo* find() const {
    auto it = byType_.find(std::type_index(typeid(T)));
    return it == byType_.end() ? nullptr : it->second;
  }
  /// Type of a C++ class by type index, or null.
  const TypeInfo* find(std::type_index cls) const {
    auto it = byType_.find(cls);
    return it == byType_.end() ? nullptr : it->second;
  }
  /// Every registered type in registration order.
  const std::vector<std::unique_ptr<TypeInfo>>& all() const { return types_; }
  /// The class-wide fields of the registered types and records.
  ClassFieldTable& classFieldTable() { return classFields_; }
  /// The class-wide fields of the registered types and records.
  const ClassFieldTable& classFieldTable() const { return classFields_; }

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  ClassFieldTable classFields_;
  std::unordered_map<std::string, const TypeInfo*> byName_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

namespace detail {
template <class T>
std::uint32_t overriddenPhases() {
  std::uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
    m |= kPhaseFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= kPhaseUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
    m |= kPhaseLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onGUI), void (Component::*)()>) m |= kPhaseGui;
  return m;
}
}  // namespace detail

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::base() {
  static_assert(std::is_base_of_v<B, T>);
  info_.base_ = &registry_.template add<B>();
  return *this;
}

template <class T>
const TypeInfo& TypeRegistry::add() {
  static_assert(std::is_base_of_v<Component, T>);
  if (const TypeInfo* known = find<T>()) return *known;
  auto info = std::make_unique<TypeInfo>();
  TypeInfo& ref = *info;
  types_.push_back(std::move(info));
  byType_[std::type_index(typeid(T))] = &ref;
  ref.cppType_ = std::type_index(typeid(T));
  TypeBuilder<T> builder(ref, *this);
  T::describe(builder);
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    ref.factory_ = [] { return std::unique_ptr<Component>(new T()); };
  ref.phases_ = detail::overriddenPhases<T>();
  byName_[ref.name_] = &ref;
  return ref;
}

}  // namespace engine

// TypeBuilder::field instantiates codecFor<F>, so every user of this header gets the codecs;
// without them a field's codec would link only when some other file happened to instantiate it.
#include "platform/core/field_traits.h"  // IWYU pragma: export
