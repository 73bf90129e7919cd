#pragma once
// Colours and tolerances in script words: a colour is four numbers R G B A, and a value may be
// followed by "~TOL".

#include <string>
#include <vector>

#include "platform/render/color.h"

namespace play {

/// The default tolerance of float comparisons.
inline constexpr double kDefaultTolerance = 1e-4;

/// Takes a trailing "~TOL" off `words` into `tol` (the default when absent); false on a bad one.
bool takeTolerance(std::vector<std::string>& words, double& tol, std::string& error);

/// Reads the four numbers R G B A at words[at..at+3]; false with an error otherwise.
bool readColorWords(const std::vector<std::string>& words, std::size_t at, engine::Color& out,
                    std::string& error);

/// True when every channel lies within `tol`.
bool colorsMatch(const engine::Color& a, const engine::Color& b, double tol);

/// "(r, g, b, a)".
std::string colorText(const engine::Color& c);

}  // namespace play
