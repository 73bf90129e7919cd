#pragma once
// Observable events of a run (scene loads, preference writes, time-scale changes, links, ...).

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct TimelineEvent {
  std::string kind;  // "scene", "log", "pref", "timescale", "open", "vibrate", "ad", "quit", ...
  std::string text;
};

class Timeline {
 public:
  using Listener = std::function<void(const TimelineEvent&)>;
  /// Records one event and hands it to the listener.
  void record(std::string kind, std::string text);
  /// Receives every event as it is recorded.
  void setListener(Listener l) { listener_ = std::move(l); }
  /// Events recorded so far.
  const std::vector<TimelineEvent>& events() const { return events_; }

 private:
  std::vector<TimelineEvent> events_;
  Listener listener_;
};

}  // namespace engine
