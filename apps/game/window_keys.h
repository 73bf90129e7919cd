#pragma once
// The window's keyboard as the key names the game reads.

#include <string_view>

#include <SDL_keycode.h>

namespace play {

/// The game's name of an SDL key ("back" for Escape, "up", "w", "leftshift", ...); empty for a
/// key the game does not read.
std::string_view gameKeyName(SDL_Keycode key);

}  // namespace play
