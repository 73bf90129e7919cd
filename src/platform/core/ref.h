#pragma once
// Handles that game code keeps to objects and components: checked on every use.

#include <stdexcept>
#include <string>

#include "platform/core/component.h"
#include "platform/core/fwd.h"
#include "platform/core/handle.h"

namespace engine {

/// Thrown when a null or stale handle is dereferenced; the engine catches it at the
/// callback boundary and logs it, so one faulty call never takes the game down.
class NullReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

GameObject* resolveObject(ObjectId id);
Component* resolveComponent(ComponentId id);

/// A handle to an object; a destroyed object reads as null.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(ObjectId id) : id_(id) {}
  ObjectRef(const GameObject* obj);  // NOLINT: handles convert from objects freely

  /// The object, or null when unset or destroyed.
  [[nodiscard]] GameObject* get() const { return id_.isNull() ? nullptr : resolveObject(id_); }
  /// The object; throws NullReference when it is gone.
  GameObject* operator->() const { return &deref(); }
  /// The object; throws NullReference when it is gone.
  GameObject& operator*() const { return deref(); }
  /// True while the object exists.
  explicit operator bool() const { return get() != nullptr; }
  /// The raw id (null when unset).
  ObjectId id() const { return id_; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }

 private:
  GameObject& deref() const;
  ObjectId id_{};
};

/// A handle to a component of type T; reads as null once it or its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(ComponentId id) : id_(id) {}
  Ref(const T* c) : id_(c ? static_cast<const Component*>(c)->id() : ComponentId{}) {}  // NOLINT

  /// The component, or null when unset or destroyed.
  [[nodiscard]] T* get() const {
    return id_.isNull() ? nullptr : static_cast<T*>(resolveComponent(id_));
  }
  /// The component; throws NullReference when it is gone.
  T* operator->() const {
    T* c = get();
    if (!c) throw NullReference("component reference is null");
    return c;
  }
  /// The component; throws NullReference when it is gone.
  T& operator*() const { return *operator->(); }
  /// True while the component exists.
  explicit operator bool() const { return get() != nullptr; }
  /// The raw id (null when unset).
  ComponentId id() const { return id_; }

 private:
  ComponentId id_{};
};

}  // namespace engine
