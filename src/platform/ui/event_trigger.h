#pragma once
// Pointer-event callbacks on a screen element: entries appended by code or bound in scenes.

#include <functional>
#include <vector>

#include "platform/core/binding.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/pointer_events.h"

namespace engine {

class EventTrigger : public Component, public PointerHandler {
 public:
  using Callback = std::function<void(const PointerEventData&)>;

  /// What to do on one kind of pointer event.
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerDown;
    /// Handlers added by code; they receive the event.
    std::vector<Callback> callbacks{};
    /// Methods bound in the scene; called after the handlers.
    std::vector<MethodBinding> bindings{};
  };

  /// The entries, in order; every entry of an event's kind runs for that event.
  std::vector<Entry> triggers;

  /// Appends an entry of one kind with one handler.
  void add(EventTriggerType type, Callback callback);
  /// Runs the entries of the event's kind in order.
  void onPointerEvent(EventTriggerType type, const PointerEventData& event) override;

  static void describe(TypeBuilder<EventTrigger>& t);
};

/// Scenes write an entry as {"eventID": "PointerDown", "bindings": [binding, ...]}.
template <>
struct FieldTraits<EventTrigger::Entry> {
  static std::string name() { return "event trigger entry"; }
  static bool fromJson(EventTrigger::Entry& v, const nlohmann::json& j, RefResolver& r,
                       std::string& e);
  static Value toValue(const EventTrigger::Entry&) { return {}; }
  static std::string toText(const EventTrigger::Entry& v);
  /// A copy keeps the scene's bindings (following the copy) but not handlers added by code.
  static void copy(EventTrigger::Entry& d, const EventTrigger::Entry& s, const CopyRemap& m) {
    d.eventID = s.eventID;
    d.callbacks.clear();
    FieldTraits<std::vector<MethodBinding>>::copy(d.bindings, s.bindings, m);
  }
};

}  // namespace engine
