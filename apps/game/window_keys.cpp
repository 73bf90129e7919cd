/*
 * Turns an SDL key code into the game's key name by trying the named-key table first, then the
 * letter and digit ranges.
 */
#include "game/window_keys.h"

#include <array>
#include <utility>

namespace play {

namespace {

constexpr std::array<std::pair<SDL_Keycode, std::string_view>, 16> kNamed = {{
    {SDLK_ESCAPE, "back"},
    {SDLK_AC_BACK, "back"},
    {SDLK_SPACE, "space"},
    {SDLK_RETURN, "return"},
    {SDLK_TAB, "tab"},
    {SDLK_BACKSPACE, "backspace"},
    {SDLK_LSHIFT, "leftshift"},
    {SDLK_RSHIFT, "rightshift"},
    {SDLK_LCTRL, "leftcontrol"},
    {SDLK_RCTRL, "rightcontrol"},
    {SDLK_LALT, "leftalt"},
    {SDLK_RALT, "rightalt"},
    {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},
    {SDLK_LEFT, "left"},
    {SDLK_RIGHT, "right"},
}};

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";

}  // namespace

// Returned views point into static literals, so they outlive the call.
std::string_view gameKeyName(SDL_Keycode key) {
  for (const auto& [code, name] : kNamed)
    if (code == key) return name;
  // SDL letter codes run consecutively, so SDLK_c is offset 2 and yields the one-character view
  // "c".
  if (key >= SDLK_a && key <= SDLK_z) return kLetters.substr(key - SDLK_a, 1);
  if (key >= SDLK_0 && key <= SDLK_9) return kDigits.substr(key - SDLK_0, 1);
  return {};
}

}  // namespace play
