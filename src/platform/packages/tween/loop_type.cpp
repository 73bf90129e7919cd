/*
 * Converts loop types to and from their request names through one table.
 */
#include "platform/packages/tween/loop_type.h"

#include <array>

#include "platform/packages/tween/detail/name_match.h"

namespace engine {

namespace {
// The order must match LoopType, since indices are cast both ways: index 2 is PingPong.
constexpr std::array<std::string_view, 3> kNames = {"none", "loop", "pingPong"};
}  // namespace

std::optional<LoopType> loopFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (sameNameIgnoringCase(name, kNames[i])) return static_cast<LoopType>(i);
  return std::nullopt;
}

std::string_view loopName(LoopType type) {
  const auto i = static_cast<std::size_t>(type);
  // A value past the table gives "?" instead of an out-of-range read.
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace engine
