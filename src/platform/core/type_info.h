#pragma once
// The type registry: component types with their scene fields and methods callable by name.

#include <any>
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
#include "platform/core/component.h"
#include "platform/core/value.h"

namespace engine {

class Routine;
class CopyRemap;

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
  /// Copies a value into another field of this type; references follow `remap` (object copies).
  void (*copy)(void* dst, const void* src, const CopyRemap& remap);
  /// Number of elements of a list; 0 for a field that is not a list.
  std::size_t (*size)(const void* field);
  /// Address of element `i` of a list (i < size); null for a field that is not a list.
  void* (*element)(void* field, std::size_t i);
  /// Codec of a list's elements; null for a field that is not a list.
  const FieldCodec* elementCodec = nullptr;
};

struct FieldInfo {
  std::string name;
  const FieldCodec* codec = nullptr;
  std::function<void*(Component&)> address;
  bool sceneSettable = true;  // false: state visible to scripts but not set by scenes
  bool required = false;      // a scene must give it a value (a mandatory link)
};

/// A class-wide field: one value for the whole process, shared by every instance of the class.
struct ClassFieldInfo {
  std::string name;
  const FieldCodec* codec = nullptr;
  std::function<void*()> address;
};

/// The class-wide fields of a component class (defined in engine.h).
template <class S>
S& classFieldsOf();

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
  std::any member;  // the registered member function pointer, for typed lookups
};

class TypeInfo {
 public:
  /// Registered name, as scenes and bindings write it.
  const std::string& name() const { return name_; }
  /// The base type this one derives from, or null.
  const TypeInfo* base() const { return base_; }
  /// True when this type is `other` or derives from it.
  [[nodiscard]] bool isA(const TypeInfo& other) const;
  /// Field by name, searching base types too; null when absent.
  [[nodiscard]] const FieldInfo* field(std::string_view name) const;
  /// Method by name, searching base types too; null when absent.
  [[nodiscard]] const MethodInfo* method(std::string_view name) const;
  /// The method registered for a member function, searching base types too; null when absent.
  template <class F>
  [[nodiscard]] const MethodInfo* methodFor(F member) const {
    return methodFor(member, [](const MethodInfo&) { return true; });
  }
  /// The same, among the methods `accept` takes (one member may be registered twice).
  template <class F, class Accept>
  [[nodiscard]] const MethodInfo* methodFor(F member, Accept accept) const {
    for (const TypeInfo* t = this; t; t = t->base_)
      for (const MethodInfo& m : t->methods_)
        if (const F* known = std::any_cast<F>(&m.member); known && *known == member && accept(m))
          return &m;
    return nullptr;
  }
  /// This type's own fields in registration order.
  const std::vector<FieldInfo>& fields() const { return fields_; }
  /// Every field including those of base types, base first.
  [[nodiscard]] std::vector<const FieldInfo*> allFields() const;
  /// Class-wide field by name, searching base types too; null when absent.
  [[nodiscard]] const ClassFieldInfo* classField(std::string_view name) const;
  /// This type's own class-wide fields in registration order.
  const std::vector<ClassFieldInfo>& classFields() const { return classFields_; }
  /// Creates a component with its constructor defaults.
  [[nodiscard]] std::unique_ptr<Component> create() const { return factory_(); }
  /// Callback phases the C++ class overrides.
  std::uint32_t phases() const { return phases_; }
  /// Contact callbacks (ContactBits) the C++ class overrides.
  std::uint32_t contactCallbacks() const { return contacts_; }
  /// False for abstract bases that scenes cannot place.
  bool creatable() const { return static_cast<bool>(factory_); }
  /// True when an object may carry at most one component of this type (or of types derived
  /// from it).
  bool onePerObject() const { return onePerObject_; }
  /// The C++ class behind this type.
  std::type_index cppType() const { return cppType_; }

 private:
  template <class T>
  friend class TypeBuilder;
  template <class R>
  friend class RecordBuilder;
  friend class TypeRegistry;
  std::string name_;
  const TypeInfo* base_ = nullptr;
  std::vector<FieldInfo> fields_;
  std::vector<ClassFieldInfo> classFields_;
  std::vector<MethodInfo> methods_;
  std::function<std::unique_ptr<Component>()> factory_;
  std::uint32_t phases_ = 0;
  std::uint32_t contacts_ = 0;
  bool onePerObject_ = false;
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
  /// An object may carry at most one component of this type; scenes that give it a second are
  /// refused.
  TypeBuilder& onePerObject() {
    info_.onePerObject_ = true;
    return *this;
  }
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
    m.member = fn;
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
    m.member = fn;
    info_.methods_.push_back(std::move(m));
    return *this;
  }
  /// A class-wide field, member of the class's shared record S (Engine::classFields<S>()),
  /// that scripts may read and set; scenes never store it.
  template <class S, class F>
  TypeBuilder& classField(std::string n, F S::*member) {
    ClassFieldInfo f;
    f.name = std::move(n);
    f.codec = &codecFor<F>();
    f.address = [member]() -> void* { return &(classFieldsOf<S>().*member); };
    info_.classFields_.push_back(std::move(f));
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
    m.member = afterWait;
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
  /// A no-argument method that may be called by name after a delay.
  template <class C>
  requires std::is_base_of_v<C, T> TypeBuilder& delayedCall(std::string n, void (C::*fn)()) {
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

/// Describes a plain record R that is not a component (a process-wide record made on first
/// use): its fields are class-wide fields that scripts read as NAME::FIELD. R offers
/// `static R* existing()` (null until code first makes it) and
/// `static void describe(RecordBuilder<R>&)`.
template <class R>
class RecordBuilder {
 public:
  explicit RecordBuilder(TypeInfo& info) : info_(info) {}

  /// The name scripts use for the record.
  RecordBuilder& name(std::string n) {
    info_.name_ = std::move(n);
    return *this;
  }
  /// A field of the record; it has no storage (a null address) while the record does not exist.
  template <class F>
  RecordBuilder& field(std::string n, F R::*member) {
    ClassFieldInfo f;
    f.name = std::move(n);
    f.codec = &codecFor<F>();
    f.address = [member]() -> void* {
      R* r = R::existing();
      return r ? &(r->*member) : nullptr;
    };
    info_.classFields_.push_back(std::move(f));
    return *this;
  }

 private:
  TypeInfo& info_;
};

class TypeRegistry {
 public:
  /// Registers T through its static describe function; registering twice is harmless.
  template <class T>
  const TypeInfo& add();
  /// Registers the record R through its static describe (see RecordBuilder); scenes cannot
  /// place it, scripts read its fields as class-wide fields.
  template <class R>
  const TypeInfo& addRecord();
  /// Type by registered name, or null.
  [[nodiscard]] const TypeInfo* find(std::string_view name) const;
  /// Type of a C++ class, or null when not registered.
  template <class T>
  [[nodiscard]] const TypeInfo* find() const {
    auto it = byType_.find(std::type_index(typeid(T)));
    return it == byType_.end() ? nullptr : it->second;
  }
  /// Type of a C++ class by type index, or null.
  [[nodiscard]] const TypeInfo* find(std::type_index cls) const {
    auto it = byType_.find(cls);
    return it == byType_.end() ? nullptr : it->second;
  }
  /// Every registered type in registration order.
  const std::vector<std::unique_ptr<TypeInfo>>& all() const { return types_; }

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, const TypeInfo*> byName_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

template <class T>
CallStatus Component::startStep(Routine (T::*step)(float), float seconds,
                                std::source_location where) {
  static_assert(std::is_base_of_v<Component, T>);
  return startTyped(type_->methodFor(step), seconds, where);
}

template <class T>
CallStatus Component::startStep(void (T::*step)(), float seconds, std::source_location where) {
  static_assert(std::is_base_of_v<Component, T>);
  return startTyped(
      type_->methodFor(step, [](const MethodInfo& m) { return m.kind == MethodKind::TimedStep; }),
      seconds, where);
}

template <class T, class R>
CallStatus Component::invoke(R (T::*method)(), float delay, std::source_location where) {
  static_assert(std::is_base_of_v<Component, T>);
  return invokeTyped(type_->methodFor(method), delay, where);
}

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

template <class T>
std::uint32_t overriddenContacts() {
  using CollisionCall = void (Component::*)(const Collision&);
  using TriggerCall = void (Component::*)(Collider&);
  std::uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter), CollisionCall>)
    m |= kOnCollisionEnter;
  if constexpr (!std::is_same_v<decltype(&T::onCollisionExit), CollisionCall>)
    m |= kOnCollisionExit;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), TriggerCall>) m |= kOnTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), TriggerCall>) m |= kOnTriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerExit), TriggerCall>) m |= kOnTriggerExit;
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
  ref.contacts_ = detail::overriddenContacts<T>();
  byName_[ref.name_] = &ref;
  return ref;
}

template <class R>
const TypeInfo& TypeRegistry::addRecord() {
  static_assert(!std::is_base_of_v<Component, R>, "a component registers with add()");
  if (const TypeInfo* known = find(std::type_index(typeid(R)))) return *known;
  auto info = std::make_unique<TypeInfo>();
  TypeInfo& ref = *info;
  types_.push_back(std::move(info));
  byType_[std::type_index(typeid(R))] = &ref;
  ref.cppType_ = std::type_index(typeid(R));
  RecordBuilder<R> builder(ref);
  R::describe(builder);
  byName_[ref.name_] = &ref;
  return ref;
}

}  // namespace engine

// TypeBuilder::field instantiates codecFor<F>, so every user of this header gets the codecs;
// without them a field's codec would link only when some other file happened to instantiate it.
#include "platform/core/field_traits.h"  // IWYU pragma: export
