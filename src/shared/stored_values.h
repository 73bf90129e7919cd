#pragma once
// Additions to stored integers that saturate instead of overflowing.

#include <climits>
#include <string>

#include "platform/core/engine.h"

namespace stored {

/// a + b clamped to the 32-bit range.
inline int saturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

/// Reads KEY, adds `amount` (saturating) and stores the result at once; returns it.
inline int addTo(const std::string& key, int amount) {
  auto& prefs = engine::Engine::current().prefs();
  const int value = saturatingAdd(prefs.getInt(key), amount);
  prefs.setInt(key, value);
  return value;
}

}  // namespace stored
