#pragma once
// How a tween goes on after reaching its end.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// None ends the tween; Loop starts it again from its start; PingPong runs it back and forth.
enum class LoopType : std::uint8_t { None, Loop, PingPong };

/// The loop type a name stands for ("none", "loop", "pingPong", any case), or nothing.
std::optional<LoopType> loopFromName(std::string_view name);

/// The name of a loop type as requests spell it.
std::string_view loopName(LoopType type);

}  // namespace engine
