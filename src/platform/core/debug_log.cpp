/*
 * Buffers log lines for searching and passes each one to a single listener.
 */
#include "platform/core/debug_log.h"

namespace engine {

void DebugLog::write(LogLevel level, std::string text) {
  ++written_;
  // At 100000 lines the oldest 50000 go together, so shifting is rare.
  if (lines_.size() >= kCap) lines_.erase(lines_.begin(), lines_.begin() + kCap / 2);
  lines_.push_back({level, std::move(text)});
  if (listener_) listener_(lines_.back());
}

bool DebugLog::contains(std::string_view needle) const {
  for (const auto& l : lines_)
    if (l.text.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace engine
