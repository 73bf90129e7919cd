/*
 * Stores events, dropping the oldest 100000 once more than 200000 are held, and notifies the
 * listener.
 */
#include "platform/core/timeline.h"

namespace engine {

void Timeline::record(std::string kind, std::string text) {
  if (events_.size() > 200000) events_.erase(events_.begin(), events_.begin() + 100000);
  events_.push_back({std::move(kind), std::move(text)});
  if (listener_) listener_(events_.back());
}

}  // namespace engine
