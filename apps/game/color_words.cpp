/*
 * Reads a colour from four consecutive script words, compares two colours channel by channel and
 * formats one for printing.
 */
#include "game/color_words.h"

#include <cmath>

#include <fmt/format.h>

#include "game/numbers.h"

namespace play {

bool readColorWords(const std::vector<std::string>& words, std::size_t at, engine::Color& out,
                    std::string& error) {
  if (words.size() < at + 4) {
    // The sizes are unsigned, so the subtraction runs only when `at` lies inside the list;
    // otherwise the count shown is 0.
    error = fmt::format("a colour is four numbers R G B A, got {}",
                        words.size() > at ? words.size() - at : 0);
    return false;
  }
  // Channels are written as they are parsed, so a bad third word leaves the first two already
  // changed in `out`.
  for (int i = 0; i < 4; ++i) {
    double v = 0;
    if (!parseFloat(words[at + i], v)) {
      error = "a colour is four numbers R G B A, got \"" + words[at + i] + "\"";
      return false;
    }
    out[i] = static_cast<float>(v);
  }
  return true;
}

bool colorsMatch(const engine::Color& a, const engine::Color& b, double tol) {
  // The test is a negated <=, so a NaN channel counts as a mismatch; a plain > would let it pass.
  for (int i = 0; i < 4; ++i)
    if (!(std::fabs(double{a[i]} - double{b[i]}) <= tol)) return false;
  return true;
}

std::string colorText(const engine::Color& c) {
  return fmt::format("({:g}, {:g}, {:g}, {:g})", c.x, c.y, c.z, c.w);
}

}  // namespace play
