#pragma once
// Colours in script words: a colour is four numbers R G B A.

#include <string>
#include <vector>

#include "game/numbers.h"
#include "platform/core/color.h"

namespace play {

/// Reads the four numbers R G B A at words[at..at+3]; false with an error otherwise.
bool readColorWords(const std::vector<std::string>& words, std::size_t at, engine::Color& out,
                    std::string& error);

/// True when every channel lies within `tol`.
bool colorsMatch(const engine::Color& a, const engine::Color& b, double tol);

/// "(r, g, b, a)".
std::string colorText(const engine::Color& c);

}  // namespace play
