/*
 * Keeps the arguments in a list that is searched linearly, with put keeping keys unique whatever
 * their case.
 */
#include "platform/packages/tween/tween_args.h"

#include "platform/packages/tween/detail/name_match.h"

namespace engine {

// The pointer leads into the list, so setting another key may invalidate it.
const TweenValue* TweenArgs::find(std::string_view key) const {
  for (const Entry& e : entries_)
    if (sameNameIgnoringCase(e.key, key)) return &e.value;
  return nullptr;
}

TweenArgs& TweenArgs::put(std::string_view key, TweenValue value) {
  for (Entry& e : entries_) {
    if (sameNameIgnoringCase(e.key, key)) {
      e.value = std::move(value);
      return *this;
    }
  }
  entries_.push_back(Entry{std::string(key), std::move(value)});
  return *this;
}

}  // namespace engine
