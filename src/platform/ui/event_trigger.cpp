/*
 * Runs the handlers and scene bindings attached to one kind of pointer event, and reads such
 * entries from scene JSON. Both ways of filling the list meet in onPointerEvent, which walks the
 * entries in order and, within an entry, calls code handlers before bindings. Entries read from a
 * scene hold bindings only; an entry made by add starts with one handler.
 */
#include "platform/ui/event_trigger.h"

#include <fmt/format.h>

namespace engine {

// Each call makes an entry of its own, even when one of the same kind exists, so handlers run in
// the order they were added.
void EventTrigger::add(EventTriggerType type, Callback callback) {
  Entry entry;
  entry.eventID = type;
  entry.callbacks.push_back(std::move(callback));
  triggers.push_back(std::move(entry));
}

void EventTrigger::onPointerEvent(EventTriggerType type, const PointerEventData& event) {
  // By index over the counts at entry: a handler may append entries or handlers. Each handler
  // is copied before it runs, since appending may move the one that is running.
  const std::size_t n = triggers.size();
  for (std::size_t i = 0; i < n && i < triggers.size(); ++i) {
    if (triggers[i].eventID != type) continue;
    const std::size_t handlers = triggers[i].callbacks.size();
    for (std::size_t k = 0; k < handlers && k < triggers[i].callbacks.size(); ++k) {
      const Callback callback = triggers[i].callbacks[k];
      // Calling an empty std::function would throw, so an empty handler is passed over.
      if (callback) callback(event);
    }
    const std::size_t bound = triggers[i].bindings.size();
    for (std::size_t k = 0; k < bound && i < triggers.size() && k < triggers[i].bindings.size();
         ++k) {
      const MethodBinding binding = triggers[i].bindings[k];
      binding.call();
    }
  }
}

void EventTrigger::describe(TypeBuilder<EventTrigger>& t) {
  t.name("EventTrigger").field("triggers", &EventTrigger::triggers);
}

bool FieldTraits<EventTrigger::Entry>::fromJson(EventTrigger::Entry& v, const nlohmann::json& j,
                                                RefResolver& r, std::string& e) {
  if (!j.is_object() || !j.contains("eventID") || !j["eventID"].is_string()) {
    e = "an entry is {\"eventID\": \"PointerDown\" | \"Drag\" | \"PointerUp\", \"bindings\": "
        "[...]}";
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() != "eventID" && it.key() != "bindings") {
      e = "unknown entry key \"" + it.key() + "\"";
      return false;
    }
  }
  // Filled apart from v, so a failed read leaves v as it was.
  EventTrigger::Entry out;
  const std::string& id = j["eventID"].get_ref<const std::string&>();
  if (!parseEventTriggerType(id, out.eventID)) {
    e = "unknown eventID \"" + id + "\" (PointerDown, Drag or PointerUp)";
    return false;
  }
  if (j.contains("bindings") &&
      !FieldTraits<std::vector<MethodBinding>>::fromJson(out.bindings, j["bindings"], r, e)) {
    // Joins the key to the error's path: text starting with "[0]" becomes "bindings[0]", and other
    // text gets "bindings: " in front.
    e = (e.starts_with("[") ? "bindings" : "bindings: ") + e;
    return false;
  }
  v = std::move(out);
  return true;
}

std::string FieldTraits<EventTrigger::Entry>::toText(const EventTrigger::Entry& v) {
  return fmt::format("{{{} {} handlers {}}}", eventTriggerTypeName(v.eventID), v.callbacks.size(),
                     FieldTraits<std::vector<MethodBinding>>::toText(v.bindings));
}

}  // namespace engine
