#pragma once
// Base of every behaviour placed on an object.

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/core/call.h"
#include "platform/core/fwd.h"
#include "platform/core/handle.h"

namespace engine {

/// Callback phases a component type overrides; the frame loop skips the others.
enum PhaseBits : std::uint32_t {
  kPhaseFixedUpdate = 1u << 0,
  kPhaseUpdate = 1u << 1,
  kPhaseLateUpdate = 1u << 2,
  kPhaseGui = 1u << 3,
};
/// Number of callback phases above.
inline constexpr int kPhaseCount = 4;

/// Contact callbacks a component type overrides; contact delivery passes over the others.
enum ContactBits : std::uint32_t {
  kOnCollisionEnter = 1u << 0,
  kOnCollisionExit = 1u << 1,
  kOnTriggerEnter = 1u << 2,
  kOnTriggerStay = 1u << 3,
  kOnTriggerExit = 1u << 4,
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// The object this component is on.
  GameObject& gameObject() const { return *owner_; }
  /// The object's transform.
  Transform& transform() const;
  /// This component's generation-checked id.
  ComponentId id() const { return id_; }
  /// The registered type of this component.
  const TypeInfo& type() const { return *type_; }
  /// The enabled flag (a disabled component gets no frame calls).
  bool enabled() const { return enabled_; }
  /// Enables or disables the component.
  void setEnabled(bool enabled);
  /// Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;
  /// "Type on /path", for messages.
  std::string describeSelf() const;

  /// Starts the timed step registered for `step` with its seconds; an unregistered one is
  /// logged with the calling line.
  template <class T>
  CallStatus startStep(Routine (T::*step)(float), float seconds,
                       std::source_location where = std::source_location::current());
  /// Starts the timed step without a routine registered for `step` (see TypeBuilder::timedStep).
  template <class T>
  CallStatus startStep(void (T::*step)(), float seconds,
                       std::source_location where = std::source_location::current());
  /// Calls the no-argument method registered for `method` after `delay` scaled seconds; an
  /// unregistered one is logged with the calling line.
  template <class T, class R>
  CallStatus invoke(R (T::*method)(), float delay,
                    std::source_location where = std::source_location::current());
  /// Starts a registered timed step by a name read from data; a missing name is logged.
  CallStatus startStep(std::string_view name, float seconds);
  /// Calls a no-argument method by a name read from data after `delay` scaled seconds.
  CallStatus invoke(std::string_view name, float delay);
  /// Ends every routine this component started.
  void stopAllRoutines();

  // Engine callbacks; the defaults do nothing.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onGUI() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  /// A pointer press on this object's collider (a tap on a 3D object).
  virtual void onPointerPress() {}
  /// After a camera on this object has rendered.
  virtual void onPostRender() {}
  /// A live copy has taken the original's field values and has not woken yet: copy the state
  /// that fields do not hold (a renderer's own material copies, say).
  virtual void onCopied(const Component& /*original*/) {}

 private:
  friend class World;
  friend class Scheduler;
  CallStatus startTyped(const MethodInfo* m, float seconds, const std::source_location& where);
  CallStatus invokeTyped(const MethodInfo* m, float delay, const std::source_location& where);
  CallStatus startFound(const MethodInfo& m, float seconds);
  CallStatus invokeFound(const MethodInfo& m, float delay);
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  ComponentId id_{};
  std::uint32_t phases_ = 0;
  std::uint32_t phaseIndex_[kPhaseCount] = {};  // place in each phase list it is in
  std::uint64_t createdFrame_ = 0;
  std::uint64_t order_ = 0;      // creation sequence: "first" for finds by type
  std::uint32_t typeIndex_ = 0;  // place in the world's list of its type
  std::uint32_t routineCount_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  // The owner's activeInHierarchy, kept beside the other flags so that the phase loops read
  // only the component.
  bool ownerActive_ = true;
};

}  // namespace engine
